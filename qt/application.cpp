// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/application.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <exception>

#include "forms/model.h"

namespace zok::qt {

const char* const deja_ouvert =
    "Zok est déjà ouvert.\n\nUne seule copie du jeu peut fonctionner à la fois, pour qu'aucune ne perde les "
    "données de l'autre.";

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    signaler_erreur(platform_, e.what());
  } catch (...) {
    signaler_erreur(platform_, "?");
  }
  return false;
}

void prepare_application(QApplication& app) {
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Garamond"), QStringLiteral("EB Garamond"));
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
  // The program ends when its windows say so, not when Qt sees no window left.
  app.setQuitOnLastWindowClosed(false);
}

std::string data_file_path() {
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
  QString folder = base + QStringLiteral("/zok");
  QDir().mkpath(folder);
  return QDir(folder).filePath(QStringLiteral("zok.ini")).toStdString();
}

}  // namespace zok::qt

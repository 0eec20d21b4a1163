/*
 * Sets up the Qt application, locates the data file, words the refusal when its folder cannot be
 * locked, and reports exceptions that escape event handlers. prepare_application needs an
 * application already constructed, since it installs the translator on it.
 */
#include "app/qt/application.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <exception>

#include "app/cp1252.h"
#include "app/files.h"
#include "app/model.h"
#include "app/system_reason.h"

namespace zok::qt {

const char* const deja_ouvert =
    "Zok est déjà ouvert.\n\nUne seule copie du jeu peut fonctionner à la fois, pour qu'aucune ne perde les "
    "données de l'autre.";

std::string lock_refused(const FolderLock& lock, const std::string& folder) {
  // An error of 0 leaves no system reason to quote, so the refusal is put down to another copy.
  if (lock.error() == 0) return deja_ouvert;
  return "Le dossier des données ne peut pas être réservé à une seule copie du jeu :\n" + utf8_to_cp1252(folder) +
         "\n" + system_reason(lock.error()) +
         "\n\nLe jeu se ferme, pour qu'aucune autre copie ne perde ses données ni les siennes.";
}

// Exceptions must not pass through Qt's event loop, so they are caught around each delivery; the
// event then returns false and the loop goes on.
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
  // The application owns the translator as its parent: installTranslator keeps only a pointer, so
  // a local object would dangle.
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
  // The program ends when its windows say so, not when Qt sees no window left.
  app.setQuitOnLastWindowClosed(false);
}

std::string data_file_path() {
  // An unset variable and an empty one both give the home folder's default.
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
  QString folder = base + QStringLiteral("/zok");
  QDir().mkpath(folder);
  return QDir(folder).filePath(QStringLiteral("zok.ini")).toStdString();
}

}  // namespace zok::qt

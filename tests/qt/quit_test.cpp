// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the program on the Qt backend: Quitter and the close box end it in one action whatever
// other windows are open, once the data file is written; a write that fails at that moment is asked
// about in a box that stays until it is answered.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <signal.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "forms/files.h"
#include "qt/application.h"
#include "qt/backend.h"
#include "qt/convert.h"
#include "qt/qt_platform.h"
#include "rules/data_file.h"
#include "rules/system_reason.h"
#include "windows/feuille1/feuille1.h"
#include "windows/feuille6/feuille6.h"
#include "windows/feuille7/feuille7.h"
#include "windows/program.h"

namespace zok::testing {
namespace {

// The data file's writes fail while full is set, as on a full disk.
struct DisquePlein : SystemCalls {
  bool full = true;
  ssize_t write(int fd, const void* buffer, std::size_t size) override {
    if (!full) return SystemCalls::write(fd, buffer, size);
    errno = ENOSPC;
    return -1;
  }
};

// The 16-character field of a key in a data file text.
std::string champ(const std::string& texte, std::string_view cle) { return texte.substr(texte.find(cle) + 8, 16); }

// A program on the Qt backend with its main window open and four sixes rolled, ready to quit.
struct Jeu {
  explicit Jeu(const std::string& path) : program(platform, path) {
    program.app.dispatch([this] { program.app.focus(main()); });
    main().partie.compte_faces[6] = 4;
  }
  Feuille1& main() { return program.feuille1(); }
  bool any_window_visible() {
    for (Form* f : std::initializer_list<Form*>{&program.feuille1(), &program.feuille6(), &program.feuille7()})
      if (QWidget* w = backend.window(*f); w && w->isVisible()) return true;
    return false;
  }

  qt::QtPlatform platform;
  Program program;
  qt::Backend backend{program.app, &platform};
};

class QuitTest : public ::testing::Test {
 protected:
  ~QuitTest() override { set_system_calls(nullptr); }

  std::string disque() const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Runs the event loop from the action on; the code the program ends it with, or -1 when it is
  // still running after a few seconds.
  static int run(const std::function<void()>& action) {
    QTimer::singleShot(0, action);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(5000);
    return QApplication::exec();
  }

  QTemporaryDir folder;
  std::string path = folder.filePath(QStringLiteral("zok.ini")).toStdString();
};

// Quitter by its key or its menu item, or the close box, with the distribution or the print window
// open: one action ends the program, after the faces of the game are written.
TEST_F(QuitTest, OneActionEndsTheProgramWhateverWindowsAreOpen) {
  struct Cas {
    const char* nom;
    std::function<void(Jeu&)> quitter;
  } ways[] = {
      {"F4", [](Jeu& j) { j.main().press_shortcut("F4"); }},
      {"Quitter", [](Jeu& j) { j.main().choose("M_Quitter"); }},
      {"close box", [](Jeu& j) { j.backend.window(j.main())->close(); }},
  };
  long long six = 0;
  for (const Cas& c : ways)
    for (const char* autre : {"M_Répartition", "M_Ip1"}) {
      const std::string cas = std::string(c.nom) + " with " + autre + " open";
      Jeu jeu(path);
      jeu.main().choose(autre);
      ASSERT_TRUE(jeu.program.feuille7().loaded() || jeu.program.feuille6().loaded()) << cas;
      EXPECT_EQ(run([&] { c.quitter(jeu); }), 0) << cas;
      EXPECT_FALSE(jeu.any_window_visible()) << cas;
      EXPECT_EQ(champ(disque(), "* 6***]"), champ16(six += 4)) << cas;
    }
}

// The box that says the last write failed stays until it is answered: Yes tries again (here once
// the disk has room), No ends the program with the old file as it was.
TEST_F(QuitTest, FailedWriteAtQuitIsAnsweredBeforeTheEnd) {
  const QString question = qt::to_qstring("Zok|Impossible d'enregistrer le fichier de données\n" + path + "\n" +
                                          system_reason(ENOSPC) + "\n\nLes changements de cette partie seront perdus si le jeu se ferme "
                                          "maintenant.\nVoulez-vous réessayer ?");
  for (bool reessayer : {false, true}) {
    Jeu jeu(path);
    const std::string avant = disque();
    DisquePlein disque_plein;
    set_system_calls(&disque_plein);
    std::vector<QString> textes;
    QTimer repondre;
    QObject::connect(&repondre, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      textes.push_back(box->windowTitle() + u'|' + box->text());
      EXPECT_EQ(box->icon(), QMessageBox::Question);
      if (reessayer && textes.size() == 2) disque_plein.full = false;
      box->button(reessayer ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    repondre.start(50);
    EXPECT_EQ(run([&] { jeu.main().press_shortcut("F4"); }), 0) << reessayer;
    EXPECT_EQ(textes, std::vector<QString>(reessayer ? 2 : 1, question)) << reessayer;
    if (reessayer) {
      EXPECT_EQ(champ(disque(), "* 6***]"), champ16(valeur_texte(champ(avant, "* 6***]")) + 4));
    } else {
      EXPECT_EQ(disque(), avant);
    }
    set_system_calls(nullptr);
  }
}

// The system asking the program to end (a session logging out, a terminal closed, Ctrl+C) ends it
// as Quitter does: the faces of the unfinished game are written before the end.
TEST_F(QuitTest, EndSignalsEndAsQuitter) {
  long long six = 0;
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    Jeu jeu(path);
    qt::EndRequests fin(*qApp, [&] { jeu.program.quitter(); }, [] {});
    EXPECT_EQ(run([signal] { ::raise(signal); }), 0) << signal;
    EXPECT_TRUE(jeu.program.app.ended()) << signal;
    EXPECT_EQ(champ(disque(), "* 6***]"), champ16(six += 4)) << signal;
  }
}

// The X connection going away, which Qt tells in a warning before it calls exit(), saves as Quitter
// does first, without a box to ask on.
TEST_F(QuitTest, LostDisplayEndsAsQuitter) {
  EXPECT_EXIT(
      {
        Jeu jeu(path);
        qt::EndRequests fin(*qApp, [] {}, [&] {
          jeu.platform.lose_screen();
          jeu.program.quitter();
        });
        QTimer::singleShot(0, [] {
          qWarning("The X11 connection broke (error 1). Did the X11 server die?");
          std::exit(1);
        });
        QApplication::exec();
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(champ(disque(), "* 6***]"), champ16(4));
}

}  // namespace
}  // namespace zok::testing

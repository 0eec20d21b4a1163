// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the program on the Qt backend: Quitter and the close box end it in one action whatever
// other windows are open, once the data file is written; a write that fails at that moment is asked
// about in a box that stays until it is answered. The signals and the display's loss end it as
// Quitter does, a question open then or not.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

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
    bool late = false;  // the end that comes after the guard's exit() would hide it
    QObject::connect(&guard, &QTimer::timeout, [&late] {
      late = true;
      QCoreApplication::exit(-1);
    });
    guard.start(5000);
    const int code = QApplication::exec();
    return late ? -1 : code;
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
// as Quitter does, the faces of the unfinished game written before the end; an open question (here
// Effacer > Tout's) is answered No at once instead of being waited for.
TEST_F(QuitTest, EndSignalsEndAsQuitterWithOrWithoutABoxOpen) {
  long long six = 0;
  for (bool boite : {false, true})
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
      const std::string cas = std::to_string(signal) + (boite ? " with a box open" : "");
      Jeu jeu(path);
      qt::EndRequests fin(*qApp, qt::DisplayConnection(), jeu.platform, jeu.program);
      bool ouverte = false;
      EXPECT_EQ(run([&] {
                  if (!boite) {
                    ::raise(signal);
                    return;
                  }
                  QTimer::singleShot(0, [&] {
                    ouverte = QApplication::activeModalWidget() != nullptr;
                    ::raise(signal);
                  });
                  jeu.main().choose("M_ETout");
                }),
                0)
          << cas;
      EXPECT_EQ(ouverte, boite) << cas;
      EXPECT_TRUE(jeu.program.app.ended()) << cas;
      // Answered Yes, the question would have put the counts back to 0 first.
      EXPECT_EQ(champ(disque(), "* 6***]"), champ16(six += 4)) << cas;
    }
}

// The display going away, which the platform tells in a warning of its own wording and follows at
// once with the end of the process (here _exit(), as on Wayland, where the platform's own thread
// may say it first): the game is saved as at Quitter before, even with a question open. A warning
// while the display is there ends nothing.
TEST_F(QuitTest, LostDisplaySavesBeforeTheEnd) {
  struct Cas {
    const char* nom;
    bool boite, autre_fil;
  } cases[] = {
      {"lost", false, false},
      {"lost with a box open", true, false},
      {"lost, heard first on another thread", false, true},
      {"lost with a box open, heard first on another thread", true, true},
  };
  long long six = 0;
  for (const Cas& c : cases) {
    EXPECT_EXIT(
        {
          int paire[2];
          if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paire) != 0) ::_exit(2);
          Jeu jeu(path);
          qt::EndRequests fin(*qApp, qt::DisplayConnection({paire[0]}), jeu.platform, jeu.program);
          auto perdre = [&] {
            ::close(paire[1]);
            qWarning("The display went away.");
            ::_exit(1);
          };
          auto entendre = [&] {
            if (c.autre_fil)
              std::thread(perdre).detach();
            else
              perdre();
          };
          QTimer::singleShot(0, [&] {
            qWarning("A warning of no consequence.");
            if (jeu.program.app.ended()) ::_exit(3);
            if (!c.boite) return entendre();
            QTimer::singleShot(0, [&] {
              if (!QApplication::activeModalWidget()) ::_exit(4);
              entendre();
            });
            jeu.main().choose("M_ETout");
          });
          QApplication::exec();
          for (;;) ::pause();  // the other thread ends the process
        },
        ::testing::ExitedWithCode(1), "")
        << c.nom;
    EXPECT_EQ(champ(disque(), "* 6***]"), champ16(six += 4)) << c.nom;
  }
}

}  // namespace
}  // namespace zok::testing

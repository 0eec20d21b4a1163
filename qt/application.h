#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// What every program on this backend sets up once: the faces that stand in for the fonts the
// windows name, and the French texts of Qt's own dialogs.

#include <QApplication>
#include <string>

namespace zok {
class Platform;
}

namespace zok::qt {

// The program's QApplication: an exception that a Qt event would let out (which would end the
// program) is reported to the player instead, and the program goes on.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv, Platform& platform) : QApplication(argc, argv), platform_(platform) {}
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  Platform& platform_;
};

void prepare_application(QApplication& app);

// The data file: $XDG_DATA_HOME/zok/zok.ini, else ~/.local/share/zok/zok.ini. Creates its folder.
std::string data_file_path();

// What a second copy of the program says before it ends without opening a window: one copy at a
// time works on a data folder, so that neither overwrites the other's changes.
extern const char* const deja_ouvert;

}  // namespace zok::qt

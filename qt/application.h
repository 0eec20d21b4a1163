#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// What every program on this backend sets up once: the faces that stand in for the fonts the
// windows name, and the French texts of Qt's own dialogs.

#include <QApplication>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace zok {
class FolderLock;
class Platform;
class Program;
}

namespace zok::qt {

class QtPlatform;

// The connection to the display (the X server, the Wayland compositor), whatever the platform: the
// sockets the platform opened while the QApplication was built (with the display's, the bus of an
// input method reached then, if any). It is lost once the other end of one of them has hung up.
class DisplayConnection {
 public:
  explicit DisplayConnection(std::vector<int> sockets = {}) : sockets_(std::move(sockets)) {}
  bool lost() const;
  // The sockets the process holds open.
  static std::vector<int> open_sockets();

 private:
  std::vector<int> sockets_;
};

// The program's QApplication: an exception that a Qt event would let out (which would end the
// program) is reported to the player instead, and the program goes on.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv, Platform& platform)
      : Application(argc, argv, platform, DisplayConnection::open_sockets()) {}
  bool notify(QObject* receiver, QEvent* event) override;
  const DisplayConnection& display() const { return display_; }

 private:
  // `before`: the sockets open before the platform connected to its display.
  Application(int& argc, char** argv, Platform& platform, const std::vector<int>& before);

  Platform& platform_;
  DisplayConnection display_;
};

void prepare_application(QApplication& app);

// Ends the program as Quitter does when something other than the player ends it, so that the game
// in progress, the window's place and the names are saved as at Quitter, and with no box shown
// from then on (no one is there to answer; an open box closes as its Escape key would):
// SIGTERM, SIGHUP and SIGINT (each caught into a pipe and answered from the event loop, never inside
// the signal handler), the desktop session ending (Qt's commitDataRequest), and the display going
// away. A platform that loses its display says so in a warning of its own wording and ends the
// process at once after it, from the windows' thread or one of its own: at every warning the
// display's connection is looked at, and once it is lost the program is saved there and then, even
// inside a handler waiting on a box that will never be answered. One object at a time; its end
// gives the signals their default and Qt's messages their handler back.
class EndRequests : public QObject {
 public:
  EndRequests(QGuiApplication& app, DisplayConnection display, QtPlatform& platform, Program& program);
  ~EndRequests() override;
  EndRequests(const EndRequests&) = delete;
  EndRequests& operator=(const EndRequests&) = delete;

 private:
  static void on_signal(int signal);
  static void on_qt_message(QtMsgType type, const QMessageLogContext& context, const QString& message);
  void quitter();
  void display_lost();

  DisplayConnection display_;
  QtPlatform& platform_;
  Program& program_;
  int pipe_[2] = {-1, -1};
  bool saving_ = false;  // the windows' thread's own
  std::mutex saved_mutex_;
  std::condition_variable saved_changed_;
  bool saved_ = false;  // under saved_mutex_
};

// Connects to the session bus on a worker thread, as the program starts. Qt's accessibility bridge
// connects to it on the first accessibility event, which the first window sends while it is being
// built; made there, the connection (or, with no bus, the attempt to start one) held up the
// window's first paint by several milliseconds. The bridge then finds it made, or waits for it.
void connect_session_bus_ahead();
// Waits for what workers do ahead on the global thread pool (the session bus, the fonts of a
// window): before the backend goes, and before Qt's exit() destroys what they use.
void wait_for_work_ahead();

// The data file: $XDG_DATA_HOME/zok/zok.ini, else ~/.local/share/zok/zok.ini. Creates its folder.
std::string data_file_path();

// What a second copy of the program says before it ends without opening a window: one copy at a
// time works on a data folder, so that neither overwrites the other's changes.
extern const char* const deja_ouvert;
// What a copy says when it cannot lock the data folder: deja_ouvert when another copy holds it, else
// the folder and the reason.
std::string lock_refused(const FolderLock& lock, const std::string& folder);

}  // namespace zok::qt

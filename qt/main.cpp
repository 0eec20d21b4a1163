// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the game's windows on the Qt backend.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "forms/files.h"
#include "qt/application.h"
#include "qt/backend.h"
#include "qt/qt_platform.h"
#include "rules/command_line.h"
#include "windows/program.h"

// Either prints the text that the command line asks for and returns its exit code, or runs the
// game. The game path takes the folder lock before it builds the Program, connects the Backend,
// calls start() and hands control to the Qt event loop. The objects are locals destroyed in
// reverse order, so the platform, the application and the lock outlive the program and backend
// built on them.
int main(int argc, char** argv) {
  // With argc at 0 there is no program name to step over, and the range is empty.
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const std::string nom = std::filesystem::path(argc > 0 ? argv[0] : "zokgame").filename().string();
  const zok::CommandLine line = zok::read_command_line(nom, args, ZOK_VERSION);
  if (!line.play) {
    std::cout << line.out;
    std::cerr << line.err;
    return line.exit_code;
  }
  zok::qt::QtPlatform platform;
  zok::qt::Application app(argc, argv, platform);
  zok::qt::prepare_application(app);
  zok::qt::connect_session_bus_ahead();
  QGuiApplication::setDesktopFileName(QStringLiteral(ZOK_DESKTOP_ID));
#ifdef ZOK_SECOND_LOOK
  constexpr zok::Look look = zok::Look::Contraste;
#else
  constexpr zok::Look look = zok::Look::Standard;
#endif
  const std::string data_path = zok::qt::data_file_path();
  const std::string folder = zok::folder_to_lock(data_path);
  zok::FolderLock lock(folder);
  if (lock.held_elsewhere()) {
    platform.message(zok::qt::lock_refused(lock, folder), "Zok");
    return 0;
  }
  zok::Program program(platform, data_path, look);
  // The end-to-end tests play against the computer at a faster pace (never a slower one).
  if (const char* pace = std::getenv("ZOK_COMPUTER_PACE_MS"); pace && std::atoi(pace) > 0)
    program.pas_ordinateur = std::min(std::atoi(pace), program.pas_ordinateur);
  // Built after the program whose app it takes, and before start(), so that it is in place when
  // the game begins.
  zok::qt::Backend backend(program.app, &platform);
  zok::qt::EndRequests end_requests(app, app.display(), platform, program);
  program.start();
  return app.exec();
}

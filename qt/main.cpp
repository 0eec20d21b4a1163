// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the game's windows on the Qt backend.

#include <filesystem>
#include <string>

#include "forms/files.h"
#include "qt/application.h"
#include "qt/backend.h"
#include "qt/qt_platform.h"
#include "windows/program.h"

int main(int argc, char** argv) {
  zok::qt::QtPlatform platform;
  zok::qt::Application app(argc, argv, platform);
  zok::qt::prepare_application(app);
  QGuiApplication::setDesktopFileName(QStringLiteral(ZOK_DESKTOP_ID));
#ifdef ZOK_SECOND_LOOK
  constexpr zok::Look look = zok::Look::Contraste;
#else
  constexpr zok::Look look = zok::Look::Standard;
#endif
  const std::string data_path = zok::qt::data_file_path();
  zok::FolderLock lock(std::filesystem::path(data_path).parent_path().string());
  if (lock.held_elsewhere()) {
    platform.message(zok::qt::deja_ouvert, "Zok");
    return 0;
  }
  zok::Program program(platform, data_path, look);
  zok::qt::Backend backend(program.app, &platform);
  program.start();
  return app.exec();
}

// The program: the game's windows on the Qt backend.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/files.h"
#include "app/program.h"
#include "app/qt/application.h"
#include "app/qt/backend.h"
#include "app/qt/qt_platform.h"

int main(int argc, char** argv) {
  zok::qt::QtPlatform platform;
  zok::qt::Application app(argc, argv, platform);
  zok::qt::prepare_application(app);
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
  // The end-to-end tests play against the computer at a faster pace (never a slower one).
  if (const char* pace = std::getenv("ZOK_COMPUTER_PACE_MS"); pace && std::atoi(pace) > 0)
    program.pas_ordinateur = std::min(std::atoi(pace), program.pas_ordinateur);
  zok::qt::Backend backend(program.app, &platform);
  program.start();
  return app.exec();
}

// The program: the game's windows on the Qt backend.

#include <QApplication>

#include "app/program.h"
#include "app/qt/application.h"
#include "app/qt/backend.h"
#include "app/qt/qt_platform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zok::qt::prepare_application(app);
#ifdef ZOK_SECOND_LOOK
  constexpr zok::Look look = zok::Look::Contraste;
#else
  constexpr zok::Look look = zok::Look::Standard;
#endif
  zok::qt::QtPlatform platform;
  zok::Program program(platform, zok::qt::data_file_path(), look);
  zok::qt::Backend backend(program.app, &platform);
  program.start();
  return app.exec();
}

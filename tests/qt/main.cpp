// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>

#include "qt/application.h"

namespace {

QtMessageHandler standard_handler = nullptr;

// The offscreen platform warns about every window operation it does not have (raise, size hints).
void quiet_platform_warnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  standard_handler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  standard_handler = qInstallMessageHandler(quiet_platform_warnings);
  // Test discovery runs this program outside CTest's environment too.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zok::qt::prepare_application(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt application that benchmarks of the backend need, on the offscreen platform. Made on first
// use and kept to the end of the program.

#include <QApplication>

#include "qt/application.h"

namespace zok::bench {

inline QApplication& qt_app() {
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zok_bench";
    static char* argv[] = {name, nullptr};
    auto* created = new QApplication(argc, argv);
    qt::prepare_application(*created);
    return created;
  }();
  return *app;
}

}  // namespace zok::bench

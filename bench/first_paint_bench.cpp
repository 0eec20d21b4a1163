// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window's whole picture at the size of a 1280x1024 screen, drawn again once its fonts
// are loaded and its image's pages are in memory: what its first paint costs beyond this (about
// 1.3 ms here, against some 6 ms for the first paint itself) is the first use of its faces and of
// the window's new backing store.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <filesystem>

#include "bench/qt_app.h"
#include "forms/scripted_platform.h"
#include "qt/canvas.h"
#include "windows/feuille0/feuille0.h"
#include "windows/program.h"

namespace zok {
namespace {

void BM_PaintSplash(benchmark::State& state) {
  bench::qt_app();
  ScriptedPlatform platform;
  platform.area = {0, 0, 1280 * 15, 1024 * 15};
  Program program(platform, (std::filesystem::temp_directory_path() / "zok-bench-first-paint.ini").string());
  program.start();
  const Form& splash = program.feuille0();
  QImage image(1280, 1024, QImage::Format_RGB32);
  const QRegion everything(image.rect());
  for (auto _ : state) {
    QPainter painter(&image);
    qt::paint_form(painter, splash, everything);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PaintSplash)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zok

// A full repaint of the main window's client area, canvas and widgets, as the screen does it after
// every event: the cost that stands between a click and its answer on screen.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QImage>
#include <QWidget>
#include <filesystem>

#include "app/program.h"
#include "app/qt/backend.h"
#include "app/scripted_platform.h"
#include "bench/qt_app.h"
#include "ui/feuille1.h"

namespace zok {
namespace {

void BM_RepaintFeuille1(benchmark::State& state) {
  bench::qt_app();
  auto folder = std::filesystem::temp_directory_path() / ("zok-repaint-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  {
    ScriptedPlatform platform;
    Program program(platform, (folder / "zok.ini").string());
    qt::Backend backend(program.app);
    program.app.dispatch([&] { program.app.focus(program.feuille1()); });
    backend.sync();
    QWidget* area = backend.client_area(program.feuille1());
    QImage image(area->size(), QImage::Format_RGB32);
    for (auto _ : state) {
      area->render(&image);
      benchmark::DoNotOptimize(image.constBits());
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RepaintFeuille1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zok

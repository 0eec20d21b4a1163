// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the main window on the offscreen platform: a full repaint of its client area, canvas and
// widgets (with short names and with long ones), and the update after a click that changes one cell, which paints only that cell again;
// and what the accessible tree compares after such a click to announce it.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QImage>
#include <QWidget>
#include <filesystem>

#include "bench/qt_app.h"
#include "forms/scripted_platform.h"
#include "qt/accessible.h"
#include "qt/backend.h"
#include "qt/canvas.h"
#include "windows/feuille1/feuille1.h"
#include "windows/program.h"

namespace zok {
namespace {

struct TempFolder {
  TempFolder() { std::filesystem::create_directories(path); }
  ~TempFolder() { std::filesystem::remove_all(path); }
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zok-repaint-" + std::to_string(::getpid()));
};

// The program with its main window on screen and its data file in a temporary folder.
class OnScreen {
 public:
  OnScreen() : program_(platform_, (folder_.path / "zok.ini").string()), backend_(program_.app) {
    program_.app.dispatch([this] { program_.app.focus(program_.feuille1()); });
  }

  Feuille1& feuille1() { return program_.feuille1(); }
  App& app() { return program_.app; }
  QWidget* client_area() { return backend_.client_area(feuille1()); }

 private:
  TempFolder folder_;
  ScriptedPlatform platform_;
  Program program_;
  qt::Backend backend_;
};

// With names of 14 characters (argument 1), the name plates and the status line draw them in a
// font fitted to their place.
void BM_RepaintFeuille1(benchmark::State& state) {
  bench::qt_app();
  OnScreen screen;
  if (state.range(0) == 1) {
    Feuille1& f = screen.feuille1();
    f.vue_feuille.jou[0]->caption = "Jean-Sébastien";
    f.vue_feuille.jou[1]->caption = "Zoé çàèùôœ€ Ét";
    f.msg->caption = "Jean-Sébastien :  2° coup";
  }
  QWidget* area = screen.client_area();
  QImage image(area->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    area->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_RepaintFeuille1)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UpdateAfterOneCellChanges(benchmark::State& state) {
  bench::qt_app();
  OnScreen screen;
  Element& cell = *screen.feuille1().vue_feuille.cas[14];
  int score = 0;
  for (auto _ : state) {
    screen.app().dispatch([&] { cell.caption = std::to_string(++score % 100); });
  }
}
BENCHMARK(BM_UpdateAfterOneCellChanges)->Unit(benchmark::kMicrosecond);

void BM_AnnounceAfterOneCellChanges(benchmark::State& state) {
  bench::qt_app();
  OnScreen screen;
  qt::AccessibleTree& tree = static_cast<qt::Canvas*>(screen.client_area())->accessible_tree();
  Element& cell = *screen.feuille1().vue_feuille.cas[14];
  const std::string names[] = {cell.accessible.name, cell.accessible.name + " : 12"};
  tree.announce();
  int n = 0;
  for (auto _ : state) {
    cell.accessible.name = names[++n % 2];
    tree.announce();
  }
}
BENCHMARK(BM_AnnounceAfterOneCellChanges)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zok

// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <filesystem>

#include "forms/scripted_platform.h"
#include "windows/feuille0/feuille0.h"
#include "windows/feuille1/feuille1.h"
#include "windows/program.h"

namespace zok {
namespace {

// One frame of the splash demonstration: the camera for the frame's eye, the projection of every
// vertex and the line list drawn into the picture box.
void BM_SplashFrame(benchmark::State& state) {
  ScriptedPlatform platform;
  Program program(platform, (std::filesystem::temp_directory_path() / "zok-bench-splash.ini").string());
  Form& jeu = program.feuille1();
  program.start();
  Feuille0& splash = program.feuille0();
  splash.tick(*splash.minuterie1);
  for (auto _ : state) {
    splash.j = splash.j == splash.j_fin ? first_frame : splash.j + 1;
    splash.dessine_image();
    benchmark::DoNotOptimize(splash.image1->drawing.data());
  }
}
BENCHMARK(BM_SplashFrame);

// A click on the splash window while its demonstration runs, up to the game's window loaded in its
// place: the click no longer waits for the demonstration's end.
void BM_SplashClickDuringDemonstration(benchmark::State& state) {
  ScriptedPlatform platform;
  Program program(platform, (std::filesystem::temp_directory_path() / "zok-bench-splash.ini").string());
  Form& jeu = program.feuille1();
  for (auto _ : state) {
    state.PauseTiming();
    program.start();
    Feuille0& splash = program.feuille0();
    splash.tick(*splash.minuterie1);
    splash.tick(*splash.cadence);
    state.ResumeTiming();
    splash.click_at(100, 100);
    benchmark::DoNotOptimize(jeu.loaded());
    state.PauseTiming();
    if (splash.loaded() || !jeu.loaded()) state.SkipWithError("the click did not open the game");
    program.app.unload(jeu);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SplashClickDuringDemonstration);

}  // namespace
}  // namespace zok

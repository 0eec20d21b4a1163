// SPDX-License-Identifier: GPL-3.0-or-later
// The expert tables' cost: their build from nothing on one thread, two (a small laptop) and every core
// (the wall time, and the processor time of the whole process), and reading them back from a cache
// file (its size as "bytes").

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <thread>

#include "strategy/service.h"

namespace zok::strategie {
namespace {

void TablesBuild(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Valeurs::calculer(static_cast<int>(state.range(0))));
}
BENCHMARK(TablesBuild)
    ->Arg(1)
    ->Arg(2)
    ->Arg(static_cast<int>(std::thread::hardware_concurrency()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Repetitions(3);

void TablesLoad(benchmark::State& state) {
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("zok_tables_bench_" + std::to_string(::getpid()));
  const std::filesystem::path fichier = fichier_cache(dossier);
  if (!ecrire_cache(fichier, *Valeurs::calculer(static_cast<int>(std::thread::hardware_concurrency())))) {
    state.SkipWithError("the cache cannot be written");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(lire_cache(fichier));
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(fichier));
  std::filesystem::remove_all(dossier);
}
BENCHMARK(TablesLoad)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
}  // namespace zok::strategie

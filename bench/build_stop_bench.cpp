// SPDX-License-Identifier: GPL-3.0-or-later
// How soon a build of the expert tables ends once asked to stop, which the program's end waits for:
// asked just after it started (while it lays out its tables and solves the ordered columns) and
// half way through the free column (the build takes about 1.2 s on its two threads).

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "strategy/valeurs.h"

namespace zok::strategie {
namespace {

void BuildStop(benchmark::State& state) {
  for (auto _ : state) {
    std::atomic<bool> arret{false};
    std::thread build([&arret] { benchmark::DoNotOptimize(Valeurs::calculer(2, &arret)); });
    std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
    const auto asked = std::chrono::steady_clock::now();
    arret = true;
    build.join();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count());
  }
}
BENCHMARK(BuildStop)->Arg(2)->Arg(600)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace zok::strategie

// SPDX-License-Identifier: GPL-3.0-or-later
// The strategy engine's decision time: one analysis (the turn solved for every throw, then every
// decision of the dice ranked) from a mid-game position and from one of the last three turns, with
// the expert tables ready.

#include <benchmark/benchmark.h>

#include <random>

#include "strategy/coach.h"
#include "strategy/service.h"

namespace zok::strategie {
namespace {

const Evaluateur& expert() {
  static const Evaluateur e = Evaluateur::expert(charger_ou_calculer({}, calcul_normal(2)));
  return e;
}

// Fifteen expert turns from a fixed seed, then the first roll of the sixteenth.
Position milieu_de_partie() {
  std::mt19937_64 rng(11);
  auto de = [&] { return static_cast<int>(rng() % 6) + 1; };
  Position p;
  for (int tour = 0; tour < 15; ++tour) {
    const SolutionTour s(p, expert());
    for (int& d : p.des) d = de();
    for (p.lancers = 1;; ++p.lancers) {
      const Decision d = s.meilleure(p.des, p.lancers);
      if (d.est_case()) {
        p = jouer(p, d.cellule);
        break;
      }
      for (std::size_t k = 0; k < 5; ++k)
        if (!d.garde[k]) p.des[k] = de();
    }
  }
  for (int& d : p.des) d = de();
  p.lancers = 1;
  return p;
}

void CoachDecision(benchmark::State& state) {
  const Position p = milieu_de_partie();
  for (auto _ : state) benchmark::DoNotOptimize(analyser(p, expert()));
}
BENCHMARK(CoachDecision)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Three cells left in three columns, the free Maxi after a Mini of 25: the rest of the game solved.
void CoachDecisionLastTurns(benchmark::State& state) {
  const Position p = *lire_position(
      "3 6 9 12 15 18 10 20 30 26 12 40 . . 4 6 8 15 24 10 20 30 25 9 40 50 1 2 3 4 5 6 0 20 30 . 25 40 50 | 6 6 5 4 "
      "2 | 1");
  for (auto _ : state) benchmark::DoNotOptimize(analyser(p, expert()));
}
BENCHMARK(CoachDecisionLastTurns)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zok::strategie

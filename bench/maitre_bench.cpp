// SPDX-License-Identifier: GPL-3.0-or-later
// The master's cost: its solution of a turn (one turn further than the expert's) and one game played
// on to the end by the expert, from the first roll of a game and from the first roll of its
// sixteenth turn, with the expert tables ready; and a cost refined by 1,024 paired games played on
// from there, on one thread and on several.

#include <benchmark/benchmark.h>

#include "strategy/cout_joue.h"
#include "strategy/maitre.h"
#include "strategy/service.h"
#include "strategy/suite.h"

namespace zok::strategie {
namespace {

const Evaluateur& expert() {
  static const Evaluateur e = Evaluateur::expert(charger_ou_calculer({}, calcul_normal(2)));
  return e;
}

// The first roll of turn `tour` + 1 of a game played by the expert from a fixed seed.
Position apres_tours(int tour) {
  std::mt19937_64 rng(11);
  Position p;
  for (int t = 0; t <= tour; ++t) {
    const SolutionTour s(p, expert());
    const std::array<Des, 3> faces = faces_du_tour(rng);
    p.des = faces[0];
    p.lancers = 1;
    if (t == tour) break;
    Decision d = s.meilleure(p.des, p.lancers);
    for (; !d.est_case(); d = s.meilleure(p.des, ++p.lancers))
      for (std::size_t k = 0; k < 5; ++k)
        if (!d.garde[k]) p.des[k] = faces[static_cast<std::size_t>(p.lancers)][k];
    p = jouer(p, d.cellule);
  }
  return p;
}

void MasterTurn(benchmark::State& state) {
  const Position p = apres_tours(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(SolutionTour::anticipee(p, expert()));
}
BENCHMARK(MasterTurn)->Arg(0)->Arg(15)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void MasterGamePlayedOn(benchmark::State& state) {
  const Position p = apres_tours(static_cast<int>(state.range(0)));
  const SolutionTour tour(p, expert());
  const Decision d = tour.meilleure(p.des, p.lancers);
  std::uint64_t graine = 0;
  for (auto _ : state) benchmark::DoNotOptimize(suite_estimee(p, tour, d, expert(), ++graine));
}
BENCHMARK(MasterGamePlayedOn)->Arg(0)->Arg(15)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The costliest cell of the first roll of the sixteenth turn against the expert's best decision.
void RefinedCost(benchmark::State& state) {
  const Position p = apres_tours(15);
  const Analyse a = analyser(p, expert());
  const Decision jouee{liste_cases(cases_legales(p)).back(), {}, 0};
  ReglageCout reglage;
  reglage.fils = static_cast<int>(state.range(0));
  reglage.erreur = 0;
  reglage.bloc = reglage.maximum = 1024;
  const std::atomic<bool> arret{false};
  for (auto _ : state) benchmark::DoNotOptimize(cout_joue(p, *a.meilleure(), jouee, expert(), 1, arret, reglage));
}
BENCHMARK(RefinedCost)->Arg(1)->Arg(8)->Arg(14)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zok::strategie

// SPDX-License-Identifier: GPL-3.0-or-later
// Games played on by the expert, measured by the tables' misses turn after turn.
#include "strategy/suite.h"

#include "strategy/fin_de_partie.h"

namespace zok::strategie {

namespace {

// The rest of the turn from p with decision d, the later rolls from `faces`, then the cell used.
Position finir_tour(Position p, const SolutionTour& tour, Decision d, const std::array<Des, 3>& faces) {
  while (!d.est_case()) {
    for (std::size_t k = 0; k < 5; ++k)
      if (!d.garde[k]) p.des[k] = faces[static_cast<std::size_t>(p.lancers)][k];
    d = tour.meilleure(p.des, ++p.lancers);
  }
  return jouer(p, d.cellule);
}

double valeur(const SolutionTour& tour, const Position& p, const Decision& d) {
  return d.est_case() ? tour.valeur_case(d.cellule, p.des) : tour.valeur_garde(p.des, d.garde, p.lancers);
}

}  // namespace

std::array<Des, 3> faces_du_tour(std::mt19937_64& rng) {
  std::array<Des, 3> faces;
  for (Des& f : faces)
    for (int& d : f) d = static_cast<int>(rng() % 6) + 1;
  return faces;
}

double suite_estimee(const Position& p, const SolutionTour& tour, const Decision& d, const Evaluateur& expert,
                     std::uint64_t graine) {
  double mesure = valeur(tour, p, d);
  if (cases_restantes(p) <= cases_exactes) return mesure;
  std::mt19937_64 rng(graine);
  Position q = finir_tour(p, tour, d, faces_du_tour(rng));
  for (;;) {
    const SolutionTour suivant(q, expert);
    mesure += suivant.avant_premier_lancer() - valeur_tables(q, expert);
    if (cases_restantes(q) <= cases_exactes) return mesure;
    const std::array<Des, 3> faces = faces_du_tour(rng);
    q.des = faces[0];
    q.lancers = 1;
    q = finir_tour(q, suivant, suivant.meilleure(q.des, 1), faces);
  }
}

}  // namespace zok::strategie

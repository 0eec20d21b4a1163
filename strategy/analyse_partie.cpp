// SPDX-License-Identifier: GPL-3.0-or-later
// A game's moves priced against the best play.
#include "strategy/analyse_partie.h"

#include <algorithm>
#include <numeric>

namespace zok::strategie {
namespace {

// Replays one player's moves from the recorded history and prices the decisions in them. The sheet
// starts empty and advances only by that player's moves, so one SolutionTour built from the sheet
// before a move serves the keeps and the cell of that move, each weighed by peser. The totals are
// then sums over the stored choices. With two players, even moves belong to player 0 and odd ones
// to player 1.
int auteur(int coup, int nb_joueurs) { return nb_joueurs == 2 ? coup % 2 : 0; }

}  // namespace

double CoutCoup::cout() const {
  return std::accumulate(choix.begin(), choix.end(), 0.0, [](double s, const ChoixJoue& c) { return s + c.cout(); });
}

double AnalysePartie::perdu() const {
  return std::accumulate(coups.begin(), coups.end(), 0.0, [](double s, const CoutCoup& c) { return s + c.cout(); });
}

int AnalysePartie::nb_choix() const {
  int n = 0;
  for (const CoutCoup& c : coups) n += static_cast<int>(c.choix.size());
  return n;
}

int AnalysePartie::meilleurs() const {
  int n = 0;
  for (const CoutCoup& c : coups) n += static_cast<int>(std::count_if(c.choix.begin(), c.choix.end(), [](const ChoixJoue& x) { return x.meilleur(); }));
  return n;
}

double AnalysePartie::precision() const {
  const int n = nb_choix();
  // No decision counts as 100 percent, which also avoids dividing by zero; 7 best out of 8 give
  // 87.5.
  return n ? 100.0 * meilleurs() / n : 100.0;
}

// Needs an expert solution, a roll count of at least 1 and a legal cell left, since both the best
// decision and the expectation are dereferenced.
ChoixJoue peser(const SolutionTour& tour, const Position& p, const Decision& jouee) {
  const Analyse analyse = tour.analyser(p.des, p.lancers);
  const double valeur =
      jouee.est_case() ? tour.valeur_case(jouee.cellule, p.des) : tour.valeur_garde(p.des, jouee.garde, p.lancers);
  ChoixJoue x{{p, *analyse.meilleure(), jouee}, *analyse.esperance() - valeur, false};
  x.estime = a_affiner(p, x.choix.meilleure, jouee);
  return x;
}

AnalysePartie analyser_partie(const Historique& h, int nb_coups, int nb_joueurs, int joueur, const Evaluateur& expert) {
  AnalysePartie a;
  Position p;
  for (int n = 0; n < nb_coups; ++n) {
    if (auteur(n, nb_joueurs) != joueur) continue;
    const Coup& coup = h[static_cast<std::size_t>(n)];
    const SolutionTour tour(p, expert);
    CoutCoup c;
    c.coup = n;
    c.tour = static_cast<int>(a.coups.size()) + 1;
    // Each decision after roll r, with the dice it was made on.
    auto compter = [&](int r, const Decision& jouee) {
      Position q = p;
      q.des = coup.valeurs[static_cast<std::size_t>(r - 1)];
      q.lancers = r;
      c.choix.push_back(peser(tour, q, jouee));
      // Indices are kept rather than pointers because both vectors still grow; coups.size() is the
      // place c takes once pushed below.
      if (c.choix.back().estime) a.estimes.push_back({a.coups.size(), c.choix.size() - 1});
    };
    for (int r = 1; r < coup.lancers; ++r) {
      Decision jouee;
      // relances[r] tells which dice were thrown again after roll r, so a zero there means a kept
      // die.
      for (std::size_t k = 0; k < 5; ++k) jouee.garde[k] = coup.relances[static_cast<std::size_t>(r)][k] == 0;
      compter(r, jouee);
    }
    const Des& des = coup.valeurs[static_cast<std::size_t>(coup.lancers - 1)];
    // Brings player 1's cells back to 0..38: 44 becomes 5.
    const int cellule = coup.case_jouee % 39;
    compter(coup.lancers, {cellule, {}, 0});
    a.coups.push_back(c);
    // jouer receives the dice only through p, so the final ones are set first.
    p.des = des;
    p = jouer(p, cellule);
  }
  return a;
}

AnalysePartie analyser_coup(const Historique& h, int coup, int nb_joueurs, const Evaluateur& expert) {
  // The bound is exclusive, hence the + 1 to include the move itself.
  return analyser_partie(h, coup + 1, nb_joueurs, auteur(coup, nb_joueurs), expert);
}

}  // namespace zok::strategie

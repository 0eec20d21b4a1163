// SPDX-License-Identifier: GPL-3.0-or-later
// A game's moves priced against the best play.
#include "strategy/analyse_partie.h"

#include <algorithm>

#include "strategy/fin_de_partie.h"

namespace zok::strategie {
namespace {

// A choice counts as the best when its cost shows as none, to a tenth of a point.
constexpr double negligeable = 0.05;

int auteur(int coup, int nb_joueurs) { return nb_joueurs == 2 ? coup % 2 : 0; }

}  // namespace

std::vector<CoutCoup> AnalysePartie::plus_couteux(std::size_t n) const {
  std::vector<CoutCoup> x;
  for (const CoutCoup& c : coups)
    if (c.cout >= negligeable) x.push_back(c);
  // Stable, so moves of equal cost stay in the order played.
  std::stable_sort(x.begin(), x.end(), [](const CoutCoup& a, const CoutCoup& b) { return a.cout > b.cout; });
  if (x.size() > n) x.resize(n);
  return x;
}

void AnalysePartie::affiner(std::size_t k, double cout) {
  ChoixEstime& e = estimes[k];
  // The move and the total already hold the old cost, so only the difference goes in and a choice
  // can be refined again: 1.2 refined to 0.7 takes 0.5 off both. The count of best choices does
  // not change.
  coups[e.coup].cout += cout - e.cout;
  perdu += cout - e.cout;
  e.cout = cout;
}

AnalysePartie analyser_partie(const Historique& h, int nb_coups, int nb_joueurs, int joueur, const Evaluateur& expert) {
  AnalysePartie a;
  Position p;
  for (int n = 0; n < nb_coups; ++n) {
    // The other player's moves leave p alone: it follows one sheet only.
    if (auteur(n, nb_joueurs) != joueur) continue;
    const Coup& coup = h[static_cast<std::size_t>(n)];
    const SolutionTour tour(p, expert);
    CoutCoup c;
    c.coup = n;
    c.tour = static_cast<int>(a.coups.size()) + 1;
    c.des = coup.valeurs[static_cast<std::size_t>(coup.lancers - 1)];
    c.cellule = coup.case_jouee % 39;
    const bool estime = cases_restantes(p) > cases_exactes;
    auto compter = [&](double cout, const Des& des, int lancers, const Decision& meilleure, const Decision& jouee) {
      c.cout += cout;
      ++a.choix;
      a.meilleurs += cout < negligeable;
      if (!estime || cout < negligeable) return;
      Position q = p;
      q.des = des;
      q.lancers = lancers;
      // This move joins coups only at the end of its turn, so the current size is the index it
      // will have.
      a.estimes.push_back({a.coups.size(), {q, meilleure, jouee}, cout});
    };
    // The keep made after roll r is read from the dice thrown again for the next one, relances[r].
    // A move of three rolls thus counts two keeps and one cell, three choices.
    for (int r = 1; r < coup.lancers; ++r) {
      const Des& des = coup.valeurs[static_cast<std::size_t>(r - 1)];
      Decision jouee;
      for (std::size_t k = 0; k < 5; ++k) jouee.garde[k] = coup.relances[static_cast<std::size_t>(r)][k] == 0;
      const Analyse analyse = tour.analyser(des, r);
      compter(*analyse.esperance() - tour.valeur_garde(des, jouee.garde, r), des, r, *analyse.meilleure(), jouee);
    }
    const Analyse fin = tour.analyser(c.des, coup.lancers);
    // Before the third roll the best decision may be to roll again, so a cell used early is
    // charged for the rolls given up.
    compter(*fin.cout(c.cellule), c.des, coup.lancers, *fin.meilleure(), Decision{c.cellule, {}, 0});
    // The decisions are ranked, so the first cell met is the best one, even when a keep stands
    // above it.
    c.conseillee = std::find_if(fin.decisions().begin(), fin.decisions().end(), [](const Decision& d) {
                     return d.est_case();
                   })->cellule;
    a.perdu += c.cout;
    a.coups.push_back(c);
    // jouer receives only the position and the cell, so the final dice must be in p first.
    p.des = c.des;
    p = jouer(p, c.cellule);
  }
  return a;
}

AnalysePartie analyser_coup(const Historique& h, int coup, int nb_joueurs, const Evaluateur& expert) {
  // Stopping right after `coup` makes it the last move kept, which cout_coup relies on when it
  // reads the back.
  return analyser_partie(h, coup + 1, nb_joueurs, auteur(coup, nb_joueurs), expert);
}

double cout_coup(const Historique& h, int coup, int nb_joueurs, const Evaluateur& expert) {
  return analyser_coup(h, coup, nb_joueurs, expert).coups.back().cout;
}

}  // namespace zok::strategie

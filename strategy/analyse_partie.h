#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of a game: for each move of one player, what it cost against the best play, in points
// of expected final total by the coach's figures (the dice kept at each roll and the cell used).

#include <vector>

#include "game/coup.h"
#include "strategy/coach.h"
#include "strategy/cout_joue.h"

namespace zok::strategie {

struct CoutCoup {
  int coup = 0;        // the move's number in the history
  int tour = 0;        // the player's turn, from 1
  Des des{};           // the dice the cell was used with
  int cellule = 0;     // the cell used, 0..38 of the player's sheet
  int conseillee = 0;  // the best cell with those dice
  double cout = 0;     // the keeps' and the cell's costs
};

// A choice of a move whose cost only the tables estimate: not the best, before the last turns, where
// games played on refine it.
struct ChoixEstime {
  std::size_t coup = 0;  // index in AnalysePartie::coups
  Choix choix;
  double cout = 0;       // the cost counted so far
};

struct AnalysePartie {
  std::vector<CoutCoup> coups;   // in the order played
  std::vector<ChoixEstime> estimes;
  double perdu = 0;              // the costs added
  int choix = 0, meilleurs = 0;  // the keeps and cells chosen, and those that were the best
  // The costliest moves, the costliest first (at most n, each costing something).
  std::vector<CoutCoup> plus_couteux(std::size_t n) const;
  // Estimated choice k's cost replaced by the one refined, in its move and in the points lost.
  void affiner(std::size_t k, double cout);
  // The share of choices that were the best, in percent.
  double precision() const { return choix ? 100.0 * meilleurs / choix : 100.0; }
};

// The moves 0..nb_coups - 1 of a game of nb_joueurs players, analysed for player `joueur` with the
// expert's tables.
AnalysePartie analyser_partie(const Historique& historique, int nb_coups, int nb_joueurs, int joueur,
                              const Evaluateur& expert);

// The moves up to `coup` of the player who made it, that one last.
AnalysePartie analyser_coup(const Historique& historique, int coup, int nb_joueurs, const Evaluateur& expert);

// The cost of move `coup` alone, for the player who made it.
double cout_coup(const Historique& historique, int coup, int nb_joueurs, const Evaluateur& expert);

}  // namespace zok::strategie

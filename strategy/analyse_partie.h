#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of a game: for each move of one player, each decision it was made of (the dice kept
// after each roll, then the cell used) priced against the best one, in points of expected final total
// by the coach's figures.

#include <algorithm>
#include <vector>

#include "game/coup.h"
#include "strategy/coach.h"
#include "strategy/cout_joue.h"

namespace zok::strategie {

// A decision counts as the best when its cost shows as none, to a tenth of a point.
inline constexpr double negligeable = 0.05;

// One decision of a move, after one of its rolls.
struct ChoixJoue {
  Choix choix;          // the position after the roll (its dice and rolls), the best decision, the one taken
  double ecart = 0;     // the best decision's value less the one taken's; below 0 once games played on
                        // show the one taken to be the better
  bool estime = false;  // only the tables price it, and games played on refine it (`a_affiner`)

  // What it cost against the best decision known: nothing once the one taken is found the better.
  double cout() const { return std::max(ecart, 0.0); }
  // What the coach's first advice cost against it, once found the worse.
  double cout_conseil() const { return std::max(-ecart, 0.0); }
  bool meilleur() const { return ecart < negligeable; }
};

struct CoutCoup {
  int coup = 0;                  // the move's number in the history
  int tour = 0;                  // the player's turn, from 1
  std::vector<ChoixJoue> choix;  // the keeps in the order made, then the cell
  double cout() const;           // its decisions' costs
};

struct AnalysePartie {
  std::vector<CoutCoup> coups;  // in the order played
  struct Estime {
    std::size_t coup, choix;    // indices in `coups` and in its `choix`
  };
  std::vector<Estime> estimes;  // the decisions that games played on refine, in the order played

  double perdu() const;  // the costs added
  int nb_choix() const;
  int meilleurs() const;  // the decisions that were the best
  // The share of decisions that were the best, in percent.
  double precision() const;
  const ChoixJoue& estime(std::size_t k) const { return coups[estimes[k].coup].choix[estimes[k].choix]; }
  // Estimated decision k's figure replaced by the one refined (a signed cost).
  void affiner(std::size_t k, double ecart) { coups[estimes[k].coup].choix[estimes[k].choix].ecart = ecart; }
};

// Decision `jouee` after p's roll (p.lancers, 1..3) priced against the best one; `tour` is the solution
// of p's turn.
ChoixJoue peser(const SolutionTour& tour, const Position& p, const Decision& jouee);

// The moves 0..nb_coups - 1 of a game of nb_joueurs players, analysed for player `joueur` with the
// expert's tables.
AnalysePartie analyser_partie(const Historique& historique, int nb_coups, int nb_joueurs, int joueur,
                              const Evaluateur& expert);

// The moves up to `coup` of the player who made it, that one last.
AnalysePartie analyser_coup(const Historique& historique, int coup, int nb_joueurs, const Evaluateur& expert);

}  // namespace zok::strategie

#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The master level: the expert's decisions, except where it hesitates between cells. There the few
// cells within a few points of its best are each played on to the end of the game many times by the
// expert, every cell on the same dice, and the best mean wins. A `Reflexion` does that on a thread
// of its own, within a time, while the window goes on.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "strategy/coach.h"

namespace zok::strategie {

struct Reglage {
  int candidats = 4;  // cells played on at most
  double ecart = 5;   // points behind the expert's best cell, at most
  int parties = 256;  // games played on from each cell (at most, within a time)
};

// The cells worth playing on, the expert's best first: none unless its best decision is a cell with
// another one close behind.
std::vector<int> cases_contestees(const Analyse& analyse, const Reglage& reglage = {});

// The final total of the game played on by the expert from p (at the start of a turn), its dice drawn
// from this seed: the same seed gives the same faces to the same roll of the same die of each turn.
int jouer_la_suite(Position p, const Evaluateur& expert, std::uint64_t graine);

// The cell of `cases` (usable with p's dice) whose games played on do best, game g of every cell
// rolling from seed graine + g. `continuer` is asked before each round of one game from each cell:
// false ends the rounds, and nothing is returned when no round was played.
std::optional<int> meilleure_jouee(const Position& p, const std::vector<int>& cases, const Evaluateur& expert,
                                   int parties, std::uint64_t graine, const std::function<bool()>& continuer);

// The master's cell with p's dice after roll p.lancers, `tour` the expert's solution of the turn:
// played on here, on this thread.
Decision decision_maitre(const Position& p, const SolutionTour& tour, const Evaluateur& expert, std::uint64_t graine,
                         const Reglage& reglage = {});

// The cells of a position played on by a thread of its own, for at most `duree` (or `parties` games
// from each cell); destroyed, it stops at once.
class Reflexion {
 public:
  Reflexion(const Position& p, std::vector<int> cases, Evaluateur expert, std::uint64_t graine,
            std::chrono::milliseconds duree, const Reglage& reglage = {});
  ~Reflexion();
  Reflexion(const Reflexion&) = delete;
  Reflexion& operator=(const Reflexion&) = delete;
  bool prete() const { return prete_.load(std::memory_order_acquire); }
  int cellule() const { return cellule_; }  // once ready

 private:
  std::atomic<bool> arret_{false}, prete_{false};
  int cellule_ = -1;
  std::thread fil_;
};

}  // namespace zok::strategie

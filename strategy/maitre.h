#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The master level. It solves each turn looking one turn further than the expert (the outcome of each
// cell valued by the expert's solution of the next turn), and where that solution hesitates between
// cells, it plays the game on from each close one with the expert, every one on the same dice, in
// rounds of one game each, measuring each game by the tables' misses along it (`suite_estimee`); a
// cell clearly behind the best so far is dropped, so the games left go to the close ones, and the
// best mean wins. A `Reflexion` does that on a thread of its own, within a time, while the window
// goes on.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "strategy/coach.h"

namespace zok::strategie {

// The master's thinking for one decision: within the 400 ms step of the computer's turn.
inline constexpr std::chrono::milliseconds duree_reflexion{330};

struct Reglage {
  int candidats = 4;     // cells played on at most
  double ecart = 5;      // points behind the best cell, at most
  int parties = 2048;    // games played on from each cell, at most
  int minimum = 48;      // games played on from each before any is dropped
  double seuil = 3;      // a cell this many standard errors behind the best is dropped
};

// The cells worth playing on in an analysis of the master's solution: none unless its best decision
// is a cell and another one is close behind.
std::vector<Decision> cases_contestees(const Analyse& analyse, const Reglage& reglage = {});

// The cell of `candidats` (one at least, after p's last roll) whose games played on measure best, game
// g of every one rolling from seed graine + g, each measured from the candidate's value in the
// master's solution. `continuer` is asked before each round of one game from each cell still in:
// false ends the rounds, and nothing is returned when no round was played.
std::optional<Decision> meilleure_jouee(const Position& p, const std::vector<Decision>& candidats,
                                        const Evaluateur& expert, std::uint64_t graine,
                                        const std::function<bool()>& continuer, const Reglage& reglage = {});

// The master's decision with p's dice after roll p.lancers, `tour` its solution of the turn
// (`SolutionTour::anticipee`), thinking while `continuer` says so.
Decision decision_maitre(const Position& p, const SolutionTour& tour, const Evaluateur& expert, std::uint64_t graine,
                         const std::function<bool()>& continuer, const Reglage& reglage = {});

// The contested cells of a position (one at least) played on by a thread of its own, for at most
// `duree` (or `parties` games from each); destroyed, it stops at once.
class Reflexion {
 public:
  Reflexion(const Position& p, std::vector<Decision> candidats, Evaluateur expert, std::uint64_t graine,
            std::chrono::milliseconds duree, const Reglage& reglage = {});
  ~Reflexion();
  Reflexion(const Reflexion&) = delete;
  Reflexion& operator=(const Reflexion&) = delete;
  bool prete() const { return prete_.load(std::memory_order_acquire); }
  const Decision& decision() const { return decision_; }  // once ready

 private:
  std::atomic<bool> arret_{false}, prete_{false};
  Decision decision_;
  std::thread fil_;
};

}  // namespace zok::strategie

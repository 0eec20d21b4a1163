#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The master level: the expert's decisions, except where it hesitates. There the few decisions
// within a few points of its best (cells, or dice to keep) are each played on to the end of the game
// by the expert, every one on the same dice, in rounds of one game each; a decision clearly behind
// the best so far is dropped, so the games left go to the close ones, and the best mean wins. A
// `Reflexion` does that on a thread of its own, within a time, while the window goes on.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "strategy/coach.h"

namespace zok::strategie {

// The master's thinking for one decision: within the 400 ms step of the computer's turn.
inline constexpr std::chrono::milliseconds duree_reflexion{330};

struct Reglage {
  int candidats = 4;     // decisions played on at most
  double ecart = 5;      // points behind the expert's best decision, at most
  int parties = 2048;    // games played on from each decision, at most
  int minimum = 48;      // games played on from each before any is dropped
  double seuil = 3;      // a decision this many standard errors behind the best is dropped
  // The dice to keep weighed too. Off: the expert's keeps are exact over the turn, and games played on
  // from keeps a point or less apart pick among them by chance more often than they correct it.
  bool gardes = false;
};

// The decisions worth playing on, the expert's best first: none unless another one is close behind
// (and, keeps not weighed, none unless its best is a cell; then only cells).
std::vector<Decision> decisions_contestees(const Analyse& analyse, const Reglage& reglage = {});

// The faces of a turn's three rolls, drawn die by die whatever is kept, so that games played on from
// different decisions with one seed meet the same dice turn after turn.
std::array<Des, 3> faces_du_tour(std::mt19937_64& rng);

// The final total of the game from p (after roll p.lancers, 1..3) taking decision d, the rest of the
// turn and of the game played by the expert (`tour` its solution of p's turn), the dice from this seed.
int jouer_la_suite(const Position& p, const SolutionTour& tour, const Decision& d, const Evaluateur& expert,
                   std::uint64_t graine);

// The decision of `candidats` (one at least) whose games played on do best, game g of every one rolling from seed
// graine + g. `continuer` is asked before each round of one game from each decision still in: false
// ends the rounds, and nothing is returned when no round was played.
std::optional<Decision> meilleure_jouee(const Position& p, const SolutionTour& tour,
                                        const std::vector<Decision>& candidats, const Evaluateur& expert,
                                        std::uint64_t graine, const std::function<bool()>& continuer,
                                        const Reglage& reglage = {});

// The master's decision with p's dice after roll p.lancers, `tour` the expert's solution of the turn,
// thinking while `continuer` says so: the expert's best where it does not hesitate.
Decision decision_maitre(const Position& p, const SolutionTour& tour, const Evaluateur& expert, std::uint64_t graine,
                         const std::function<bool()>& continuer, const Reglage& reglage = {});

// The contested decisions of a position (one at least) played on by a thread of its own, for at most `duree` (or
// `parties` games from each); destroyed, it stops at once.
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

#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of a decision measured by games played on: from a position after a roll, the expert's
// best decision and the one taken are each played on to the end of the game by the expert, game g of
// both on the same dice, and the cost is the mean of the paired differences. The value tables only
// estimate the middle of a game; these games, each measured by what the tables missed along it
// (strategy/suite.h), correct them, hundreds of them on every core.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "strategy/coach.h"

namespace zok::strategie {

struct ReglageCout {
  int fils = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));  // threads: every core
  double erreur = 0.3;  // the games stop once the standard error of the cost is below this
  int bloc = 512;       // games played from each decision between two looks at the error
  int maximum = 65536;  // games played from each decision, at most
};

struct CoutJoue {
  double cout = 0;    // mean paired difference: below 0 when the decision taken did better than the best one
  double erreur = 0;  // its standard error
  double ecart = 0;   // the spread (standard deviation) of the paired differences
  int parties = 0;    // games played from each decision
};

// Whether two decisions after the same roll are one: the same cell, or keeps of the same dice.
bool meme_decision(const Des& des, const Decision& a, const Decision& b);

// Whether games played on refine the cost of `jouee` against `meilleure` from p (after a roll): the
// tables only estimate the middle of a game, the last turns are exact, and a decision costs nothing
// against itself. The coach, a replay and the analysis of a game all refine by this rule.
bool a_affiner(const Position& p, const Decision& meilleure, const Decision& jouee);

// The cost of `jouee` against `meilleure` from p (after roll p.lancers), game g of each rolling from
// seed graine + g; nothing is played on when they are one decision. The games stop between blocks
// once the error is small enough, so the figure depends on the seed and not on the threads. `arret`
// is looked at before every game: once set, nothing is returned.
std::optional<CoutJoue> cout_joue(const Position& p, const Decision& meilleure, const Decision& jouee,
                                  const Evaluateur& expert, std::uint64_t graine, const std::atomic<bool>& arret,
                                  const ReglageCout& reglage = {});

// A decision taken after a roll, and the expert's best one there.
struct Choix {
  Position position;
  Decision meilleure, jouee;
};

// The costs of choices refined one after the other on a thread of its own (which plays the games on
// `reglage.fils` threads); `pret` gets each, with its index, on that thread once known, unless stopped
// before. Destroyed, it stops at once.
class Affinage {
 public:
  Affinage(std::vector<Choix> choix, Evaluateur expert, std::uint64_t graine,
           std::function<void(std::size_t, const CoutJoue&)> pret, const ReglageCout& reglage = {});
  ~Affinage();
  Affinage(const Affinage&) = delete;
  Affinage& operator=(const Affinage&) = delete;

 private:
  std::atomic<bool> arret_{false};
  std::thread fil_;
};

}  // namespace zok::strategie

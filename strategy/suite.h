#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Games played on by the expert, to measure a decision by what follows it. One game's final total
// spreads widely (a standard deviation of 30 to 60 points between two decisions), so a game played on
// is measured instead by what the expert's tables missed along it: at the start of each turn, the
// turn solved exactly over its dice against the tables' value of the sheet. Those misses are small,
// and their sum added to the value of the decision has the final total's expectation: each turn's
// solution is the expectation of the tables' value at the next turn.

#include <array>
#include <cstdint>
#include <random>

#include "strategy/coach.h"

namespace zok::strategie {

// The faces of a turn's three rolls, drawn die by die whatever is kept, so that games played on from
// different decisions with one seed meet the same dice turn after turn.
std::array<Des, 3> faces_du_tour(std::mt19937_64& rng);

// One game's measure of the expected final total from p (after roll p.lancers, 1..3) taking decision
// d, the rest of the turn and of the game played by the expert (`tour` its solution of p's turn), the
// dice from this seed: d's value in `tour`, plus, at the start of each later turn until the last ones
// (solved exactly), the turn's solution less the tables' value. In the last turns, d's value alone.
double suite_estimee(const Position& p, const SolutionTour& tour, const Decision& d, const Evaluateur& expert,
                     std::uint64_t graine);

}  // namespace zok::strategie

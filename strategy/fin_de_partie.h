#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game solved exactly. The sum of the columns' values plays each column as if it were
// alone; with a few cells left in more than one column, the turns left are solved instead, each over
// every throw, down to the last cell.

#include "strategy/feuille.h"
#include "strategy/valeurs.h"

namespace zok::strategie {

// A turn with this many cells left or fewer is valued exactly.
inline constexpr int cases_exactes = 3;

int cases_restantes(const Position& p);
// The position once cell `cellule` holds score s (0: struck).
Position apres_score(Position p, int cellule, int s);
// The points still to come, bonuses included, with the best play from the start of the next turn
// (the position's dice and rolls are ignored). Exact at any point of a game, but each cell left
// multiplies its cost: meant for the last turns.
double reste_exact(const Position& p, const Valeurs& v);

}  // namespace zok::strategie

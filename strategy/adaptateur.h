#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// A player's sheet of a game in progress as the strategy engine's position, and the engine's
// decisions back in the game's terms (cell indices of that player, dice to roll).

#include <array>

#include "game/partie.h"
#include "strategy/coach.h"
#include "strategy/feuille.h"

namespace zok::strategie {

// The sheet of player `joueur`: its used cells and their scores; the dice and the roll count when it
// is that player's turn, no roll otherwise.
Position position(const Partie& partie, int joueur);

// The game's index of a cell (0..38) of the engine for that player, and back.
constexpr int case_partie(int joueur, int cellule) { return 39 * joueur + cellule; }
constexpr int cellule_moteur(int case_de_partie) { return case_de_partie % 39; }

// The game's choice of dice (1: to roll, 0: kept) for a keep of the engine.
std::array<int, 5> a_relancer(const Decision& decision);

}  // namespace zok::strategie

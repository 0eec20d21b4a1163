#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// How the coach, the computer and the analysis of a game word what they say: that the engine's
// tables are on their way, a decision's cost and a keep of dice.

#include <array>
#include <string>

#include "game/coup.h"

namespace zok {

// While the engine's tables are being built.
inline constexpr const char* texte_preparation = "L'ordinateur se prépare…";

// The figure in tenths of a point, with the singular below 2: "2,9 points".
std::string texte_points(double cout, char separateur);
// "Ce choix coûte 2,9 points"; what rounds to nothing is "Meilleur choix".
std::string texte_cout(double cout, char separateur);
// A keep of these dice: "garder 6 6 6" (the faces in increasing order), or "tout relancer".
std::string texte_garde(const Des& des, const std::array<bool, 5>& garde);

}  // namespace zok

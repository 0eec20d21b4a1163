#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The dice's colours: the faces, and the bar under each die, of a kept die or of one to roll again,
// which the two invert squares show side by side.

#include "rules/color.h"

namespace zok {

inline constexpr Color couleur_face = rgb(255, 255, 255);
inline constexpr Color couleur_garde = rgb(224, 224, 224);
inline constexpr Color couleur_relance = rgb(128, 128, 128);

}  // namespace zok

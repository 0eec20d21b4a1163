// SPDX-License-Identifier: GPL-3.0-or-later
// The colours that several windows name alike.
#pragma once

#include "rules/color.h"

namespace zok {

inline constexpr Color blanc = rgb(255, 255, 255);
inline constexpr Color noir = rgb(0, 0, 0);
inline constexpr Color gris_fonce = rgb(64, 64, 64);
inline constexpr Color violet = rgb(128, 0, 128);
inline constexpr Color bleu = rgb(0, 0, 192);
inline constexpr Color olive = rgb(128, 128, 0);
inline constexpr Color vert_fonce = rgb(0, 128, 0);

}  // namespace zok

#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The correction the expert policy adds to the sum of the columns' single-column values: what the
// columns' competition for the remaining turns is worth. A table by the number of cells each column
// has left, plus weights of binary traits of the free column: each of its lines still open, by band
// of turns left, and while an ordered column has that line still to fill. Both are learned from
// self-play (zok_selfplay --learn) and written to correction_table.cpp.

#include <array>
#include <cstdint>

#include "strategy/valeurs.h"

namespace zok::strategie {

inline constexpr int nb_bandes = 6;
inline constexpr int nb_traits = 13 * nb_bandes + 13 + 13;

extern const std::array<float, 14 * 14 * 14> table_correction;  // by (descending × 14 + ascending) × 14 + free
extern const std::array<float, nb_traits> poids_correction;

inline std::size_t case_correction(const std::array<int, 3>& restantes) {
  return static_cast<std::size_t>((restantes[0] * 14 + restantes[1]) * 14 + restantes[2]);
}
// The traits a state shows, into `actifs`; returns how many.
int traits(const Etats& e, std::array<std::int16_t, 39>& actifs);
float correction(const Etats& e);
// The parts of the state the correction reads, once cell `cellule` is used.
Etats apres_case(Etats e, int cellule);

}  // namespace zok::strategie

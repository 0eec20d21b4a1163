#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The correction the expert policy adds to the sum of the columns' single-column values: what the
// columns' competition for the remaining turns is worth. A table by the number of cells each column
// has left, plus weights of binary traits of the sheet: each line of the free column still open, by
// band of turns left, and by how soon each ordered column reaches that line; and, for each column
// whose small-column bonus is still at stake, how many of its face lines are left and how far its
// sum is ahead of or behind the bonus, by band of turns left. Both are learned from self-play
// (zok_selfplay --learn) and written to correction_table.cpp.

#include <array>
#include <cstdint>
#include <vector>

#include "strategy/valeurs.h"

namespace zok::strategie {

inline constexpr int nb_bandes = 6;        // bands of turns left
inline constexpr int nb_distances = 4;     // an ordered column's next line, in 1–2, 3–5, 6 or more cells
inline constexpr int nb_avances = 10;      // the small-column sum's lead on the bonus, by steps of 3; reached
inline constexpr int nb_bandes_bonus = 3;  // bands of turns left for the bonus
inline constexpr int traits_bandes = 13 * nb_bandes;
inline constexpr int traits_distances = 2 * 13 * nb_distances;
inline constexpr int nb_traits = traits_bandes + traits_distances + 3 * 5 * nb_avances * nb_bandes_bonus;
inline constexpr int max_actifs = 13 + 26 + 3;
inline constexpr std::size_t taille_table_correction = 14 * 14 * 14;

// What the correction reads of a sheet's state.
struct Resume {
  std::array<std::uint8_t, 3> restantes{};  // cells left by column
  std::array<std::uint8_t, 2> k{};          // the ordered columns' cells used
  std::array<std::uint8_t, 3> u{};          // small-column sums, capped at 60
  std::uint16_t masque = 0;                 // the free column's used lines
};
Resume resume(const Etats& e);
// The state once cell `cellule` holds score s.
Resume apres_case(Resume r, int cellule, int s);

inline std::size_t case_correction(const std::array<std::uint8_t, 3>& restantes) {
  return static_cast<std::size_t>((restantes[0] * 14 + restantes[1]) * 14 + restantes[2]);
}
// The traits a state shows, into `actifs`; returns how many.
int traits(const Resume& r, std::array<std::int16_t, max_actifs>& actifs);

struct Correction {
  std::vector<float> table = std::vector<float>(taille_table_correction);  // by case_correction
  std::vector<float> poids = std::vector<float>(nb_traits);
  float valeur(const Resume& r) const;
  // The learned one, of correction_table.cpp.
  static const Correction& apprise();
};

extern const std::array<float, taille_table_correction> table_correction;
extern const std::array<float, nb_traits> poids_correction;

}  // namespace zok::strategie

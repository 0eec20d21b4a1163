#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// One player's sheet as the strategy engine sees it: the 39 cells (13 × column + line) used or not
// with their scores, the five dice and the rolls made this turn; the cells the column orders allow,
// and the score of every line for every distinct throw.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/scoring.h"
#include "game/sheet.h"
#include "strategy/des.h"

namespace zok::strategie {

inline constexpr int nb_cases = 39;
inline constexpr int descendante = colonne_descendante, montante = colonne_montante, libre = colonne_libre;

// Plain data, so that any other representation of a sheet converts to it field by field.
struct Position {
  std::array<bool, nb_cases> utilisee{};  // filled or struck
  std::array<int, nb_cases> valeur{};     // the score, 0 when struck or not used
  Des des{1, 1, 1, 1, 1};
  int lancers = 0;  // rolls made this turn, 0..3
};

inline constexpr int cellule(int colonne, int ligne) { return 13 * colonne + ligne; }
// The line an ordered column takes next, -1 when it is complete.
int ligne_ouverte(const Position& p, int colonne);
// Bit i set: cell i may be used by the column orders (whatever the roll count).
std::uint64_t cases_legales(const Position& p);
std::vector<int> liste_cases(std::uint64_t cases);
// The value of the other cell of the Maxi/Mini pair of the cell's column, 0 for other lines.
int valeur_paire(const Position& p, int cellule);
int score_case(const Position& p, int cellule);  // with the position's dice
int total(const Position& p);                     // the grand total, bonuses included
bool terminee(const Position& p);
// The position after using a cell with the position's dice: scored or struck, next turn.
Position jouer(Position p, int cellule);

// A position as one line of text, for tools and tests: the 39 cells in order, "." for a cell not
// used, else its score (0: struck), then "|", the five dice, "|" and the rolls made this turn.
std::string texte_position(const Position& p);
std::optional<Position> lire_position(const std::string& texte);

// Every line's score for each of the 252 throws; the Maxi and the Mini for each value 0..30 of the
// other cell of the pair.
struct Bareme {
  static const Bareme& instance();
  std::array<std::array<std::uint8_t, nb_jets>, 13> score{};  // no pair constraint
  std::array<std::array<std::uint8_t, nb_jets>, 31> maxi{}, mini{};
  const std::uint8_t* ligne(int l, int paire) const {
    if (l == ligne_maxi) return maxi[static_cast<std::size_t>(paire)].data();
    if (l == ligne_mini) return mini[static_cast<std::size_t>(paire)].data();
    return score[static_cast<std::size_t>(l)].data();
  }

 private:
  Bareme();
};

}  // namespace zok::strategie

#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The value tables of the expert policy: each column of the sheet solved alone by dynamic
// programming (each of its remaining cells taking one turn), as the expected points its remaining
// cells and its bonus will still bring. The numbering of the column states, the states of a sheet,
// and what using a cell does to the state of its column.

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "strategy/feuille.h"

namespace zok::strategie {

inline constexpr int nb_u = 61;       // sum of a small column, capped at the 60 of the bonus
inline constexpr int nb_m = 31;       // value 0..30 of a Maxi or Mini waiting for the other
inline constexpr std::size_t taille_ordonnee = 14 * nb_u * nb_m;
// The free column by used lines and by what its small-column sum still means for the bonus (see
// etat_libre): first its states with the Maxi/Mini pair whole or untouched, then those with one cell
// of the pair used, in groups of the values that cell can hold (5 to 30).
inline constexpr std::size_t taille_libre_entiere = 105856;
inline constexpr std::size_t nb_groupes_paire = 105856;
inline constexpr int nb_valeurs_paire = 26;
inline constexpr std::size_t taille_libre = taille_libre_entiere + nb_groupes_paire * nb_valeurs_paire;

// An ordered column with k cells used, small-column sum u (capped) and value m of the first cell of
// its Maxi/Mini pair; the parts that no longer matter are dropped.
int etat_ordonne(int colonne, int k, int u, int m);
// The free column with the used lines `masque`, small-column sum u (capped) and value m of the used
// cell of its Maxi/Mini pair while the other is open (which then takes no less, or no more, than m).
// States worth the same share a number: sums that win the bonus with the same totals of the open face
// lines (none, or every total, once it is won or out of reach), and the values a used cell of the pair
// can take (5 to 30, nearest for any other).
int etat_libre(int masque, int u, int m);

// Where using a line with score s takes a column, and the bonus it earns.
struct Suite {
  int etat = 0;
  int bonus = 0;
};
Suite apres_ordonnee(int colonne, int k, int u, int m, int s);
Suite apres_libre(int masque, int u, int m, int ligne, int s);

// The state of each column of a sheet.
struct Etats {
  std::array<int, 3> etat{};
  std::array<int, 3> restantes{};  // cells not yet used
  std::array<int, 3> u{};          // small-column sums, capped
  std::array<int, 3> m{};          // each column's Maxi or Mini waiting for the other
  std::array<int, 2> k{};          // the ordered columns' cells used
  int masque = 0;                  // the free column's used lines
};
// Where using line l of column c with score s takes that column.
Suite apres(const Etats& e, int c, int l, int s);
Etats etats(const Position& p);

struct Valeurs {
  Valeurs();  // every value 0
  // By column: taille_ordonnee values by etat_ordonne for the ordered ones, the free column's first
  // taille_libre_entiere states by etat_libre.
  std::array<std::vector<float>, 3> tables;
  // The free column's states with one cell of the pair used, by group of the values of that cell:
  // each group's least value and step, and each value as a whole number of steps above the least,
  // within 0.0002 of the value solved (a group spans less than 25 points).
  std::vector<float> bas, pas;           // by group
  std::vector<std::uint16_t> crans;      // by etat_libre - taille_libre_entiere
  float colonne(int c, int etat) const {
    const auto e = static_cast<std::size_t>(etat);
    if (c != libre || e < taille_libre_entiere) return tables[static_cast<std::size_t>(c)][e];
    const std::size_t i = e - taille_libre_entiere, g = i / nb_valeurs_paire;
    return bas[g] + pas[g] * crans[i];
  }
  bool operator==(const Valeurs&) const = default;
  // `fils` threads; stops early (no result) when *arret turns true.
  static std::optional<Valeurs> calculer(int fils = 1, const std::atomic<bool>* arret = nullptr);
};

}  // namespace zok::strategie

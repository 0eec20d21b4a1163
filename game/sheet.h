#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The vocabulary of the score sheet: cell indices, line names and numbers, the rows of the sheet,
// and the sheet's own rules: the order of each column and the Maxi/Mini pair.
//
// cell = 39 × player + 13 × column + line: player 0..1, column 0 descending, 1 ascending, 2 free,
// line 0..12 (0..5 the faces "1" to "6", then "-11", "Full", "Suite", "Maxi", "Mini", "Carré", "Zok").

#include <array>
#include <string_view>

namespace zok {

inline constexpr int cases_par_joueur = 39;
inline constexpr int ligne_moins11 = 6;
inline constexpr int ligne_full = 7;
inline constexpr int ligne_suite = 8;
inline constexpr int ligne_maxi = 9;
inline constexpr int ligne_mini = 10;
inline constexpr int ligne_carre = 11;
inline constexpr int ligne_zok = 12;

inline constexpr std::array<std::string_view, 13> noms_lignes = {
    "1", "2", "3", "4", "5", "6", "-11", "Full", "Suite", "Maxi", "Mini", "Carré", "Zok"};

constexpr int indice_case(int joueur, int colonne, int ligne) { return 39 * joueur + 13 * colonne + ligne; }
constexpr int joueur_de(int i) { return i / 39; }
constexpr int colonne_de(int i) { return i / 13 % 3; }
constexpr int ligne_de(int i) { return i % 13; }

// ---- The column orders and the Maxi/Mini pair ----
// Everything that depends on which cells may be used, in the game, its saved records and the
// strategy engine, asks these; the strategy cache's key holds their results, so that tables built
// under other rules are never used.

inline constexpr int colonne_descendante = 0, colonne_montante = 1, colonne_libre = 2;
// The descending column is filled from its top line down, the ascending one from its bottom line
// up; the free column's lines are used in any order.
constexpr bool colonne_ordonnee(int colonne) { return colonne != colonne_libre; }
// The line an ordered column fills with its k-th cell (k = 0..12).
constexpr int ligne_de_rang(int colonne, int k) { return colonne == colonne_descendante ? k : 12 - k; }
// The place of a line in an ordered column's order: both orders are their own inverse.
constexpr int rang_de_ligne(int colonne, int ligne) { return ligne_de_rang(colonne, ligne); }
// The line that using `ligne` opens in an ordered column; -1 after its last line and in the free
// column.
constexpr int ligne_suivante(int colonne, int ligne) {
  const int k = rang_de_ligne(colonne, ligne) + 1;
  return colonne_ordonnee(colonne) && k < 13 ? ligne_de_rang(colonne, k) : -1;
}
// The lines a column allows (bit l for line l) once the lines of `utilisees` are used: in an ordered
// column the first line of its order not yet used, none once all are; in the free column every line
// not used.
constexpr int lignes_permises(int colonne, int utilisees) {
  if (!colonne_ordonnee(colonne)) return ~utilisees & 0x1FFF;
  for (int k = 0; k < 13; ++k)
    if (!(utilisees >> ligne_de_rang(colonne, k) & 1)) return 1 << ligne_de_rang(colonne, k);
  return 0;
}
// The Maxi and the Mini of a column score against each other: the other line of a line's pair, -1
// for the lines outside it.
constexpr int ligne_paire(int ligne) {
  return ligne == ligne_maxi ? ligne_mini : ligne == ligne_mini ? ligne_maxi : -1;
}
constexpr bool en_paire(int ligne) { return ligne_paire(ligne) >= 0; }

// The 16 rows of a sheet: the six faces, "T 1" (the small-column total), lines 6..12, "T 2" and the
// grand total.
inline constexpr int rangee_t1 = 6;
inline constexpr int rangee_t2 = 14;
inline constexpr int rangee_total = 15;
inline constexpr std::array<std::string_view, 16> noms_rangees = {
    "1", "2", "3", "4", "5", "6", "T 1", "-11", "Full", "Suite", "Maxi", "Mini", "Carré", "Zok", "T 2", ""};
// Row of line l: lines from "-11" on sit one row lower, "T 1" standing between.
constexpr int rangee_de_ligne(int ligne) { return ligne < 6 ? ligne : ligne + 1; }

}  // namespace zok

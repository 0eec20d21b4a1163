#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The vocabulary of the score sheet: cell indices, line names and numbers, and the rows of the sheet.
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

#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Every key of the data file, spelled in one place. A key is 7 characters, the last one "]"; the code
// names the single keys by the constants below and builds the others from their family's prefix, so
// a key spelled wrong does not compile. The record tables' prefixes are in the record catalogue
// (categories.h).

#include <string>
#include <string_view>

namespace zok {

// The single keys, in file order.
inline constexpr char cle_haut[] = "f.top ]";  // the main window's place, in twips
inline constexpr char cle_gauche[] = "f.left]";
inline constexpr const char* cle_nom[2] = {"nom  1]", "nom  2]"};  // the players' names
inline constexpr char cle_nb_joueurs[] = "nbj   ]";
inline constexpr char cle_nb_parties[] = "nbpart]";   // the grids counted by the statistics
inline constexpr char cle_score_total[] = "totsco]";  // the sum of their final totals
// Keys a file holds only once the program has written them.
inline constexpr char cle_ordinateur[] = "ordi  ]";  // 1 while the second sheet is the computer's
inline constexpr char cle_niveau[] = "niveau]";      // the computer's level
inline constexpr char cle_conseils[] = "consei]";    // 1 while the coach is on

// The families of keys, by the prefix their keys start with.
inline constexpr char prefixe_lignes[] = "tot ";    // the points scored on each line of the sheet
inline constexpr char prefixe_faces[] = "*";        // how often each face was rolled
inline constexpr char prefixe_tranches[] = "tra ";  // how many games ended in each score band

constexpr bool cle_bien_formee(std::string_view cle) { return cle.size() == 7 && cle.back() == ']'; }
static_assert(cle_bien_formee(cle_haut) && cle_bien_formee(cle_gauche) && cle_bien_formee(cle_nom[0]) &&
              cle_bien_formee(cle_nom[1]) && cle_bien_formee(cle_nb_joueurs) && cle_bien_formee(cle_nb_parties) &&
              cle_bien_formee(cle_score_total) && cle_bien_formee(cle_ordinateur) && cle_bien_formee(cle_niveau) &&
              cle_bien_formee(cle_conseils));

// Keys built from a prefix and a number.
std::string cle_rang(std::string_view prefixe, int rang);  // "rn  ", 1 -> "rn   1]"
std::string cle_ligne(int ligne);                          // 1 -> "tot  1]", 10 -> "tot 10]"
std::string cle_face(int face);                            // 1 -> "* 1***]"
std::string cle_tranche(int tranche);                      // 0 -> "tra  0]"

}  // namespace zok

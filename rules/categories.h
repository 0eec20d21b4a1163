#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The record catalogue: the nine record tables, each with its text in the record window, the key
// prefixes of its holder names and values in the data file, how many entries it keeps and the values
// a fresh file holds. The data file's key table, the record windows and the reset commands are all
// built from it.

#include <array>
#include <string_view>

namespace zok {

struct Categorie {
  std::string_view nom_categorie;
  std::string_view cle_nom;
  std::string_view cle_valeur;
  int taille_record;
  // A fresh file's entry of rank r holds "X" and the value base - pas * r.
  int base, pas;
};

inline constexpr int nb_categories = 9;
inline constexpr int plus_grand_record = 7;

inline constexpr std::array<Categorie, nb_categories> categorie{{
    {"meilleur score", "rn  ", "rv  ", 7, 800, 25},
    {"meilleures 3 petites colonnes", "r3cn", "r3cv", 3, 300, 5},
    {"meilleure petite colonne", "r1cn", "r1cv", 3, 112, 4},
    {"meilleure grande colonne", "rgcn", "rgcv", 3, 310, 5},
    {"meilleur maxis + minis", "rmmn", "rmmv", 3, 155, 5},
    {"meilleur nombre de carrés", "rncn", "rncv", 1, 6, 0},
    {"meilleur nombre de zoks", "rnzn", "rnzv", 1, 3, 0},
    {"meilleures 5 parties", "r5pn", "r5pv", 1, 600, 0},
    {"meilleures 10 parties", "r0pn", "r0pv", 1, 600, 0},
}};

}  // namespace zok

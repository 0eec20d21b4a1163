// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's rules: the line each ordered column takes at each step, the lines a column allows
// after any set of lines used, the line each move opens, and the Maxi/Mini pair.

#include <gtest/gtest.h>

#include <initializer_list>

#include "game/sheet.h"

namespace zok {
namespace {

int lignes(std::initializer_list<int> l) {
  int masque = 0;
  for (int x : l) masque |= 1 << x;
  return masque;
}

TEST(GameSheet, OrderedColumnsRunDownAndUp) {
  for (int k = 0; k < 13; ++k) {
    EXPECT_EQ(k, ligne_de_rang(colonne_descendante, k));
    EXPECT_EQ(12 - k, ligne_de_rang(colonne_montante, k));
    for (int c : {colonne_descendante, colonne_montante}) EXPECT_EQ(k, rang_de_ligne(c, ligne_de_rang(c, k))) << c;
  }
  EXPECT_TRUE(colonne_ordonnee(colonne_descendante));
  EXPECT_TRUE(colonne_ordonnee(colonne_montante));
  EXPECT_FALSE(colonne_ordonnee(colonne_libre));
}

TEST(GameSheet, LinesEachColumnAllows) {
  struct Cas {
    int colonne, utilisees, permises;
  };
  const Cas cas[] = {
      {colonne_descendante, 0, lignes({0})},
      {colonne_descendante, lignes({0, 1, 2}), lignes({3})},
      {colonne_descendante, lignes({1}), lignes({0})},  // the top line stays due whatever else is used
      {colonne_descendante, 0x0FFF, lignes({12})},
      {colonne_descendante, 0x1FFF, 0},
      {colonne_montante, 0, lignes({12})},
      {colonne_montante, lignes({12, 11}), lignes({10})},
      {colonne_montante, 0x1FFE, lignes({0})},
      {colonne_montante, 0x1FFF, 0},
      {colonne_libre, 0, 0x1FFF},
      {colonne_libre, lignes({0, ligne_maxi, 12}), 0x1FFF & ~lignes({0, ligne_maxi, 12})},
      {colonne_libre, 0x1FFF, 0},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(c.permises, lignes_permises(c.colonne, c.utilisees)) << c.colonne << " " << c.utilisees;
}

// The game opens the next cell move by move while the saved games and the strategy engine ask what
// a set of used lines allows: filling a column in its order, both always name the same line.
TEST(GameSheet, TheLineAMoveOpensIsTheOneTheColumnAllows) {
  for (int c : {colonne_descendante, colonne_montante}) {
    int utilisees = 0;
    for (int ligne = ligne_de_rang(c, 0); ligne >= 0; ligne = ligne_suivante(c, ligne)) {
      EXPECT_EQ(1 << ligne, lignes_permises(c, utilisees)) << c << " " << ligne;
      utilisees |= 1 << ligne;
    }
    EXPECT_EQ(0x1FFF, utilisees) << c;
  }
  for (int l = 0; l < 13; ++l) EXPECT_EQ(-1, ligne_suivante(colonne_libre, l)) << l;
}

TEST(GameSheet, MaxiAndMiniArePaired) {
  EXPECT_EQ(ligne_mini, ligne_paire(ligne_maxi));
  EXPECT_EQ(ligne_maxi, ligne_paire(ligne_mini));
  for (int l = 0; l < 13; ++l)
    if (l != ligne_maxi && l != ligne_mini) {
      EXPECT_EQ(-1, ligne_paire(l)) << noms_lignes[static_cast<std::size_t>(l)];
      EXPECT_FALSE(en_paire(l)) << noms_lignes[static_cast<std::size_t>(l)];
    }
}

}  // namespace
}  // namespace zok

// SPDX-License-Identifier: GPL-3.0-or-later
// The strategy engine's sheet: the cells the column orders allow, the Maxi/Mini pairing, and the
// column states of a sheet agreeing with the transitions the value tables were built on.

#include <gtest/gtest.h>

#include <random>

#include "strategy/valeurs.h"

namespace zok::strategie {
namespace {

TEST(StrategySheet, ColumnOrdersGiveTheLegalCells) {
  struct Cas {
    std::vector<int> utilisees;
    std::vector<int> legales_ordonnees;  // the cells of the descending and ascending columns allowed
  };
  const Cas cas[] = {
      {{}, {0, 25}},
      {{0}, {1, 25}},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {12, 25}},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {25}},
      {{25, 24}, {0, 23}},
      {{25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13}, {0}},
      {{26, 38}, {0, 25}},  // the free column's cells change nothing in the others
  };
  for (const Cas& c : cas) {
    Position p;
    for (int i : c.utilisees) p.utilisee[static_cast<std::size_t>(i)] = true;
    std::vector<int> attendues = c.legales_ordonnees;
    for (int l = 0; l < 13; ++l)
      if (!p.utilisee[static_cast<std::size_t>(cellule(libre, l))]) attendues.push_back(cellule(libre, l));
    EXPECT_EQ(attendues, liste_cases(cases_legales(p))) << testing::PrintToString(c.utilisees);
  }
}

TEST(StrategySheet, MaxiAndMiniScoreAgainstTheOtherCellOfTheirColumn) {
  struct Cas {
    int autre, valeur_autre;  // the other cell of the pair, already used with this value
    int cellule;
    Des des;
    int score;
  };
  const Cas cas[] = {
      {cellule(libre, ligne_mini), 17, cellule(libre, ligne_maxi), {5, 5, 5, 1, 1}, 17},  // equal accepted
      {cellule(libre, ligne_mini), 17, cellule(libre, ligne_maxi), {5, 5, 4, 1, 1}, 0},   // below the Mini
      {cellule(libre, ligne_mini), 0, cellule(libre, ligne_maxi), {1, 1, 1, 1, 2}, 6},    // Mini struck
      {cellule(descendante, ligne_maxi), 12, cellule(descendante, ligne_mini), {3, 3, 3, 3, 1}, 0},  // 13 above the Maxi
      {cellule(descendante, ligne_maxi), 12, cellule(descendante, ligne_mini), {3, 3, 3, 2, 1}, 12},
      {cellule(montante, ligne_mini), 9, cellule(montante, ligne_maxi), {6, 6, 6, 6, 6}, 30},
      {cellule(descendante, ligne_mini), 5, cellule(libre, ligne_maxi), {1, 1, 1, 1, 2}, 6},  // other column
  };
  for (const Cas& c : cas) {
    Position p;
    p.utilisee[static_cast<std::size_t>(c.autre)] = true;
    p.valeur[static_cast<std::size_t>(c.autre)] = c.valeur_autre;
    p.des = c.des;
    EXPECT_EQ(c.score, score_case(p, c.cellule)) << c.autre << " " << c.valeur_autre << " " << c.cellule;
    const Position q = jouer(p, c.cellule);
    EXPECT_EQ(c.score, q.valeur[static_cast<std::size_t>(c.cellule)]);
    EXPECT_TRUE(q.utilisee[static_cast<std::size_t>(c.cellule)]);
  }
}

// Whole random legal games: after every move, the state read off the sheet is the one the tables'
// transitions lead to, with the same bonus as the sheet's totals.
TEST(StrategySheet, SheetStatesFollowTheTableTransitions) {
  std::mt19937 rng(5);
  for (int partie = 0; partie < 200; ++partie) {
    Position p;
    while (!terminee(p)) {
      const std::vector<int> cases = liste_cases(cases_legales(p));
      const int c = cases[rng() % cases.size()];
      // Dice biased to high faces so that bonuses happen.
      for (int& d : p.des) d = static_cast<int>(rng() % 6 < 3 ? 6 - rng() % 2 : rng() % 6 + 1);
      const Etats avant = etats(p);
      const int s = score_case(p, c);
      const Suite attendue = apres(avant, c / 13, c % 13, s);
      const int total_avant = total(p);
      p = jouer(p, c);
      const Etats e = etats(p);
      ASSERT_EQ(attendue.etat, e.etat[static_cast<std::size_t>(c / 13)]) << "cell " << c << " score " << s;
      ASSERT_EQ(total_avant + s + attendue.bonus, total(p)) << "cell " << c;
      EXPECT_EQ(avant.restantes[static_cast<std::size_t>(c / 13)] - 1, e.restantes[static_cast<std::size_t>(c / 13)]);
    }
  }
}

}  // namespace
}  // namespace zok::strategie

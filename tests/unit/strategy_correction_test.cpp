// SPDX-License-Identifier: GPL-3.0-or-later
// The learned correction as the expert uses it: what a cell's score does to the state it reads, and
// the expert's own expectation of a game against the games it plays.

#include <gtest/gtest.h>

#include "strategy/coach.h"
#include "strategy/correction.h"
#include "strategy/fin_de_partie.h"
#include "tests/unit/strategy_fixture.h"

namespace zok::strategie {
namespace {

// The expert's value of the rest of the game from the start of a turn, read from the whole sheet.
double valeur_debut(const Position& p, const Evaluateur& expert) {
  const Etats e = etats(p);
  double v = total(p);
  v += expert.correction().valeur(resume(e));
  for (int c = 0; c < 3; ++c) v += expert.valeurs()->colonne(c, e.etat[static_cast<std::size_t>(c)]);
  return v;
}

// The turn values each cell by the state its score leads to, worked out from the state before it: it
// must be the state of the sheet once the cell is written (face sums capped at 60 and the bonus
// traits they show, the ordered columns' progress, the free column's lines).
TEST(StrategyCorrection, ACellIsValuedByTheSheetItLeaves) {
  const Evaluateur expert = Evaluateur::expert(testing::tables_expert());
  const char* feuilles[] = {
      // Every column at its start.
      ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . |",
      // Descending faces under way, the ascending column in its faces, free faces near the bonus.
      "3 4 9 . . . . . . . . . . . . . . . . 10 20 30 25 23 40 0 5 10 15 . 25 . . . . 23 . 40 50 |",
      // Free faces at 59 with "1" and "6" open, the descending "6" next with 42 written.
      "3 8 9 12 10 . . . . . . . . . . . . . . . . 20 25 0 40 50 . 8 15 16 20 . . . . . . . . |",
  };
  const Des lancers[] = {{1, 1, 1, 1, 1}, {6, 6, 6, 6, 2}, {2, 3, 4, 5, 6}, {3, 3, 5, 5, 5}};
  for (const char* f : feuilles) {
    const auto lue = lire_position(std::string(f) + " 1 1 1 1 1 | 3");
    ASSERT_TRUE(lue) << f;
    Position p = *lue;
    ASSERT_GT(cases_restantes(p), cases_exactes);
    for (const Des& d : lancers) {
      p.des = d;
      const SolutionTour tour(p, expert);
      for (int c : liste_cases(cases_legales(p)))
        EXPECT_NEAR(valeur_debut(jouer(p, c), expert), tour.valeur_case(c, d), 1e-3) << f << " cell " << c;
    }
  }
}

// The expert's expectation before a game's first roll is the mean of the games it plays: 654.12
// (sd 63.05) over zok_selfplay --games 100000 --seed 1 --policy expert.
TEST(StrategyCorrection, FirstRollExpectationIsTheRealMean) {
  const Evaluateur expert = Evaluateur::expert(testing::tables_expert());
  EXPECT_NEAR(654.12, SolutionTour(Position{}, expert).avant_premier_lancer(), 1.0);
}

}  // namespace
}  // namespace zok::strategie

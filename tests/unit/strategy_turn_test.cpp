// SPDX-License-Identifier: GPL-3.0-or-later
// The strategy engine's exact turn computation and its decisions, on positions small enough to
// check by hand: every cell used but one or two.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "strategy/coach.h"

namespace zok::strategie {
namespace {

// A sheet with every cell used (scores all 0) but the cells given.
Position ouvertes(std::initializer_list<int> cases) {
  Position p;
  p.utilisee.fill(true);
  for (int c : cases) p.utilisee[static_cast<std::size_t>(c)] = false;
  return p;
}

// Expert tables and correction that are all zero: decisions that leave the same cells of each
// column to play are then valued by their points alone, as the greedy policy values them.
Evaluateur expert_nul() {
  static const Correction nulle;
  return Evaluateur::expert(std::make_shared<Valeurs>(), nulle);
}

TEST(StrategyDice, ThrowsAndKeepsCoverEveryOutcome) {
  const Combinatoire& c = Combinatoire::instance();
  double somme = 0;
  for (int j = 0; j < nb_jets; ++j) somme += c.probabilite(j);
  EXPECT_NEAR(1.0, somme, 1e-12);
  EXPECT_NEAR(120.0 / 7776, c.probabilite(c.jet({1, 2, 3, 4, 5})), 1e-15);
  EXPECT_NEAR(1.0 / 7776, c.probabilite(c.jet({6, 6, 6, 6, 6})), 1e-15);
  EXPECT_EQ(0, c.taille(Combinatoire::vide));
  // 1 1 2 3 3: (2 + 1)(1 + 1)(2 + 1) = 18 distinct keeps, from all five dice to none.
  EXPECT_EQ(18, c.nb_sous_gardes(c.jet({3, 1, 2, 3, 1})));
  const Des d{3, 1, 2, 3, 1};
  const std::array<bool, 5> garde{true, false, true, false, true};  // 3, 2, 1
  EXPECT_EQ((std::array<bool, 5>{true, true, true, false, false}), masque_garde(d, garde_du_masque(d, garde)));
}

// The chance of five of a kind within three rolls, and of completing three 6s with one or two
// rolls left, computed directly.
TEST(StrategyTurn, LastCellValuesAreTheDirectProbabilities) {
  Position p = ouvertes({cellule(libre, ligne_zok)});
  p.valeur[0] = 7;  // points already on the sheet count in the expected total
  const double zok_en_trois = 2783176.0 / 60466176.0;
  for (const Evaluateur& e : {Evaluateur::glouton(), expert_nul()}) {
    const SolutionTour s(p, e);
    EXPECT_NEAR(7 + 50 * zok_en_trois, s.avant_premier_lancer(), 1e-4);
    const Des d{6, 2, 6, 3, 6};
    const std::array<bool, 5> trois_six{true, false, true, false, true};
    EXPECT_NEAR(7 + 50.0 / 36, s.valeur_garde(d, trois_six, 2), 1e-4);
    EXPECT_NEAR(7 + 50.0 * 121 / 1296, s.valeur_garde(d, trois_six, 1), 1e-4);
    EXPECT_EQ(trois_six, s.meilleure(d, 1).garde);
    EXPECT_NEAR(7.0, s.valeur_case(cellule(libre, ligne_zok), d), 1e-9);
  }
}

TEST(StrategyTurn, MaxiAloneKeepsWhatBeatsAnAverageDie) {
  // The Mini of the free column struck: its Maxi takes any sum.
  Position p = ouvertes({cellule(libre, ligne_maxi)});
  p.des = {6, 1, 5, 2, 3};
  p.lancers = 2;
  const Analyse a = analyser(p, expert_nul());
  ASSERT_NE(nullptr, a.meilleure());
  EXPECT_FALSE(a.meilleure()->est_case());
  EXPECT_EQ((std::array<bool, 5>{true, false, true, false, false}), a.meilleure()->garde);
  EXPECT_NEAR(11 + 3 * 3.5, a.meilleure()->valeur, 1e-4);
  EXPECT_NEAR(a.meilleure()->valeur, *a.esperance(), 1e-9);
  // Using the cell now scores the 17 on the dice: 4.5 points below rolling three dice again.
  EXPECT_NEAR(4.5, *a.cout(cellule(libre, ligne_maxi)), 1e-4);
  EXPECT_EQ(std::nullopt, a.cout(cellule(libre, ligne_mini)));  // not a legal cell
}

TEST(StrategyTurn, RankingListsEveryDecisionBestFirst) {
  // Three cells of the free column: with tables all zero, the rest of the game is worth nothing
  // whatever the cell, so each decision is valued by this turn's points.
  Position p = ouvertes({cellule(libre, ligne_full), cellule(libre, ligne_suite), cellule(libre, 5)});
  p.des = {2, 2, 3, 3, 3};
  for (int lancers : {1, 2, 3}) {
    p.lancers = lancers;
    const Analyse a = analyser(p, expert_nul());
    SCOPED_TRACE(lancers);
    // Three cells, and after roll 1 or 2 the 11 distinct keeps of 2 2 3 3 3 short of all five.
    EXPECT_EQ(lancers < 3 ? 3u + 11u : 3u, a.decisions().size());
    for (std::size_t i = 1; i < a.decisions().size(); ++i)
      EXPECT_GE(a.decisions()[i - 1].valeur, a.decisions()[i].valeur);
    EXPECT_NEAR(a.decisions().front().valeur, *a.esperance(), 1e-9);
  }
  p.lancers = 3;
  const Analyse a = analyser(p, expert_nul());
  EXPECT_EQ(cellule(libre, ligne_full), a.meilleure()->cellule);
  EXPECT_NEAR(0.0, *a.cout(cellule(libre, ligne_full)), 1e-4);
  EXPECT_NEAR(20.0, *a.cout(cellule(libre, ligne_suite)), 1e-4);  // struck, against the Full's 20
}

// The greedy policy never reports an expected total nor a cost: they exist only with the tables.
TEST(StrategyTurn, GreedyReportsNoExpectedTotal) {
  Position p = ouvertes({cellule(libre, ligne_zok), cellule(libre, 0)});
  p.des = {1, 1, 1, 1, 1};
  p.lancers = 1;
  const Analyse a = analyser(p, Evaluateur::glouton());
  EXPECT_EQ(Politique::glouton, a.politique());
  EXPECT_EQ(std::nullopt, a.esperance());
  EXPECT_EQ(std::nullopt, a.cout(cellule(libre, ligne_zok)));
  EXPECT_EQ(cellule(libre, ligne_zok), a.meilleure()->cellule);
  EXPECT_EQ(Politique::glouton, Evaluateur::expert(nullptr).politique());
}

}  // namespace
}  // namespace zok::strategie

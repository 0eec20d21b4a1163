// SPDX-License-Identifier: GPL-3.0-or-later
// The master level: which decisions it weighs, the games it plays on from them, the rounds that
// settle them, and its thinking on a thread of its own.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "strategy/maitre.h"
#include "tests/unit/strategy_fixture.h"

namespace zok::strategie {
namespace {

Evaluateur expert() { return Evaluateur::expert(testing::tables_expert()); }

// A sheet with only the free Zok left, after its first roll of 6 6 6 2 1.
Position dernier_zok() {
  Position p;
  p.utilisee.fill(true);
  p.utilisee[static_cast<std::size_t>(cellule(libre, 12))] = false;
  p.des = {6, 6, 6, 2, 1};
  p.lancers = 1;
  return p;
}

// The positions met after every roll of a few games played by the expert.
std::vector<Position> positions_de_parties() {
  std::vector<Position> vues;
  std::mt19937_64 rng(11);
  for (int partie = 0; partie < 4; ++partie) {
    Position p;
    while (!terminee(p)) {
      const SolutionTour tour(p, expert());
      const std::array<Des, 3> faces = faces_du_tour(rng);
      p.des = faces[0];
      for (p.lancers = 1;; ++p.lancers) {
        vues.push_back(p);
        const Decision d = tour.meilleure(p.des, p.lancers);
        if (d.est_case()) break;
        for (std::size_t k = 0; k < 5; ++k)
          if (!d.garde[k]) p.des[k] = faces[static_cast<std::size_t>(p.lancers)][k];
      }
      p = jouer(p, tour.meilleure(p.des, p.lancers).cellule);
    }
  }
  return vues;
}

// The decisions weighed are the expert's best and those close behind it, never one alone; without
// the keeps, only cells, and only when the expert's best is a cell.
TEST(StrategyMaster, ContestedDecisionsAreTheCloseOnes) {
  Reglage avec_gardes;
  avec_gardes.gardes = true;
  Reglage serre;
  serre.candidats = 2;
  serre.ecart = 1;
  int contestees = 0, avec_une_garde = 0;
  for (const Position& p : positions_de_parties()) {
    const Analyse a = analyser(p, expert());
    for (const Reglage& r : {Reglage{}, avec_gardes, serre}) {
      const std::vector<Decision> c = decisions_contestees(a, r);
      if (c.empty()) continue;
      ++contestees;
      ASSERT_GE(c.size(), 2u);
      EXPECT_LE(static_cast<int>(c.size()), r.candidats);
      EXPECT_EQ(c.front().cellule, a.meilleure()->cellule);
      EXPECT_EQ(c.front().garde, a.meilleure()->garde);
      for (const Decision& d : c) {
        EXPECT_LE(a.meilleure()->valeur - d.valeur, r.ecart);
        if (!r.gardes) {
          EXPECT_TRUE(d.est_case()) << texte_position(p);
        }
        avec_une_garde += d.est_case() ? 0 : 1;
      }
    }
  }
  EXPECT_GT(contestees, 0);
  EXPECT_GT(avec_une_garde, 0);
}

// The turns of games played on are solved for their decisions alone: the same decisions, of the same
// values, as the whole solution.
TEST(StrategyMaster, TurnsSolvedForTheirDecisionsAloneDecideTheSame) {
  for (const Position& p : positions_de_parties()) {
    const SolutionTour tout(p, expert()), decisions(p, expert(), true);
    const Decision a = tout.meilleure(p.des, p.lancers), b = decisions.meilleure(p.des, p.lancers);
    EXPECT_EQ(a.cellule, b.cellule) << texte_position(p);
    EXPECT_EQ(a.garde, b.garde) << texte_position(p);
    EXPECT_EQ(a.valeur, b.valeur) << texte_position(p);
  }
}

// A game played on from a keep rolls the dice not kept and lets the expert finish the turn: with one
// cell left, its mean is the exact expected total of the turn.
TEST(StrategyMaster, GamesPlayedOnFromAKeepMeetTheExactValue) {
  const Position p = dernier_zok();
  const SolutionTour tour(p, expert());
  Decision garde;
  garde.garde = {true, true, true, false, false};
  const double exacte = tour.valeur_garde(p.des, garde.garde, 1);
  constexpr int n = 20000;
  double somme = 0;
  for (int g = 0; g < n; ++g) somme += jouer_la_suite(p, tour, garde, expert(), 100 + static_cast<std::uint64_t>(g));
  EXPECT_NEAR(exacte, somme / n, 0.5);  // a standard error of about 0.15 point
  EXPECT_EQ(jouer_la_suite(p, tour, garde, expert(), 7), jouer_la_suite(p, tour, garde, expert(), 7));
}

// The rounds find the better decision wherever it stands in the list, and drop a decision far behind
// long before the last round; no round, no decision.
TEST(StrategyMaster, RoundsSettleOnTheBetterDecision) {
  Position p = dernier_zok();
  p.utilisee[static_cast<std::size_t>(cellule(libre, 0))] = false;  // the free "1" too
  p.des = {6, 6, 6, 6, 6};
  p.lancers = 3;
  const SolutionTour tour(p, expert());
  Decision zok, un;
  zok.cellule = cellule(libre, 12);
  un.cellule = cellule(libre, 0);
  for (const std::vector<Decision>& candidats : {std::vector{un, zok}, std::vector{zok, un}}) {
    int rounds = 0;
    const std::optional<Decision> d = meilleure_jouee(p, tour, candidats, expert(), 1, [&] { return ++rounds > 0; });
    ASSERT_TRUE(d);
    EXPECT_EQ(zok.cellule, d->cellule);
    EXPECT_LT(rounds, Reglage{}.minimum + 32);
  }
  EXPECT_FALSE(meilleure_jouee(p, tour, {un, zok}, expert(), 1, [] { return false; }));
}

// The thinking ends by itself within its time with one of the decisions it was given, and its
// destruction stops it at once however long it had.
TEST(StrategyMaster, ThinkingEndsInTimeAndStopsAtOnce) {
  const Position p = positions_de_parties()[3];
  const Analyse a = analyser(p, expert());
  Reglage r;
  r.gardes = true;
  r.ecart = 1000;
  r.parties = 1 << 30;
  const std::vector<Decision> candidats = decisions_contestees(a, r);
  ASSERT_EQ(candidats.size(), 4u);
  {
    const Reflexion pensee(p, candidats, expert(), 3, std::chrono::milliseconds(30), r);
    for (int k = 0; k < 2000 && !pensee.prete(); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(pensee.prete());
    const Decision& d = pensee.decision();
    EXPECT_TRUE(std::any_of(candidats.begin(), candidats.end(),
                            [&](const Decision& c) { return c.cellule == d.cellule && c.garde == d.garde; }));
  }
  const auto debut = std::chrono::steady_clock::now();
  { const Reflexion longue(p, candidats, expert(), 3, std::chrono::hours(1), r); }
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2));
}

}  // namespace
}  // namespace zok::strategie

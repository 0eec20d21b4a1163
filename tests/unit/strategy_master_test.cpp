// SPDX-License-Identifier: GPL-3.0-or-later
// The master level: its turn solved one turn further, the cells it weighs, the games it plays on from
// them and how it measures them, the rounds that settle them, and its thinking on a thread of its own.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numeric>
#include <thread>

#include "strategy/fin_de_partie.h"
#include "strategy/maitre.h"
#include "strategy/suite.h"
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

// The cells weighed are the master's best and those close behind it, never one alone, and only when
// its best decision is a cell.
TEST(StrategyMaster, ContestedCellsAreTheCloseOnes) {
  Reglage serre;
  serre.candidats = 2;
  serre.ecart = 1;
  int contestees = 0;
  for (const Position& p : positions_de_parties()) {
    const Analyse a = SolutionTour::anticipee(p, expert()).analyser(p.des, p.lancers);
    for (const Reglage& r : {Reglage{}, serre}) {
      const std::vector<Decision> c = cases_contestees(a, r);
      if (c.empty()) continue;
      ++contestees;
      ASSERT_GE(c.size(), 2u);
      EXPECT_LE(static_cast<int>(c.size()), r.candidats);
      EXPECT_EQ(c.front().cellule, a.meilleure()->cellule);
      for (const Decision& d : c) {
        EXPECT_TRUE(d.est_case()) << texte_position(p);
        EXPECT_LE(a.meilleure()->valeur - d.valeur, r.ecart);
      }
    }
  }
  EXPECT_GT(contestees, 0);
}

// The master looks one turn further than the expert: with four cells left, the next turn is one of
// the last three, solved exactly, so every cell is valued at its exact expected total.
TEST(StrategyMaster, TheMastersTurnWithFourCellsLeftIsExact) {
  Position p = *lire_position(
      "3 6 9 12 15 18 10 20 30 26 12 40 . . 4 6 8 15 24 10 20 30 25 9 40 50 1 2 3 4 5 6 0 . . 20 10 40 50 | 1 1 1 1 1 | 3");
  const SolutionTour maitre = SolutionTour::anticipee(p, expert());
  for (const Des& d : {Des{1, 1, 1, 1, 1}, Des{2, 3, 4, 5, 6}, Des{6, 6, 6, 5, 5}, Des{1, 3, 3, 4, 6}}) {
    p.des = d;
    for (int c : liste_cases(cases_legales(p))) {
      const Position apres = jouer(p, c);
      EXPECT_NEAR(total(apres) + reste_exact(apres, *expert().valeurs()), maitre.valeur_case(c, d), 0.05)
          << "cell " << c << " dice " << d[0];
    }
  }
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

// The final total of the game from p taking decision d, then played by the expert (`tour` its
// solution of p's turn) on the dice of this seed.
int partie_entiere(Position p, const SolutionTour& tour, Decision d, std::uint64_t graine) {
  std::mt19937_64 rng(graine);
  std::array<Des, 3> faces = faces_du_tour(rng);
  std::optional<SolutionTour> suivant;
  for (const SolutionTour* t = &tour;; d = t->meilleure(p.des, p.lancers)) {
    if (!d.est_case()) {
      for (std::size_t k = 0; k < 5; ++k)
        if (!d.garde[k]) p.des[k] = faces[static_cast<std::size_t>(p.lancers)][k];
      ++p.lancers;
      continue;
    }
    p = jouer(p, d.cellule);
    if (terminee(p)) return total(p);
    t = &suivant.emplace(p, expert());
    faces = faces_du_tour(rng);
    p.des = faces[0];
    p.lancers = 1;
  }
}

// A game played on, measured by the tables' misses, has the expectation of the final total with far
// less spread: from a keep seven cells before the end, its mean meets that of whole games played on by
// the expert. In the last turns it is the decision's exact value.
TEST(StrategyMaster, GamesPlayedOnMeasureTheExpectedTotal) {
  Position p = *lire_position(
      "3 6 9 12 15 18 10 20 . . . . . . 4 6 8 15 24 10 20 30 25 9 40 50 1 2 3 4 5 6 0 20 30 . 25 40 50 | 6 6 5 4 2 | 1");
  const SolutionTour tour(p, expert());
  Decision garde;
  garde.garde = {true, true, false, false, false};
  constexpr int n = 5000;
  std::vector<double> entieres, mesurees;
  for (int g = 0; g < n; ++g) {
    entieres.push_back(partie_entiere(p, tour, garde, static_cast<std::uint64_t>(g)));
    mesurees.push_back(suite_estimee(p, tour, garde, expert(), static_cast<std::uint64_t>(g)));
  }
  auto moyenne = [](const std::vector<double>& x) { return std::accumulate(x.begin(), x.end(), 0.0) / static_cast<double>(x.size()); };
  auto ecart = [&](const std::vector<double>& x) {
    const double m = moyenne(x);
    return std::sqrt(std::accumulate(x.begin(), x.end(), 0.0, [m](double a, double v) { return a + (v - m) * (v - m); }) /
                     static_cast<double>(x.size() - 1));
  };
  EXPECT_NEAR(moyenne(entieres), moyenne(mesurees), 4 * ecart(entieres) / std::sqrt(n));
  EXPECT_LT(ecart(mesurees), ecart(entieres) / 2);
  EXPECT_EQ(suite_estimee(p, tour, garde, expert(), 7), suite_estimee(p, tour, garde, expert(), 7));

  const Position fin = dernier_zok();
  const SolutionTour dernier(fin, expert());
  EXPECT_EQ(dernier.valeur_garde(fin.des, garde.garde, 1), suite_estimee(fin, dernier, garde, expert(), 7));
}

// The rounds find the better cell wherever it stands in the list, and drop a cell far behind long
// before the last round; no round, no decision.
TEST(StrategyMaster, RoundsSettleOnTheBetterCell) {
  Position p = dernier_zok();
  p.utilisee[static_cast<std::size_t>(cellule(libre, 0))] = false;  // the free "1" too
  p.des = {6, 6, 6, 6, 6};
  p.lancers = 3;
  Decision zok, un;
  zok.cellule = cellule(libre, 12);
  un.cellule = cellule(libre, 0);
  for (const std::vector<Decision>& candidats : {std::vector{un, zok}, std::vector{zok, un}}) {
    int rounds = 0;
    const std::optional<Decision> d = meilleure_jouee(p, candidats, expert(), 1, [&] { return ++rounds > 0; });
    ASSERT_TRUE(d);
    EXPECT_EQ(zok.cellule, d->cellule);
    EXPECT_LT(rounds, Reglage{}.minimum + 32);
  }
  EXPECT_FALSE(meilleure_jouee(p, {un, zok}, expert(), 1, [] { return false; }));
}

// The thinking ends by itself within its time with one of the cells it was given, and its
// destruction stops it at once however long it had.
TEST(StrategyMaster, ThinkingEndsInTimeAndStopsAtOnce) {
  Position p = positions_de_parties()[3];
  p.lancers = 3;
  Reglage r;
  r.ecart = 1000;
  r.parties = 1 << 30;
  const std::vector<Decision> candidats = cases_contestees(analyser(p, expert()), r);
  ASSERT_EQ(candidats.size(), 4u);
  {
    const Reflexion pensee(p, candidats, expert(), 3, std::chrono::milliseconds(30), r);
    for (int k = 0; k < 2000 && !pensee.prete(); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(pensee.prete());
    const Decision& d = pensee.decision();
    EXPECT_TRUE(std::any_of(candidats.begin(), candidats.end(), [&](const Decision& c) { return c.cellule == d.cellule; }));
  }
  const auto debut = std::chrono::steady_clock::now();
  { const Reflexion longue(p, candidats, expert(), 3, std::chrono::hours(1), r); }
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2));
}

}  // namespace
}  // namespace zok::strategie

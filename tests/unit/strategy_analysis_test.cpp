// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of a whole game: replayed from its history, each move priced as the coach prices it.

#include <gtest/gtest.h>

#include <random>

#include "strategy/analyse_partie.h"
#include "tests/unit/strategy_fixture.h"

namespace zok::strategie {
namespace {

Evaluateur expert() { return Evaluateur::expert(testing::tables_expert()); }

// A game of one or two players, each move chosen by `choisir` (which may also keep dice), recorded
// as the game records it.
struct Jouee {
  Historique historique{};
  std::vector<double> couts;  // each move's keeps and cell priced by the coach as it was played
};

template <class Choisir>
Jouee jouer_partie(int nb_joueurs, std::uint64_t graine, Choisir choisir) {
  Jouee j;
  std::mt19937_64 rng(graine);
  auto de = [&] { return static_cast<int>(rng() % 6) + 1; };
  std::array<Position, 2> feuilles{};
  for (int n = 0; n < 39 * nb_joueurs; ++n) {
    Position& p = feuilles[static_cast<std::size_t>(nb_joueurs == 2 ? n % 2 : 0)];
    Coup& coup = j.historique[static_cast<std::size_t>(n)];
    const SolutionTour tour(p, expert());
    double cout = 0;
    for (int& d : p.des) d = de();
    coup.relances[0].fill(1);
    for (p.lancers = 1;; ++p.lancers) {
      coup.valeurs[static_cast<std::size_t>(p.lancers - 1)] = p.des;
      const Analyse a = tour.analyser(p.des, p.lancers);
      const Decision d = choisir(a, rng);
      cout += a.meilleure()->valeur - d.valeur;
      if (d.est_case()) {
        coup.lancers = p.lancers;
        coup.case_jouee = 39 * (n % 2) * (nb_joueurs - 1) + d.cellule;
        p = jouer(p, d.cellule);
        break;
      }
      for (std::size_t k = 0; k < 5; ++k)
        if (!d.garde[k]) p.des[k] = de(), coup.relances[static_cast<std::size_t>(p.lancers)][k] = 1;
    }
    j.couts.push_back(cout);
  }
  return j;
}

// The expert's own game costs nothing: every choice is the best, and none is played on.
TEST(StrategyAnalysis, TheExpertsGameLosesNothing) {
  const Jouee j = jouer_partie(1, 3, [](const Analyse& a, std::mt19937_64&) { return *a.meilleure(); });
  const AnalysePartie a = analyser_partie(j.historique, 39, 1, 0, expert());
  ASSERT_EQ(39u, a.coups.size());
  EXPECT_NEAR(0.0, a.perdu(), 1e-3);
  EXPECT_EQ(a.nb_choix(), a.meilleurs());
  EXPECT_EQ(100.0, a.precision());
  EXPECT_TRUE(a.estimes.empty());
  for (const CoutCoup& c : a.coups)
    for (const ChoixJoue& x : c.choix)
      EXPECT_TRUE(meme_decision(x.choix.position.des, x.choix.meilleure, x.choix.jouee)) << "turn " << c.tour;
}

// Two players choosing at random among the legal decisions: each player's moves alone, each keep and
// cell priced as the coach priced it when it was played; the decisions played on are exactly those
// the one rule names, whatever their instant cost.
TEST(StrategyAnalysis, EachMoveIsPricedAsTheCoachPricedIt) {
  const Jouee j = jouer_partie(
      2, 11, [](const Analyse& a, std::mt19937_64& rng) { return a.decisions()[rng() % a.decisions().size()]; });
  for (int joueur : {0, 1}) {
    SCOPED_TRACE(joueur);
    const AnalysePartie a = analyser_partie(j.historique, 78, 2, joueur, expert());
    ASSERT_EQ(39u, a.coups.size());
    double perdu = 0;
    std::size_t estimes = 0;
    for (const CoutCoup& c : a.coups) {
      EXPECT_EQ(joueur, c.coup % 2);
      const Coup& coup = j.historique[static_cast<std::size_t>(c.coup)];
      ASSERT_EQ(static_cast<std::size_t>(coup.lancers), c.choix.size());
      EXPECT_NEAR(j.couts[static_cast<std::size_t>(c.coup)], c.cout(), 1e-3) << "move " << c.coup;
      EXPECT_EQ(coup.case_jouee % 39, c.choix.back().choix.jouee.cellule);
      for (const ChoixJoue& x : c.choix) {
        EXPECT_EQ(a_affiner(x.choix.position, x.choix.meilleure, x.choix.jouee), x.estime);
        estimes += x.estime;
      }
      perdu += c.cout();
    }
    EXPECT_EQ(estimes, a.estimes.size());
    EXPECT_NEAR(perdu, a.perdu(), 1e-6);
    EXPECT_LT(a.precision(), 100.0);
    const AnalysePartie seul = analyser_coup(j.historique, a.coups[5].coup, 2, expert());
    EXPECT_NEAR(a.coups[5].cout(), seul.coups.back().cout(), 1e-9);
  }
}

// A refined figure is signed: a costly choice found better than the advice becomes the best one,
// costs nothing, and the advice is charged what it lost; a poorer figure is counted as it is.
TEST(StrategyAnalysis, ARefinedFigureMovesTheAdvice) {
  const Jouee j = jouer_partie(
      1, 5, [](const Analyse& a, std::mt19937_64& rng) { return a.decisions()[rng() % a.decisions().size()]; });
  AnalysePartie a = analyser_partie(j.historique, 39, 1, 0, expert());
  std::size_t k = 0;
  while (k < a.estimes.size() && a.estime(k).meilleur()) ++k;
  ASSERT_LT(k, a.estimes.size()) << "the fixture means to hold a costly estimated choice";
  const double avant = a.estime(k).cout(), perdu = a.perdu(), precision = a.precision();
  a.affiner(k, -2.5);
  EXPECT_TRUE(a.estime(k).meilleur());
  EXPECT_EQ(0.0, a.estime(k).cout());
  EXPECT_EQ(2.5, a.estime(k).cout_conseil());
  EXPECT_NEAR(perdu - avant, a.perdu(), 1e-9);
  EXPECT_GT(a.precision(), precision);
  a.affiner(k, avant + 1);
  EXPECT_NEAR(perdu + 1, a.perdu(), 1e-9);
  EXPECT_EQ(0.0, a.estime(k).cout_conseil());
}

}  // namespace
}  // namespace zok::strategie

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

// The expert's own game costs nothing: every choice is the best.
TEST(StrategyAnalysis, TheExpertsGameLosesNothing) {
  const Jouee j = jouer_partie(1, 3, [](const Analyse& a, std::mt19937_64&) { return *a.meilleure(); });
  const AnalysePartie a = analyser_partie(j.historique, 39, 1, 0, expert());
  ASSERT_EQ(39u, a.coups.size());
  EXPECT_NEAR(0.0, a.perdu, 1e-3);
  EXPECT_EQ(a.choix, a.meilleurs);
  EXPECT_EQ(100.0, a.precision());
  EXPECT_TRUE(a.plus_couteux(3).empty());
  for (const CoutCoup& c : a.coups) EXPECT_EQ(c.conseillee, c.cellule) << "turn " << c.tour;
}

// Two players choosing at random among the legal decisions: each player's moves alone, each priced
// as the coach priced it when it was played, the costliest three first.
TEST(StrategyAnalysis, EachMoveIsPricedAsTheCoachPricedIt) {
  const Jouee j = jouer_partie(
      2, 11, [](const Analyse& a, std::mt19937_64& rng) { return a.decisions()[rng() % a.decisions().size()]; });
  for (int joueur : {0, 1}) {
    SCOPED_TRACE(joueur);
    const AnalysePartie a = analyser_partie(j.historique, 78, 2, joueur, expert());
    ASSERT_EQ(39u, a.coups.size());
    double perdu = 0;
    for (const CoutCoup& c : a.coups) {
      EXPECT_EQ(joueur, c.coup % 2);
      EXPECT_NEAR(j.couts[static_cast<std::size_t>(c.coup)], c.cout, 1e-3) << "move " << c.coup;
      EXPECT_EQ(j.historique[static_cast<std::size_t>(c.coup)].case_jouee % 39, c.cellule);
      perdu += c.cout;
    }
    EXPECT_NEAR(perdu, a.perdu, 1e-6);
    EXPECT_LT(a.precision(), 100.0);
    const std::vector<CoutCoup> pires = a.plus_couteux(3);
    ASSERT_EQ(3u, pires.size());
    EXPECT_GE(pires[0].cout, pires[1].cout);
    EXPECT_GE(pires[1].cout, pires[2].cout);
    int plus_chers = 0;
    for (const CoutCoup& c : a.coups) plus_chers += c.cout > pires[2].cout + 1e-9;
    EXPECT_LE(plus_chers, 2);
    EXPECT_NEAR(j.couts[static_cast<std::size_t>(a.coups[5].coup)],
                cout_coup(j.historique, a.coups[5].coup, 2, expert()), 1e-3);
  }
}

}  // namespace
}  // namespace zok::strategie

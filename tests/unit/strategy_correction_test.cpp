// SPDX-License-Identifier: GPL-3.0-or-later
// The learned correction as the expert uses it: what a cell's score does to the state it reads, and
// the expert's own expectation of a game against the games it plays.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include "strategy/coach.h"
#include "strategy/correction.h"
#include "strategy/fin_de_partie.h"
#include "strategy/suite.h"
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

// The expert's expectation before a game's first roll is the mean of the games it plays: 20,000
// whole games on 4 threads (seeds 9,000,000 and on, dice drawn as zok_selfplay draws them), their
// mean within three standard errors (about 1.3 points) of the expectation.
TEST(StrategyCorrection, FirstRollExpectationIsTheRealMean) {
  const Evaluateur expert = Evaluateur::expert(testing::tables_expert());
  constexpr int parties = 20000, fils = 4;
  std::vector<int> totaux(parties);
  std::atomic<int> suivante{0};
  auto jouer_parties = [&] {
    for (int g; (g = suivante++) < parties;) {
      std::mt19937_64 rng(9000000 + static_cast<std::uint64_t>(g));
      Position p;
      while (!terminee(p)) {
        const SolutionTour tour(p, expert, true);
        const std::array<Des, 3> faces = faces_du_tour(rng);
        p.des = faces[0];
        for (p.lancers = 1;; ++p.lancers) {
          const Decision d = tour.meilleure(p.des, p.lancers);
          if (d.est_case()) {
            p = jouer(p, d.cellule);
            break;
          }
          for (std::size_t k = 0; k < 5; ++k)
            if (!d.garde[k]) p.des[k] = faces[static_cast<std::size_t>(p.lancers)][k];
        }
      }
      totaux[static_cast<std::size_t>(g)] = total(p);
    }
  };
  std::vector<std::thread> autres;
  for (int f = 1; f < fils; ++f) autres.emplace_back(jouer_parties);
  jouer_parties();
  for (std::thread& t : autres) t.join();
  double somme = 0, carres = 0;
  for (int t : totaux) somme += t, carres += static_cast<double>(t) * t;
  const double moyenne = somme / parties, erreur = std::sqrt((carres / parties - moyenne * moyenne) / parties);
  EXPECT_NEAR(moyenne, SolutionTour(Position{}, expert).avant_premier_lancer(), 3 * erreur) << "error " << erreur;
}

}  // namespace
}  // namespace zok::strategie

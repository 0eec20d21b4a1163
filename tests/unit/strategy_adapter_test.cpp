// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sheets seen by the strategy engine: at every step of whole two-player games with random
// dice and random legal moves, each player's position has the same used cells, the same legal cells,
// the same score for every cell with the dice (the Maxi/Mini pairing included) and the same total as
// the rules engine gives.

#include <gtest/gtest.h>

#include <random>

#include "game/partie.h"
#include "strategy/adaptateur.h"

namespace zok::strategie {
namespace {

class DesAleatoires : public SourceDes {
 public:
  explicit DesAleatoires(unsigned graine) : rng_(graine) {}
  int tirer() override { return static_cast<int>(rng_() % 6) + 1; }
  std::mt19937& rng() { return rng_; }

 private:
  std::mt19937 rng_;
};

void comparer(const Partie& partie, int joueur) {
  const Position p = position(partie, joueur);
  const std::uint64_t legales = cases_legales(p);
  for (int c = 0; c < nb_cases; ++c) {
    const int i = case_partie(joueur, c);
    const Etat etat = partie.cases[static_cast<std::size_t>(i)].etat;
    const auto k = static_cast<std::size_t>(c);
    ASSERT_EQ(p.utilisee[k], etat == Etat::remplie || etat == Etat::barree) << "cell " << i;
    ASSERT_EQ(p.valeur[k], partie.valeur_case(i)) << "cell " << i;
    ASSERT_EQ((legales >> c & 1) == 1, etat == Etat::libre) << "cell " << i;
    if (partie.joueur == joueur && partie.lancers > 0 && etat == Etat::libre) {
      ASSERT_EQ(score_case(p, c), zok::score_case(partie, i)) << "cell " << i;
    }
  }
  ASSERT_EQ(total(p), totaux_joueur(partie, joueur).total);
  ASSERT_EQ(p.lancers, partie.joueur == joueur ? partie.lancers : 0);
  if (partie.joueur == joueur) {
    ASSERT_EQ(p.des, partie.des);
  }
}

TEST(StrategyAdapter, PositionsFollowTheRulesEngineThroughWholeGames) {
  for (unsigned graine : {1u, 2u, 3u}) {
    SCOPED_TRACE(graine);
    DesAleatoires des(graine);
    Partie partie = nouvelle_partie(2);
    while (!partie.partie_finie()) {
      const int rolls = 1 + static_cast<int>(des.rng()() % 3);
      for (int r = 0; r < rolls; ++r) {
        if (r > 0)
          for (int k = 0; k < 5; ++k)
            if (des.rng()() % 2) basculer_de(partie, k);
        if (lancer(partie, des) != Lancer::fait) relancer_tout(partie), lancer(partie, des);
      }
      comparer(partie, 0);
      comparer(partie, 1);
      std::vector<int> libres;
      for (int i = 0; i < 78; ++i)
        if (examiner_case(partie, i) == Clic::a_jouer) libres.push_back(i);
      ASSERT_FALSE(libres.empty());
      jouer_case(partie, libres[des.rng()() % libres.size()]);
    }
    comparer(partie, 0);
    comparer(partie, 1);
    EXPECT_TRUE(terminee(position(partie, 0)));
  }
}

TEST(StrategyAdapter, AKeepBecomesTheDiceToRoll) {
  Decision garde;
  garde.garde = {true, false, false, true, false};
  EXPECT_EQ(a_relancer(garde), (std::array<int, 5>{0, 1, 1, 0, 1}));
  EXPECT_EQ(case_partie(1, 12), 51);
  EXPECT_EQ(cellule_moteur(51), 12);
}

}  // namespace
}  // namespace zok::strategie

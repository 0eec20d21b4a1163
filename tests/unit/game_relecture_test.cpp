// SPDX-License-Identifier: GPL-3.0-or-later
// The replay as a value: what each step shows and where the cursor stands, without any window.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "game/relecture.h"

namespace zok {
namespace {

using Barres = std::array<int, 5>;

// Move 0: one roll into cell 12. Move 1: three rolls into cell 45, roll 2 throws dice 0 and 2,
// roll 3 throws die 4.
Relecture chargee(bool par_lancer) {
  Coup un{1, 12, {{{1, 2, 3, 4, 5}, {}, {}}}, {{{1, 1, 1, 1, 1}, {}, {}}}};
  Coup trois{3, 45, {{{1, 2, 3, 4, 5}, {2, 2, 5, 4, 5}, {2, 2, 5, 4, 3}}},
             {{{1, 1, 1, 1, 1}, {1, 0, 1, 0, 0}, {0, 0, 0, 0, 1}}}};
  Relecture r;
  r.par_lancer = par_lancer;
  r.ouvrir();
  const std::vector<Coup> coups{un, trois};
  r.charger(coups);
  return r;
}

TEST(Relecture, OpeningAndLoadingPlaceTheCursor) {
  Relecture r;
  r.fin_de_coup = 1;
  r.ouvrir();
  EXPECT_EQ(-1, r.coup_relu);
  EXPECT_EQ(2, r.lancer_relu);
  const std::vector<Coup> coups{Coup{2, 7, {}, {}}};
  r.charger(coups);
  EXPECT_EQ(0, r.coup_relu);
  EXPECT_EQ(1, r.lancer_relu);
  EXPECT_EQ(1, r.fin_de_coup);  // left as the last replay left it
  EXPECT_EQ(7, r.coups[0].case_jouee);
}

// Mode "2": a step is the whole move, every roll then the cell, without marking the dice; the cursor
// moves to the cells used after the click, whether or not the click used the cell.
TEST(Relecture, ByMoveAStepShowsTheWholeMove) {
  Relecture r = chargee(false);
  EXPECT_EQ((Pas{true, {{{1, 2, 3, 4, 5}, std::nullopt}}, 12}), r.avancer(0, 1));
  r.case_rejouee(1, true);
  EXPECT_EQ(1, r.coup_relu);
  EXPECT_EQ(1, r.fin_de_coup);
  const Pas pas = r.avancer(1, 1);
  const std::vector<LancerRelu> lancers{
      {{1, 2, 3, 4, 5}, std::nullopt}, {{2, 2, 5, 4, 5}, std::nullopt}, {{2, 2, 5, 4, 3}, std::nullopt}};
  EXPECT_EQ((Pas{true, lancers, 45}), pas);
  r.case_rejouee(1, false);  // declined at a confirmation: the move is shown again from its first roll
  EXPECT_EQ(pas, r.avancer(1, 1));
}

// Mode "1": one roll per step, each marking the dice the next roll throws (after the last roll, those
// it threw); then the cell; a click that did not use the cell is made again by the next step.
TEST(Relecture, ByRollAStepShowsOneRollThenTheCell) {
  Relecture r = chargee(true);
  r.fin_de_coup = 1;
  struct Etape {
    int nb_remplies;
    Pas pas;
    std::optional<bool> utilisee;  // the click's outcome, for a step that shows the cell
  };
  const Barres tout{1, 1, 1, 1, 1};
  const std::vector<Etape> etapes{
      {0, {false, {{{1, 2, 3, 4, 5}, tout}}, std::nullopt}, std::nullopt},
      {0, {false, {}, 12}, true},
      {1, {false, {{{1, 2, 3, 4, 5}, Barres{1, 0, 1, 0, 0}}}, std::nullopt}, std::nullopt},
      {1, {false, {{{2, 2, 5, 4, 5}, Barres{0, 0, 0, 0, 1}}}, std::nullopt}, std::nullopt},
      {1, {false, {{{2, 2, 5, 4, 3}, Barres{0, 0, 0, 0, 1}}}, std::nullopt}, std::nullopt},
      {1, {false, {}, 45}, false},
      {1, {false, {}, 45}, true},
      {2, {false, {{{0, 0, 0, 0, 0}, tout}}, std::nullopt}, std::nullopt},
  };
  for (std::size_t n = 0; n < etapes.size(); ++n) {
    const Etape& e = etapes[n];
    EXPECT_EQ(e.pas, r.avancer(e.nb_remplies, 1)) << "step " << n;
    EXPECT_EQ(e.nb_remplies, r.coup_relu) << "step " << n;
    if (e.utilisee) r.case_rejouee(e.nb_remplies + (*e.utilisee ? 1 : 0), *e.utilisee);
    EXPECT_EQ(e.utilisee.value_or(false) ? 1 : 0, r.fin_de_coup) << "step " << n;
  }
}

// A load puts the roll cursor back on the first roll: a roll-by-roll step after it shows roll 1 even
// when the last replay stopped in the middle of a move.
TEST(Relecture, ByRollAfterALoadStartsFromTheFirstRoll) {
  Relecture r = chargee(true);
  r.fin_de_coup = 0;
  EXPECT_EQ((Pas{false, {{{1, 2, 3, 4, 5}, Barres{1, 1, 1, 1, 1}}}, std::nullopt}), r.avancer(0, 1));
  EXPECT_EQ(2, r.lancer_relu);
}

TEST(Relecture, StepBackTakesTheLastMoveInModeTwoOnly) {
  struct Cas {
    bool par_lancer;
    int nb_remplies, joueur;
    std::optional<int> cellule;
  } cas[] = {{false, 2, 1, 45}, {false, 1, 0, 12}, {true, 2, 1, std::nullopt}, {false, 0, 0, std::nullopt},
             {false, 39, 0, std::nullopt}, {false, 78, 1, std::nullopt}, {false, 39, 1, 38}};
  for (const Cas& c : cas) {
    Relecture r = chargee(c.par_lancer);
    r.coups[38].case_jouee = 38;
    r.fin_de_coup = 0;
    EXPECT_EQ(c.cellule, r.reculer(c.nb_remplies, c.joueur)) << c.nb_remplies << " " << c.joueur;
    EXPECT_EQ(c.cellule ? 1 : 0, r.fin_de_coup) << c.nb_remplies;
    if (c.cellule) {
      EXPECT_EQ(c.nb_remplies - 1, r.coup_relu) << c.nb_remplies;
    }
  }
}

TEST(Relecture, ModeSwitchesToTwoOnlyBeforeALoadOrBetweenMoves) {
  struct Cas {
    bool par_lancer;
    int coup_relu, fin_de_coup, nb_joueurs;
    bool modifiable;
  } cas[] = {{false, 5, 0, 1, true},  {true, 5, 0, 1, false}, {true, 5, 1, 1, true}, {true, -1, 0, 1, true},
             {false, 39, 1, 1, false}, {true, 39, 1, 2, true}, {false, 78, 1, 2, false}};
  for (const Cas& c : cas) {
    Relecture r;
    r.par_lancer = c.par_lancer;
    r.coup_relu = c.coup_relu;
    r.fin_de_coup = c.fin_de_coup;
    EXPECT_EQ(c.modifiable, r.mode_modifiable(c.nb_joueurs))
        << c.par_lancer << " " << c.coup_relu << " " << c.fin_de_coup << " " << c.nb_joueurs;
  }
}

// At the end of the game a step shows nothing and leaves the cursor where the last move put it.
TEST(Relecture, AtTheEndAStepShowsNothing) {
  for (bool par_lancer : {false, true}) {
    Relecture r = chargee(par_lancer);
    r.coup_relu = 77;
    r.lancer_relu = 3;
    r.fin_de_coup = 1;
    EXPECT_EQ(Pas{}, r.avancer(78, 2)) << par_lancer;
    EXPECT_EQ(77, r.coup_relu) << par_lancer;
    EXPECT_EQ(3, r.lancer_relu) << par_lancer;
    EXPECT_EQ(1, r.fin_de_coup) << par_lancer;
    EXPECT_NE(Pas{}, r.avancer(39, 2)) << par_lancer;  // one player's sheet full, not the game
  }
}

}  // namespace
}  // namespace zok

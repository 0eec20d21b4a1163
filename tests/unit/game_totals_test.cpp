// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/unit/game_fixture.h"

namespace zok::testing {
namespace {

// Checks the totals beside the sheet, the hint that shows a row's sum over the clicked label, and
// the list of the last ten games. Each test drives the real window by clicks, or writes cells and
// counters straight into the game and then clicks. A single hint serves all labels, so what a
// click does depends on the clicks before it.
class GameTotals : public GameTest {
 protected:
  void click_label(int n) { f().click(*f().vue_feuille.etiquette1[n]); }
  bool hint_over_label(int n) {
    return f().vue_aides.cassh->left == f().vue_feuille.etiquette1[n]->left && f().vue_aides.cassh->top == f().vue_feuille.etiquette1[n]->top;
  }
  // Rest is a place as well as an empty caption; the last test of the labels tells the two apart.
  bool hint_at_rest() { return f().vue_aides.cassh->left == 5220 && f().vue_aides.cassh->top == 5400 && f().vue_aides.cassh->caption.empty(); }
};

TEST_F(GameTotals, ShownFromTheFirstMoveOfThePlayer) {
  Feuille1& w = start(2);
  for (Element* t : w.vue_feuille.tot) EXPECT_EQ("", t->caption);
  roll({6, 6, 6, 6, 2});
  click_cell(31);  // "6" of the free column
  // The three small totals, then the three large ones. Four 6s make 24, below the bonus, so both
  // totals of the free column agree.
  const char* expected[6] = {"0", "0", "24", "0", "0", "24"};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(expected[k], w.vue_feuille.tot[k]->caption) << k;
  EXPECT_EQ("24", w.vue_feuille.total[0]->caption);
  EXPECT_EQ(24, totaux_joueur(w.partie, 0).total);
  for (int k = 6; k < 12; ++k) EXPECT_EQ("", w.vue_feuille.tot[k]->caption) << k;
  EXPECT_FALSE(w.partie.totaux_montres[1]);
}

TEST_F(GameTotals, RowLabelsShowTheirSums) {
  Feuille1& w = start(2);
  // Player 1's sheet: Maxi 28, 26, 0 and Mini 7, 0 (struck), 9 in the three columns.
  const std::pair<int, int> cells[] = {{48, 28}, {61, 26}, {74, 0}, {49, 7}, {62, 0}, {75, 9}};
  // A cell's index is 39 * player + 13 * column + line, so 48 is Maxi in player 1's first column.
  // A score of 0 marks the cell as struck.
  for (auto [i, score] : cells) w.partie.cases[i] = {score > 0 ? Etat::remplie : Etat::barree, static_cast<std::int8_t>(score), -1};
  w.partie.nb_carres = {3, 4};
  w.partie.nb_zoks = {1, 2};
  // Player 1's small columns: 63 (93 with the bonus), 40 and 12.
  for (auto [i, score] : {std::pair{39, 63}, {52, 40}, {65, 12}}) w.partie.cases[i] = {Etat::remplie, static_cast<std::int8_t>(score), -1};
  w.partie.totaux_montres[1] = true;

  struct Step {
    // Player 0's labels start at 0 and player 1's at 16.
    int label;
    std::string shown;  // "": the hint goes back to rest
  };
  // The steps share one window, so their order matters. 70 is 28 + 26 + 0 + 7 + 0 + 9, shown by
  // both the Maxi and Mini labels; 145 is 93 + 40 + 12. The last step shows "0", a real sum and
  // not a hidden hint.
  const Step steps[] = {
      {16 + 10, "70"}, {16 + 10, ""},  // a second click hides
      {16 + 11, "70"}, {16 + 14, ""},  // "T 2" hides
      {16 + 6, "145"}, {16 + 3, ""},   // a line label hides
      {16 + 12, "4"},  {16 + 13, "2"}, {12, "3"}, {13, "1"}, {10, "0"},
  };
  for (const Step& s : steps) {
    click_label(s.label);
    if (s.shown.empty()) {
      EXPECT_TRUE(hint_at_rest()) << "label " << s.label;
    } else {
      EXPECT_EQ(s.shown, w.vue_aides.cassh->caption) << "label " << s.label;
      EXPECT_TRUE(hint_over_label(s.label)) << "label " << s.label;
    }
  }
  // The grand total's label empties the hint and leaves it where it stands.
  click_label(16 + 15);
  EXPECT_EQ("", w.vue_aides.cassh->caption);
  EXPECT_TRUE(hint_over_label(10));
}

TEST_F(GameTotals, LastTenGames) {
  Feuille1& w = start();
  program().session.dernieres_parties = {512, 0, 480};
  program().session.pos_partie = 3;
  w.click(*w.cmd_liste_parties);
  EXPECT_TRUE(w.vue_aides.liste_parties->visible);
  EXPECT_EQ("480 xxx 512 xxx xxx xxx xxx xxx xxx xxx ", w.vue_aides.liste_parties->caption);
  w.click(*w.cmd_liste_parties);
  EXPECT_FALSE(w.vue_aides.liste_parties->visible);
  w.click(*w.cmd_liste_parties);
  w.click(*w.vue_aides.liste_parties);
  EXPECT_FALSE(w.vue_aides.liste_parties->visible);
  // The list was closed just before, so the next click would open it in a one-player game.
  w.partie.nb_joueurs = 2;
  w.click(*w.cmd_liste_parties);
  EXPECT_FALSE(w.vue_aides.liste_parties->visible);
}

}  // namespace
}  // namespace zok::testing

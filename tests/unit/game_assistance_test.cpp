// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/unit/game_fixture.h"

namespace zok::testing {
namespace {

class GameAssistance : public GameTest {
 protected:
  Feuille1& start_with_hint(int players = 1) {
    Feuille1& w = start(players);
    w.choose("M_Résultats");
    return w;
  }
  bool hint_over(int i) { return f().vue_aides.cassh->left == f().vue_feuille.cas[i]->left && f().vue_aides.cassh->top == f().vue_feuille.cas[i]->top; }
  bool hint_at_rest() { return f().vue_aides.cassh->left == 5220 && f().vue_aides.cassh->top == 5400 && f().vue_aides.cassh->caption.empty(); }
};

TEST_F(GameAssistance, TextsAfterEachRoll) {
  Feuille1& w = start();
  roll({1, 1, 1, 1, 2});
  EXPECT_EQ(" -11 Carré", w.vue_aides.aid[0]->caption);
  EXPECT_EQ("6", w.vue_aides.aid[1]->caption);
  roll({2, 3, 4, 5, 6});
  EXPECT_EQ("Suite", w.vue_aides.aid[0]->caption);
  EXPECT_EQ("20", w.vue_aides.aid[1]->caption);
}

// The hint covers the upper left of the hovered cell, or of the row label that shows a sum: a click
// there is a click on the cell or the label beneath, not lost on the hint.
TEST_F(GameAssistance, ClickOnTheHintReachesTheElementBeneath) {
  Feuille1& w = start_with_hint();
  roll({3, 3, 3, 2, 2});
  hover(28);
  ASSERT_TRUE(hint_over(28));
  w.click_at(w.vue_feuille.cas[28]->left + 30, w.vue_feuille.cas[28]->top + 30);
  EXPECT_EQ("9", cell(28));
  Element& t1 = *w.vue_feuille.etiquette1[6];
  w.click(t1);
  ASSERT_EQ(t1.left, w.vue_aides.cassh->left);
  w.click_at(t1.left + 30, t1.top + 30);
  EXPECT_TRUE(hint_at_rest());
}

TEST_F(GameAssistance, PossibleScoreUnderThePointer) {
  Feuille1& w = start_with_hint();
  w.partie.cases[35] = {Etat::remplie, 12, -1};  // the free column's Maxi
  roll({2, 3, 4, 5, 6});
  struct Case {
    int cell;
    const char* hint;
  };
  const Case cases[] = {{34, "30"}, {30, "5"}, {26, "0"}, {31, "6"}, {33, "0"}, {36, "0"}, {32, "0"}, {0, "0"}, {25, "0"}};
  for (const Case& c : cases) {
    hover(c.cell);
    EXPECT_EQ(c.hint, w.vue_aides.cassh->caption) << "cell " << c.cell;
    EXPECT_TRUE(hint_over(c.cell)) << "cell " << c.cell;
  }
}

TEST_F(GameAssistance, NoHint) {
  struct Case {
    const char* name;
    int cell, buttons;
    bool checked;
    int rolls;
  };
  const Case cases[] = {
      {"bloquee cell", 1, 0, true, 1},       {"other sheet", 65, 0, true, 1},
      {"left button held", 26, 1, true, 1},  {"option off", 26, 0, false, 1},
      {"before the first roll", 26, 0, true, 0},
  };
  for (const Case& c : cases) {
    Feuille1& w = start(2);
    w.assistance.resultats = c.checked;
    w.partie.lancers = 0;
    w.lancer_bouton->enabled = true;
    for (int r = 0; r < c.rolls; ++r) roll({1, 2, 3, 4, 6});
    hover(c.cell, c.buttons);
    EXPECT_EQ("", w.vue_aides.cassh->caption) << c.name;
    EXPECT_FALSE(hint_over(c.cell)) << c.name;
  }
}

TEST_F(GameAssistance, HintStaysUntilThePointerReachesAnotherCell) {
  Feuille1& w = start_with_hint();
  roll({2, 3, 4, 5, 6});
  hover(34);
  ASSERT_EQ("30", w.vue_aides.cassh->caption);
  hover(34, 2);  // a button other than the left one alone
  roll({1, 1, 1, 1, 1});
  hover(34);
  EXPECT_EQ("30", w.vue_aides.cassh->caption);
  hover(33);
  EXPECT_EQ("20", w.vue_aides.cassh->caption);
  hover(34);
  EXPECT_EQ("0", w.vue_aides.cassh->caption);
  click_cell(38);  // a cell click hides the hint
  EXPECT_TRUE(hint_at_rest());
}

TEST_F(GameAssistance, SheetPictureClosesThePopUps) {
  Feuille1& w = start_with_hint();
  w.choose("M_nom");  // the name boxes open before the first roll, which puts them away too
  w.click(*w.cmd_liste_parties);
  ASSERT_EQ(840, w.texte[0]->top);
  w.click(*w.dessin1);
  EXPECT_FALSE(w.vue_aides.liste_parties->visible);
  EXPECT_EQ(7000, w.texte[0]->top);
  EXPECT_EQ(7360, w.texte[1]->top);
  EXPECT_EQ(4380, w.texte[1]->left);
  roll({2, 3, 4, 5, 6});
  hover(34);
  w.click(*w.dessin1);
  EXPECT_TRUE(hint_at_rest());
}

}  // namespace
}  // namespace zok::testing

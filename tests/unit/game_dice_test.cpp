// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/unit/game_fixture.h"

namespace zok::testing {
namespace {

using Relance = std::array<int, 5>;
// The two greys a die's bar can take. They are written out here so that bars_for() does not borrow
// its expectation from the window it checks.
constexpr Color kept = rgb(224, 224, 224), to_roll = rgb(128, 128, 128);

class GameDice : public GameTest {
 protected:
  // Reads the colours actually on screen, through f(), so a test that updates a_relancer but not
  // the bars still fails.
  std::array<Color, 5> bars() {
    std::array<Color, 5> c;
    for (int k = 0; k < 5; ++k) c[k] = f().vue_des.indic[k]->back;
    return c;
  }
  // A non-zero mark means the die will be rolled: {0, 1, 0, 1, 1} gives kept, to_roll, kept,
  // to_roll, to_roll.
  std::array<Color, 5> bars_for(const Relance& r) {
    std::array<Color, 5> c;
    for (int k = 0; k < 5; ++k) c[k] = r[k] ? to_roll : kept;
    return c;
  }
};

TEST_F(GameDice, ThreeRollsOfATurn) {
  Feuille1& w = start();
  roll({3, 1, 4, 1, 5});
  EXPECT_EQ((Des{3, 1, 4, 1, 5}), w.partie.des);
  EXPECT_EQ(1, w.partie.lancers);
  EXPECT_EQ("Alice :  2° coup", w.msg->caption);
  EXPECT_EQ(1, platform.reseeds);
  for (const char* item : {"M_Nbj", "M_nom", "M_Couleurs", "M_Ouvrir"}) EXPECT_FALSE(w.menu(item).enabled) << item;

  // All five dice are marked after the first roll and a click flips one mark, so clicking dice 0
  // and 2 keeps them and leaves 1, 3 and 4 to roll.
  click_die(0);
  click_die(2);
  EXPECT_EQ((Relance{0, 1, 0, 1, 1}), w.partie.a_relancer);
  EXPECT_EQ(bars_for(w.partie.a_relancer), bars());
  // Three faces are enough because only the marked dice draw one. The tally goes from two 1s and
  // one each of 3, 4 and 5 to the same plus three 6s.
  roll({6, 6, 6});
  EXPECT_EQ((Des{3, 6, 4, 6, 6}), w.partie.des);
  EXPECT_EQ("Alice :  3° coup", w.msg->caption);
  // Kept dice are not counted again.
  EXPECT_EQ((std::array<int, 7>{0, 2, 0, 1, 1, 1, 3}), w.partie.compte_faces);

  // No die is clicked in between: the marks of the second roll carry over, so dice 1, 3 and 4 are
  // thrown again.
  roll({2, 2, 2});
  EXPECT_EQ((Des{3, 2, 4, 2, 2}), w.partie.des);
  EXPECT_EQ(3, w.partie.lancers);
  EXPECT_EQ("Alice : case ?", w.msg->caption);
  EXPECT_FALSE(w.lancer_bouton->enabled);
  roll({5, 5, 5, 5, 5});  // the button is disabled
  EXPECT_EQ(3, w.partie.lancers);
  // The earlier rolls used up their 5 + 3 + 3 faces, so the five left are those queued for the
  // refused click.
  EXPECT_EQ(5u, platform.dice.size());

  const Coup& coup = w.partie.coup;
  const int values[3][5] = {{3, 1, 4, 1, 5}, {3, 6, 4, 6, 6}, {3, 2, 4, 2, 2}};
  // Row r holds the marks roll r was thrown with, not those chosen after it; the first row is
  // therefore all ones.
  const int rolled[3][5] = {{1, 1, 1, 1, 1}, {0, 1, 0, 1, 1}, {0, 1, 0, 1, 1}};
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(values[r][k], coup.valeurs[r][k]) << "die " << k << " roll " << r;
      EXPECT_EQ(rolled[r][k], coup.relances[r][k]) << "die " << k << " roll " << r;
    }
}

TEST_F(GameDice, FirstRollOfATurnRollsEveryDie) {
  Feuille1& w = start();
  roll({2, 2, 2, 2, 2});
  // Were these marks obeyed, only die 0 would change and the dice would read {1, 2, 2, 2, 2}.
  w.partie.a_relancer = {1, 0, 0, 0, 0};
  // Resetting the count by hand plays no cell, so the tally is kept: five 2s from the first roll
  // and one from the next make 6.
  w.partie.lancers = 0;  // a new turn, whatever a_relancer holds
  roll({1, 2, 3, 4, 5});
  EXPECT_EQ((Des{1, 2, 3, 4, 5}), w.partie.des);
  EXPECT_EQ((std::array<int, 7>{0, 1, 6, 1, 1, 1, 0}), w.partie.compte_faces);
}

TEST_F(GameDice, RollWithEveryDieKeptIsRefused) {
  Feuille1& w = start();
  roll({1, 2, 3, 4, 5});
  w.click(*w.vue_des.rouge);
  roll({6, 6, 6, 6, 6});
  // Must stop the test on failure, since shown[0] is read next.
  ASSERT_EQ(1u, platform.shown.size());
  EXPECT_EQ((ScriptedPlatform::Shown{ScriptedPlatform::Shown::Type::Message, "Vous devez lancer au moins un dé.", "Zok"}),
            platform.shown[0]);
  EXPECT_EQ(1, w.partie.lancers);
  EXPECT_EQ((Des{1, 2, 3, 4, 5}), w.partie.des);
  EXPECT_EQ(5u, platform.dice.size());
  EXPECT_EQ("Alice :  2° coup", w.msg->caption);
}

TEST_F(GameDice, DiceChoiceOnlyBetweenFirstAndThirdRoll) {
  Feuille1& w = start();
  auto try_all = [&] {
    click_die(1);
    dblclick_die(2);
    w.click(*w.vue_des.rouge);
    w.click(*w.vue_des.inv_rv[0]);
  };
  try_all();
  EXPECT_EQ((Relance{1, 1, 1, 1, 1}), w.partie.a_relancer);
  EXPECT_EQ(bars_for(w.partie.a_relancer), bars());
  roll({1, 2, 3, 4, 5});
  roll({1, 2, 3, 4, 5});
  roll({1, 2, 3, 4, 5});
  try_all();
  EXPECT_EQ((Relance{1, 1, 1, 1, 1}), w.partie.a_relancer);
}

TEST_F(GameDice, KeepAllRollAllAndInvert) {
  Feuille1& w = start();
  roll({1, 2, 3, 4, 5});
  struct Step {
    Element* target;
    Relance after;
  };
  // The steps build on one another: each starts from the marks the previous one left, so their
  // order matters. Either invert square flips all five marks.
  const Step steps[] = {
      {w.vue_des.rouge, {0, 0, 0, 0, 0}}, {w.vue_des.interrupteur[2], {0, 0, 1, 0, 0}}, {w.vue_des.inv_rv[1], {1, 1, 0, 1, 1}},
      {w.vue_des.inv_rv[0], {0, 0, 1, 0, 0}}, {w.vue_des.vert, {1, 1, 1, 1, 1}},
  };
  for (const Step& s : steps) {
    w.click(*s.target);
    EXPECT_EQ(s.after, w.partie.a_relancer) << s.target->name;
    EXPECT_EQ(bars_for(s.after), bars()) << s.target->name;
  }
}

// The bars take the kept and to-roll colours, those the two invert squares show side by side.
TEST_F(GameDice, DieColoursAreThoseOfTheInvertSquares) {
  Feuille1& w = start();
  roll({1, 2, 3, 4, 5});
  click_die(3);
  EXPECT_EQ(w.vue_des.inv_rv[0]->back, w.vue_des.indic[3]->back);
  EXPECT_EQ(w.vue_des.inv_rv[1]->back, w.vue_des.indic[2]->back);
  // Without this check, the two equalities above would also hold if every square and bar had one
  // colour.
  EXPECT_NE(w.vue_des.inv_rv[0]->back, w.vue_des.inv_rv[1]->back);
  w.click(*w.vue_des.vert);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(w.vue_des.inv_rv[1]->back, w.vue_des.indic[k]->back);
}

TEST_F(GameDice, DoubleClickMovesEveryDieOfTheFace) {
  struct Case {
    const char* name;
    bool keep_all_first;
    int clicked_before;  // -1: none
    Relance after;
  };
  // The 4s are dice 0, 1 and 3. They all take the new state of the double-clicked die instead of
  // each flipping: in the second case die 1, already kept, stays kept while 0 and 3 join it.
  const Case cases[] = {
      {"kept 4 with two other kept 4s", true, -1, {1, 1, 0, 1, 0}},
      {"to-roll 4 with one 4 already kept", false, 1, {0, 0, 1, 0, 1}},
  };
  Feuille1& w = start();
  roll({4, 4, 2, 4, 5});
  for (const Case& c : cases) {
    // Sets all five marks, so a case does not depend on the one before.
    w.click(*(c.keep_all_first ? w.vue_des.rouge : w.vue_des.vert));
    if (c.clicked_before >= 0) click_die(c.clicked_before);
    dblclick_die(0);
    EXPECT_EQ(c.after, w.partie.a_relancer) << c.name;
    EXPECT_EQ(bars_for(c.after), bars()) << c.name;
  }
}

TEST_F(GameDice, PipsShowTheFaces) {
  Feuille1& w = start();
  // Indexed by face, with an empty entry 0. Each die owns seven consecutive shapes, so pip 3 of
  // die 2 is forme3[17].
  const std::vector<int> pips[7] = {{}, {6}, {2, 3}, {2, 3, 6}, {0, 2, 3, 5}, {0, 2, 3, 5, 6}, {0, 1, 2, 3, 4, 5}};
  auto shown = [&](int k) {
    std::vector<int> v;
    for (int n = 0; n < 7; ++n)
      if (w.vue_des.forme3[7 * k + n]->visible) v.push_back(n);
    return v;
  };
  roll({1, 2, 3, 4, 5});
  for (int k = 0; k < 5; ++k) EXPECT_EQ(pips[k + 1], shown(k)) << "face " << k + 1;
  roll({6, 6, 6, 6, 6});
  EXPECT_EQ(pips[6], shown(0));
  click_cell(31);  // "6" of the free column: the turn ends and the pips go
  for (int k = 0; k < 5; ++k) EXPECT_EQ(std::vector<int>{}, shown(k));
}

TEST_F(GameDice, RollPutsTheNameBoxesAway) {
  Feuille1& w = start();
  w.choose("M_nom");
  // Proves the boxes were brought in first; otherwise the positions checked after the roll could
  // be ones they had never left.
  ASSERT_EQ(840, w.texte[0]->top);
  roll({1, 2, 3, 4, 5});
  EXPECT_EQ(4380, w.texte[0]->left);
  EXPECT_EQ(7000, w.texte[0]->top);
  EXPECT_EQ(4380, w.texte[1]->left);
  EXPECT_EQ(7360, w.texte[1]->top);
}

// A replay puts the recorded dice in place before it rolls: nothing is drawn from the random
// source, counted or recorded, and the cascade stays empty, so "Carré" is not named.
TEST_F(GameDice, ReplayedRollUsesTheDiceInPlace) {
  for (const char* mode : {"2", "1"}) {
    Feuille1& w = start();
    w.joueurs.rejouer(1);
    w.choisir_mode(std::string(mode) == "1");
    // Decoys: a draw from the random source would put 6s in the dice and shorten this queue.
    platform.dice = {6, 6, 6, 6, 6};
    program().app.dispatch([&w] { w.montrer_lancer(rejouer_lancer(w.partie, {2, 2, 2, 2, 3})); });
    EXPECT_EQ((Des{2, 2, 2, 2, 3}), w.partie.des) << mode;
    EXPECT_EQ(5u, platform.dice.size()) << mode;
    EXPECT_EQ((std::array<int, 7>{}), w.partie.compte_faces) << mode;
    EXPECT_EQ(0, program().session.relecture.coups[0].valeurs[0][0]) << mode;
    EXPECT_EQ("", w.vue_aides.aid[0]->caption) << mode;
    EXPECT_EQ("11", w.vue_aides.aid[1]->caption) << mode;
    const bool shown = std::string(mode) == "1";
    // Shape 2 is a pip of die 0 that face 2 lights, so it tells whether the roll was drawn; only
    // mode "1" draws it.
    EXPECT_EQ(shown, w.vue_des.forme3[2]->visible) << mode;
    EXPECT_EQ(shown ? "Alice :  2° coup" : "Alice : 1° coup", w.msg->caption) << mode;
    // start() resets neither the players, the roll count nor the mode, so they are cleared here
    // before the next pass.
    w.joueurs = {};
    w.partie.lancers = 0;
    w.choisir_mode(false);
  }
}

}  // namespace
}  // namespace zok::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// Playing the main window from the keyboard: each key is the click it stands for, the cell frame
// moves over the current player's sheet, and the keys do nothing where the clicks do nothing.

#include <vector>

#include "tests/unit/game_fixture.h"

namespace zok::testing {
namespace {

class Keyboard : public GameTest {
 protected:
  void keys(std::initializer_list<const char*> names) {
    for (const char* k : names) f().key(k);
  }
  // Space with the dice it rolls.
  void roll_key(std::initializer_list<int> faces) {
    platform.dice.insert(platform.dice.end(), faces);
    f().key("Space");
  }
  // A new game of one player, as the menu starts it.
  void new_game() {
    f().choose("M_Nouvelle");
    start();
  }
  // The cell the frame stands on (the one whose centre is the frame's), -1 while it is hidden.
  int framed() {
    const Element& outer = f().at("cadre", 0);
    const Element& inner = f().at("cadre", 1);
    if (!outer.visible || !inner.visible) return -1;
    for (int i = 0; i < 78; ++i) {
      const Element& c = *f().vue_feuille.cas[i];
      if (2 * c.left + c.width == 2 * outer.left + outer.width && 2 * c.top + c.height == 2 * outer.top + outer.height)
        return i;
    }
    return -2;
  }
};

TEST_F(Keyboard, DiceKeysAreTheClicksOnTheDiceAndTheirSquares) {
  struct Case {
    std::vector<const char*> keys;
    std::array<int, 5> a_relancer;
  } cases[] = {
      {{"3"}, {1, 1, 0, 1, 1}},
      {{"3", "3"}, {1, 1, 1, 1, 1}},
      {{"1", "5"}, {0, 1, 1, 1, 0}},
      {{"G"}, {0, 0, 0, 0, 0}},
      {{"G", "R"}, {1, 1, 1, 1, 1}},
      {{"G", "2", "I"}, {1, 0, 1, 1, 1}},
      {{"6", "0", "X"}, {1, 1, 1, 1, 1}},  // no die, no square
  };
  start();
  for (const Case& c : cases) {
    new_game();
    keys({"R"});  // before the first roll the dice cannot be kept: ignored
    roll_key({1, 2, 3, 4, 5});
    for (const char* k : c.keys) f().key(k);
    EXPECT_EQ(c.a_relancer, f().partie.a_relancer) << c.keys.front();
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(c.a_relancer[k] == 0 ? rgb(224, 224, 224) : rgb(128, 128, 128), f().vue_des.indic[k]->back) << k;
  }
}

TEST_F(Keyboard, SpaceRollsAsTheButtonDoesAndOnlyWhenItIsEnabled) {
  Feuille1& w = start();
  roll_key({1, 2, 3, 4, 5});
  keys({"G"});
  f().key("Space");
  EXPECT_EQ(1, w.partie.lancers);  // every die kept: the button's message
  EXPECT_EQ("Vous devez lancer au moins un dé.", platform.shown.back().text);
  keys({"R"});
  roll_key({6, 6, 6, 6, 6});
  roll_key({5, 5, 5, 5, 5});
  EXPECT_EQ("Alice : case ?", w.msg->caption);
  f().key("Space");
  EXPECT_EQ(3, w.partie.lancers);
  EXPECT_EQ((std::array<int, 5>{5, 5, 5, 5, 5}), w.partie.des);

  new_game();
  f().lancer_bouton->enabled = false;  // as while the saved games are listed
  roll_key({1, 2, 3, 4, 5});
  EXPECT_EQ(0, f().partie.lancers);
}

TEST_F(Keyboard, ArrowsMoveTheFrameOverTheSheetAndStopAtItsEdges) {
  struct Case {
    std::vector<const char*> keys;
    int cell;
  } cases[] = {
      {{"Up"}, 0},
      {{"Left"}, 0},
      {{"Down"}, 1},
      {{"Down", "Down", "Down", "Down", "Down", "Down"}, 6},  // over the "T 1" row: "-11"
      {{"Right"}, 13},
      {{"Right", "Right", "Right"}, 26},
      {{"Right", "Down", "Down", "Left"}, 2},
  };
  start();
  for (const Case& c : cases) {
    new_game();
    for (const char* k : c.keys) f().key(k);
    EXPECT_EQ(c.cell, framed()) << c.keys.size() << " keys from " << c.keys.front();
  }
  new_game();
  for (int k = 0; k < 15; ++k) keys({"Down", "Right"});
  EXPECT_EQ(38, framed());  // the bottom of the free column
}

TEST_F(Keyboard, FrameShowsFromTheFirstKeyAndLeavesTheCellsAsTheyAre) {
  Feuille1& w = start();
  EXPECT_EQ(-1, framed());
  std::vector<std::pair<std::string, Color>> cells;
  for (Element* c : w.vue_feuille.cas) cells.emplace_back(c->caption, c->back);
  keys({"Right", "Right", "Down", "Down", "Down", "Down", "Down"});
  EXPECT_EQ(31, framed());
  for (int i = 0; i < 78; ++i) {
    EXPECT_EQ(cells[i].first, w.vue_feuille.cas[i]->caption) << i;
    EXPECT_EQ(cells[i].second, w.vue_feuille.cas[i]->back) << i;
  }
  // The frame takes no click: the mouse still uses the cell inside it.
  roll({1, 1, 1, 2, 2});
  click_cell(31);
  EXPECT_EQ("", cell(31));  // "6" struck, with a full on the dice
  EXPECT_EQ(palette(6), back(31));
  EXPECT_EQ(31, framed());
}

TEST_F(Keyboard, EnterUsesTheFramedCellAndAgainTakesTheMoveBack) {
  Feuille1& w = start();
  keys({"Enter"});  // before a roll: nothing
  EXPECT_EQ(" ", cell(0));
  roll_key({1, 1, 1, 1, 2});
  keys({"Down", "Enter"});  // line 1 is not open yet
  EXPECT_EQ("", cell(1));
  keys({"Up", "Enter"});
  EXPECT_EQ("4", cell(0));
  EXPECT_EQ(" ", cell(1));
  keys({"Enter"});
  EXPECT_EQ(" ", cell(0));
  EXPECT_EQ("Alice :  2° coup", w.msg->caption);
  keys({"Enter"});
  EXPECT_EQ("4", cell(0));
  EXPECT_EQ(0, framed());
  EXPECT_EQ("Alice : 1° coup", w.msg->caption);
}

TEST_F(Keyboard, TwoPlayersEachKeepTheirFrameAndEnterAgainTakesTheMoveBack) {
  Feuille1& w = start(2);
  keys({"Right", "Right"});
  roll_key({1, 1, 3, 3, 3});
  keys({"Enter"});
  EXPECT_EQ("2", cell(26));
  EXPECT_EQ(1, w.partie.joueur);
  EXPECT_EQ(26, framed());  // stays on the move's cell until the next event
  keys({"Enter"});
  EXPECT_EQ(" ", cell(26));
  EXPECT_EQ(0, w.partie.joueur);
  keys({"Enter"});
  EXPECT_EQ("2", cell(26));
  keys({"Down"});  // back on the sheet of the player to move, where his frame was left
  EXPECT_EQ(39, framed());
  keys({"Down"});
  EXPECT_EQ(40, framed());
  keys({"Up"});
  roll_key({1, 1, 4, 5, 6});
  keys({"Enter"});
  EXPECT_EQ("2", cell(39));
  EXPECT_EQ(39, framed());
  roll({1, 2, 3, 4, 5});  // any other event ends the chance to take the move back by Enter
  EXPECT_EQ(26, framed());
}

// The frame follows the mouse: Enter acts on the cell the player last used or pointed at, not on the
// one the keys left the frame on.
TEST_F(Keyboard, TheFrameFollowsTheCellTheMouseUsedOrPointedAt) {
  start();
  keys({"Down"});
  hover(20);
  EXPECT_EQ(20, framed());
  roll_key({1, 1, 1, 1, 2});
  click_cell(33);
  EXPECT_EQ("", cell(33));  // "Full" struck
  EXPECT_EQ(33, framed());
  keys({"Enter"});
  EXPECT_EQ(" ", cell(33));  // Enter on the cell just used takes the move back
}

// Against the computer the frame stays on the player's sheet, during the computer's turn too, and
// the mouse over the computer's sheet does not take it there.
TEST_F(Keyboard, AgainstTheComputerTheFrameStaysOnThePlayersSheet) {
  Feuille1& w = start();
  w.choose("M_Débutant");
  w.choose("M_Ordinateur");
  roll_key({1, 1, 1, 1, 2});
  keys({"Enter"});
  EXPECT_EQ("4", cell(0));
  ASSERT_TRUE(w.minuterie_ordinateur->enabled);
  platform.dice.insert(platform.dice.end(), 15, 6);
  w.tick(*w.minuterie_ordinateur);
  EXPECT_EQ(0, framed());
  hover(45);
  EXPECT_EQ(0, framed());
  hover(5);
  EXPECT_EQ(5, framed());
  for (int k = 0; k < 20 && w.minuterie_ordinateur->enabled; ++k) w.tick(*w.minuterie_ordinateur);
  EXPECT_EQ(0, w.partie.joueur);
  EXPECT_EQ(5, framed());
}

TEST_F(Keyboard, KeysAreIgnoredDuringAReplayAndAfterTheGame) {
  Feuille1& w = start();
  keys({"Down"});
  w.joueurs.rejouer(1);
  keys({"Down"});
  roll_key({1, 2, 3, 4, 5});
  EXPECT_EQ(0, w.partie.lancers);
  EXPECT_EQ(-1, framed());
  w.joueurs = {};
  keys({"Right"});
  EXPECT_EQ(14, framed());

  w.partie.nb_remplies = 39;
  keys({"Left"});
  EXPECT_EQ(-1, framed());
  roll_key({1, 2, 3, 4, 5});
  EXPECT_EQ(0, w.partie.lancers);
}

TEST_F(Keyboard, TabMovesBetweenTheNameBoxesWhenTheyAreShown) {
  Feuille1& w = start();
  EXPECT_FALSE(w.key("Tab"));
  EXPECT_EQ(nullptr, w.keyboard_focus());
  // With a screen reader, Nom(s).. gives the keyboard to the first box, so that the letters typed
  // go to the names, and each box reached is told.
  platform.reader = true;
  w.choose("M_nom");
  EXPECT_EQ(w.texte[0], w.keyboard_focus());
  EXPECT_EQ(w.news(), "Nom du joueur 1 : Alice. Tab : Nom du joueur 2.");
  std::vector<Element*> visited;
  for (const char* k : {"Tab", "Tab", "Tab", "Backtab"}) {
    w.key(k);
    visited.push_back(w.keyboard_focus());
  }
  EXPECT_EQ((std::vector<Element*>{w.texte[1], w.texte[0], w.texte[1], w.texte[0]}), visited);
  EXPECT_EQ(w.news(), "Nom du joueur 1 : Alice");
  w.click(*w.dessin1);  // the boxes are put away
  EXPECT_EQ(nullptr, w.keyboard_focus());
}

TEST_F(Keyboard, HelpMenuListsTheKeys) {
  Feuille1& w = start();
  w.choose("M_Clavier");
  ASSERT_EQ(1u, platform.shown.size());
  EXPECT_EQ(ScriptedPlatform::Shown::Type::Message, platform.shown[0].type);
  EXPECT_EQ("Zok", platform.shown[0].title);
  for (const char* k : {"Espace", "1 à 5", "G :", "R :", "I :", "Flèches", "Entrée", "Tab", "F10 :"})
    EXPECT_NE(std::string::npos, platform.shown[0].text.find(k)) << k;
  // Every shortcut of the menus is listed too, under its French name, so that none is forgotten.
  std::vector<const MenuItem*> items{&w.menu_bar()};
  int shortcuts = 0;
  while (!items.empty()) {
    const MenuItem* m = items.back();
    items.pop_back();
    for (const auto& sub : m->items) items.push_back(sub.get());
    if (m->shortcut.empty()) continue;
    ++shortcuts;
    const std::string key = m->shortcut == "Alt+Backspace" ? "Alt+Retour arrière" : m->shortcut;
    EXPECT_NE(std::string::npos, platform.shown[0].text.find("\n" + key + " : ")) << m->name;
  }
  EXPECT_GE(shortcuts, 10);
}

}  // namespace
}  // namespace zok::testing

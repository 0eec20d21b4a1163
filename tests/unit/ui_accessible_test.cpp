// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader reads of the main window: the dice as check boxes named with their faces, each
// column of the sheet as a table of cells named with their line, column and state, the totals, the
// texts, the keyboard frame as the focused cell, and the cell and score a question is about.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/unit/strategy_fixture.h"

namespace zok::testing {
namespace {

class ScreenReaderTest : public StrategyTest {
 protected:
  // An element by a short key: "dé 1".."dé 5", "cas 33", "tot 5", "total 0", "lancer", "msg", "aid 1".
  Element& el(const std::string& key) {
    Feuille1& w = f();
    const auto space = key.find(' ');
    const std::string kind = key.substr(0, space);
    const int n = space == std::string::npos ? 0 : std::stoi(key.substr(space + 1));
    if (kind == "dé") return *w.vue_des.interrupteur[n - 1];
    if (kind == "cas") return *w.vue_feuille.cas[n];
    if (kind == "tot") return *w.vue_feuille.tot[n];
    if (kind == "total") return *w.vue_feuille.total[n];
    if (kind == "aid") return *w.vue_aides.aid[n];
    if (kind == "lancer") return *w.lancer_bouton;
    if (kind == "msg") return *w.msg;
    ADD_FAILURE() << "no element " << key;
    return *w.msg;
  }
  void keys(std::initializer_list<const char*> names) {
    for (const char* k : names) f().key(k);
  }
};

struct Attendu {
  std::string element, name;
  bool checked = false;
};

struct Pas {
  const char* quoi;
  std::function<void()> action;
  std::vector<Attendu> attendus;
  const char* focus;  // the element a screen reader has in focus, null for none
};

// One turn played through every way a player acts: each step checks what is spoken afterwards.
TEST_F(ScreenReaderTest, TheMainWindowSaysWhatItShows) {
  start();
  const Pas pas[] = {
      {"start", [] {},
       {{"dé 1", "Dé 1"},
        {"dé 5", "Dé 5"},
        {"lancer", "Lancer les dés, lancer 1 sur 3"},
        {"cas 0", "1, colonne descendante : libre"},
        {"cas 1", "2, colonne descendante : pas encore jouable"},
        {"cas 25", "Zok, colonne montante : libre"},
        {"cas 33", "Full, colonne libre : libre"},
        {"tot 2", "T 1, colonne libre"},
        {"total 0", "TOTAL"}},
       nullptr},
      {"roll", [this] { roll({3, 3, 3, 2, 2}); },
       {{"dé 1", "Dé 1 : 3"},
        {"dé 4", "Dé 4 : 2"},
        {"lancer", "Lancer les dés, lancer 2 sur 3"},
        {"msg", "Alice :  2° coup"},
        {"aid 1", "13"}},
       nullptr},
      {"keep", [this] { click_die(0); },
       {{"dé 1", "Dé 1 : 3", true}, {"dé 2", "Dé 2 : 3", false}},
       nullptr},
      {"frame moved right", [this] { keys({"Right", "Right"}); },
       {{"dé 1", "Dé 1 : 3", true}},
       "cas 26"},
      {"frame moved down", [this] { keys({"Down", "Down", "Down", "Down", "Down", "Down", "Down"}); },
       {},
       "cas 33"},
      {"fill", [this] { keys({"Enter"}); },
       {{"cas 33", "Full, colonne libre : 20"},
        {"tot 2", "T 1, colonne libre : 0"},
        {"tot 5", "T 2, colonne libre : 20"},
        {"total 0", "TOTAL : 20"},
        {"dé 1", "Dé 1", false},
        {"lancer", "Lancer les dés, lancer 1 sur 3"},
        {"msg", "Alice : 1° coup"}},
       "cas 33"},
      {"take back", [this] { keys({"Enter"}); },
       {{"cas 33", "Full, colonne libre : libre"},
        {"dé 1", "Dé 1 : 3", true},
        {"dé 5", "Dé 5 : 2", false},
        {"lancer", "Lancer les dés, lancer 2 sur 3"}},
       "cas 33"},
      {"strike", [this] {
         roll({1, 4, 5, 6});
         click_cell(25);
       },
       {{"cas 25", "Zok, colonne montante : barrée"},
        {"cas 24", "Carré, colonne montante : libre"},
        {"tot 4", "T 2, colonne montante : 0"},
        {"total 0", "TOTAL : 0"}},
       "cas 25"},  // the frame follows the mouse
  };
  for (const Pas& p : pas) {
    p.action();
    for (const Attendu& a : p.attendus) {
      EXPECT_EQ(a.name, el(a.element).accessible.name) << p.quoi << ", " << a.element;
      EXPECT_EQ(a.checked, el(a.element).accessible.checked) << p.quoi << ", " << a.element;
    }
    EXPECT_EQ(p.focus ? &el(p.focus) : nullptr, f().accessible_focus()) << p.quoi;
  }
}

TEST_F(ScreenReaderTest, ElementsHaveTheirRolesAndPlaces) {
  Feuille1& w = start();
  f().click(*w.dessin1);  // any event names what is shown
  // A table per column, so that moving the frame up or down reads one cell, not a row.
  ASSERT_EQ(3u, w.tables.size());
  const std::vector<std::string> lignes{"1", "2", "3", "4", "5", "6", "-11", "Full",
                                        "Suite", "Maxi", "Mini", "Carré", "Zok", "T 1", "T 2"};
  const char* const colonnes[] = {"colonne descendante", "colonne montante", "colonne libre"};
  for (int t = 0; t < 3; ++t) {
    EXPECT_EQ(colonnes[t], w.tables[t].name);
    EXPECT_EQ(std::vector<std::string>{colonnes[t]}, w.tables[t].columns);
    std::vector<std::string> rangees = lignes;
    if (t == 0) rangees.push_back("TOTAL");
    EXPECT_EQ(rangees, w.tables[t].rows) << t;
  }
  const struct {
    Element* e;
    Role role;
    int table, row, column;
  } cas[] = {
      {w.vue_feuille.cas[33], Role::Cell, 2, 7, 0},
      {w.vue_feuille.cas[13], Role::Cell, 1, 0, 0},
      {w.vue_feuille.tot[1], Role::Cell, 1, 13, 0},
      {w.vue_feuille.tot[5], Role::Cell, 2, 14, 0},
      {w.vue_feuille.total[0], Role::Cell, 0, 15, 0},
      {w.vue_feuille.cas[40], Role::None, 3, 1, 0},
      {w.vue_des.interrupteur[2], Role::CheckBox, -1, -1, -1},
      {w.lancer_bouton, Role::Button, -1, -1, -1},
      {w.msg, Role::StatusBar, -1, -1, -1},
      {w.vue_aides.aid[1], Role::StaticText, -1, -1, -1},
      {w.texte[1], Role::EditableText, -1, -1, -1},
      {w.vue_des.forme1[0], Role::None, -1, -1, -1},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.role, c.e->accessible.role) << c.e->name << c.e->index;
    EXPECT_EQ(c.table, c.e->accessible.table) << c.e->name << c.e->index;
    EXPECT_EQ(c.row, c.e->accessible.row) << c.e->name << c.e->index;
    EXPECT_EQ(c.column, c.e->accessible.column) << c.e->name << c.e->index;
  }
  EXPECT_EQ("Nom du joueur 2", w.texte[1]->accessible.name);
  EXPECT_EQ("Les dix dernières parties", w.cmd_liste_parties->accessible.name);
}

// Two players: the columns' tables carry the players' names, and a new name names every cell again.
TEST_F(ScreenReaderTest, TwoPlayersColumnsCarryTheirNames) {
  Feuille1& w = start();
  w.choose("M_Deux");
  ASSERT_EQ(6u, w.tables.size());
  EXPECT_EQ("colonne montante de Bruno", w.tables[4].name);
  EXPECT_EQ(std::vector<std::string>{"colonne montante de Bruno"}, w.tables[4].columns);
  EXPECT_EQ("TOTAL", w.tables[3].rows.back());
  EXPECT_EQ(Role::Cell, w.vue_feuille.cas[40]->accessible.role);
  EXPECT_EQ("2, colonne descendante de Bruno : pas encore jouable", w.vue_feuille.cas[40]->accessible.name);
  EXPECT_EQ("TOTAL de Alice", w.vue_feuille.total[0]->accessible.name);
  w.choose("M_nom");
  w.type(*w.texte[1], "Basile");
  EXPECT_EQ("Zok, colonne montante de Basile : libre", w.vue_feuille.cas[64]->accessible.name);
  EXPECT_EQ("colonne montante de Basile", w.tables[4].name);
  EXPECT_EQ("T 2, colonne montante de Basile", w.vue_feuille.tot[10]->accessible.name);
  w.choose("M_Un");
  EXPECT_EQ(3u, w.tables.size());
  EXPECT_EQ(Role::None, w.vue_feuille.cas[40]->accessible.role);
  EXPECT_EQ(Role::None, w.vue_feuille.jou[1]->accessible.role);
  EXPECT_EQ("Full, colonne libre : libre", w.vue_feuille.cas[33]->accessible.name);
}

// A finished game: the button says no roll is left, the frame holds no focus, the total is told.
TEST_F(ScreenReaderTest, AFinishedGameIsToldSo) {
  Feuille1& w = start();
  keys({"Down"});
  ASSERT_EQ(w.vue_feuille.cas[1], w.accessible_focus());
  // The columns in an order they allow: the descending one down, the ascending one up, the free one.
  for (int c = 0; c < 3; ++c)
    for (int l = 0; l < 13; ++l) {
      roll({1, 1, 1, 1, 1});
      click_cell(13 * c + (c == 1 ? 12 - l : l));
    }
  ASSERT_TRUE(w.partie_finie());
  EXPECT_EQ("Lancer les dés, plus de lancer", w.lancer_bouton->accessible.name);
  EXPECT_EQ(nullptr, w.accessible_focus());
  EXPECT_EQ("TOTAL : " + w.vue_feuille.total[0]->caption, w.vue_feuille.total[0]->accessible.name);
  EXPECT_EQ("Zok, colonne libre : 50", w.vue_feuille.cas[38]->accessible.name);
}

// "Résultats éventuels": each cell the player may use now tells its score, and only while rolls
// show; the other cells tell nothing.
TEST_F(ScreenReaderTest, PossibleScoresInTheDescriptions) {
  Feuille1& w = start();
  roll({3, 3, 3, 2, 2});
  EXPECT_EQ("", w.vue_feuille.cas[33]->accessible.description);
  w.choose("M_Résultats");
  const struct {
    int cell;
    const char* description;
  } cas[] = {{33, "20"}, {0, "0"}, {2, ""}, {25, "0"}, {28, "9"}, {1, ""}};
  for (const auto& c : cas) EXPECT_EQ(c.description, w.vue_feuille.cas[c.cell]->accessible.description) << c.cell;
  click_cell(33);  // no roll shows: no score to tell
  EXPECT_EQ("", w.vue_feuille.cas[28]->accessible.description);
  roll({1, 1, 1, 1, 1});
  EXPECT_EQ("5", w.vue_feuille.cas[26]->accessible.description);
  w.choose("M_Résultats");
  EXPECT_EQ("", w.vue_feuille.cas[26]->accessible.description);
}

// The computer's move is read like the player's: its cell, its dice and the line telling its roll.
TEST_F(ScreenReaderTest, TheComputersMoveIsSpoken) {
  Feuille1& w = start();
  w.choose("M_Débutant");
  w.press_shortcut("F8");
  roll({2, 2, 2, 2, 2});
  click_cell(38);
  EXPECT_EQ("Ordinateur : 1° coup", w.msg->accessible.name);
  EXPECT_EQ("à jouer", w.vue_feuille.jou[1]->accessible.description);
  platform.dice.assign({6, 6, 6, 6, 6});
  w.tick(*w.minuterie_ordinateur);  // its roll
  EXPECT_EQ("Dé 3 : 6", w.vue_des.interrupteur[2]->accessible.name);
  EXPECT_EQ("Lancer les dés, lancer 2 sur 3", w.lancer_bouton->accessible.name);
  EXPECT_FALSE(w.lancer_bouton->enabled);
  for (int k = 0; k < 20 && w.minuterie_ordinateur->enabled; ++k) w.tick(*w.minuterie_ordinateur);
  int zoks = 0;
  for (int i = 39; i < 78; ++i) zoks += w.vue_feuille.cas[i]->accessible.name.ends_with(" de Ordinateur : 50");
  EXPECT_EQ(1, zoks);
  EXPECT_EQ("TOTAL de Ordinateur : 50", w.vue_feuille.total[1]->accessible.name);
  EXPECT_EQ("à jouer", w.vue_feuille.jou[0]->accessible.description);
}

// The coach's lines are read as shown, and the frame of the cell it would use names that cell.
TEST_F(ScreenReaderTest, TheCoachIsSpoken) {
  Feuille1& w = start_with_tables(true);
  w.press_shortcut("F9");
  roll({2, 2, 2, 2, 2});
  ASSERT_TRUE(w.vue_conseils.marque_case->visible);
  int marquee = -1;
  for (int i = 0; i < 39; ++i)
    if (w.vue_feuille.cas[i]->left == w.vue_conseils.marque_case->left && w.vue_feuille.cas[i]->top == w.vue_conseils.marque_case->top) marquee = i;
  ASSERT_NE(-1, marquee);
  EXPECT_EQ("Conseil : " + w.nom_case(marquee), w.vue_conseils.marque_case->accessible.name);
  EXPECT_EQ(Role::Graphic, w.vue_conseils.marque_case->accessible.role);
  EXPECT_EQ(w.vue_conseils.conseil[0]->caption, w.vue_conseils.conseil[0]->accessible.name);
  EXPECT_TRUE(w.vue_conseils.conseil[0]->accessible.name.starts_with("Espérance : ")) << w.vue_conseils.conseil[0]->accessible.name;
  click_cell(marquee);
  EXPECT_EQ("Meilleur choix", w.vue_conseils.conseil[1]->accessible.name);
}

}  // namespace
}  // namespace zok::testing

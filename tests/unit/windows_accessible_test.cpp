// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader reads of the windows around the game: each one opened by its command, a few of
// its elements checked for their role and their name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/fixture.h"
#include "windows/feuille0/feuille0.h"
#include "windows/feuille2/feuille2.h"
#include "windows/feuille3/feuille3.h"
#include "windows/feuille4/feuille4.h"
#include "windows/feuille5/feuille5.h"
#include "windows/feuille6/feuille6.h"
#include "windows/feuille7/feuille7.h"

namespace zok {
namespace {

// Opens each window and compares the role, name and description held in its elements' accessible
// data with literal texts. EachWindow takes one Fenetre at a time: its open function brings the
// window up and returns the form, then each Lu is looked up by element name and index. The open
// functions are not members of the fixture, so it offers them public ways to the program, the main
// window and its menu. Two further tests cover the table structure of the statistics and a record
// window filled by hand.
class ScreenReaderWindowsTest : public testing::ProgramTest {
 public:
  Program& prog() { return program(); }
  Feuille1& jeu() { return main_window(); }
  // Runs a menu command of the main window.
  void command(const char* item) { main_window().choose(item); }
};

// One expected reading. The index is -1 for an element that has no number. The description is
// compared even when left out here, so omitting it asserts that the element has none.
struct Lu {
  const char* element;
  int index;
  Role role;
  std::string name, description = {};
};

// open is a plain function pointer, so its lambdas can capture nothing and receive the running
// test as their argument.
struct Fenetre {
  const char* window;
  Form& (*open)(ScreenReaderWindowsTest&);
  std::vector<Lu> read;
  // GoogleTest finds this by name and prints the window's name in its messages instead of the raw
  // bytes of the struct.
  friend void PrintTo(const Fenetre& f, std::ostream* os) { *os << f.window; }
};

// WithParamInterface adds the parameter to a fixture that already derives from a test class;
// TestWithParam would bring in a second test base.
class EachWindow : public ScreenReaderWindowsTest, public ::testing::WithParamInterface<Fenetre> {};

TEST_P(EachWindow, NamesItsTextsAndFigures) {
  const Fenetre& w = GetParam();
  Form& form = w.open(*this);
  // Ends the test if the command did not open the window, before its elements are read.
  ASSERT_TRUE(form.loaded());
  for (const Lu& l : w.read) {
    const Accessible& a = form.at(l.element, l.index).accessible;
    EXPECT_EQ(l.role, a.role) << l.element << " " << l.index;
    EXPECT_EQ(l.name, a.name) << l.element << " " << l.index;
    EXPECT_EQ(l.description, a.description) << l.element << " " << l.index;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EachWindow,
    ::testing::Values(
      Fenetre{"splash",
       [](ScreenReaderWindowsTest& test) -> Form& {
         // The splash window comes from starting the program, not from a menu command.
         test.prog().start();
         return test.prog().feuille0();
       },
       {{"Rapidité", -1, Role::None, "Rapidité"},
        {"jouer", -1, Role::Button, "Jouer", "Entrée pour jouer ; Tab puis Espace pour la démonstration"},
        {"présentation", -1, Role::Button, "Démo"},
        {"Etiquette1", -1, Role::StaticText, "ZOK"}}},
      Fenetre{"best scores",
       [](ScreenReaderWindowsTest& test) -> Form& {
         // Spoken ranks count from 1: index 0 is read as 1 and index 2 as 3. Et4 must have no role
         // and no name, which makes lecture() pass over it.
         test.command("M_Score");
         return test.prog().feuille3();
       },
       {{"Et1", 0, Role::StaticText, "Meilleures parties 1 : X, 775"},
        {"Et4", 2, Role::None, ""},
        {"Et5", 2, Role::StaticText, "Meilleures petite colonne 3 : X, 100"},
        {"ok3", -1, Role::Button, "OK"}}},
      Fenetre{"statistics",
       [](ScreenReaderWindowsTest& test) -> Form& {
         // Each figure's name carries its row and column labels, so it makes sense when read
         // alone. No game has been recorded, hence the zeros.
         test.command("M_Stat");
         return test.prog().feuille4();
       },
       {{"etim", 0, Role::Cell, "1, nombre par case : 0"},
        {"etim", 7, Role::Cell, "Full, nombre par partie : 0"},
        {"etim", 9, Role::Cell, "Maxi, score par case : 0"},
        {"etis", 12, Role::Cell, "Zok, contribution au score : 0"},
        {"colm", -1, Role::Cell, "+30, nombre par partie : 0"},
        {"etitm", -1, Role::StaticText, "Moyenne : 0"},
        {"nbpartie", -1, Role::StaticText, "Moyenne sur 0 parties"},
        {"pourcent", 5, Role::StaticText, " 6 : 0 %"}}},
      Fenetre{"distribution",
       [](ScreenReaderWindowsTest& test) -> Form& {
         // The count belongs to the name and the percentage to the description, so the two are
         // checked apart.
         test.command("M_Répartition");
         return test.prog().feuille7();
       },
       {{"tranche", 0, Role::StaticText, "<= 449 : 0", "0 %"},
        {"tranche", 9, Role::StaticText, " => 850 : 0", "0 %"},
        {"Etiquette1", 1, Role::StaticText, " 0 parties"}}},
      Fenetre{"rules",
       [](ScreenReaderWindowsTest& test) -> Form& {
         // Cells 3 and 4 show no text, so the name has to say what the background tells the eye.
         // For the totals, index 4 is past the first three, hence "T 2", and 4 % 3 = 1 picks the
         // middle column.
         test.command("M_Règle");
         return test.prog().feuille5();
       },
       {{"commentaire", 1, Role::StaticText, "Cases invalides dans cette configuration."},
        {"cas", 2, Role::StaticText, "3, colonne descendante : 9"},
        {"cas", 3, Role::StaticText, "4, colonne descendante : barrée"},
        {"cas", 4, Role::StaticText, "5, colonne descendante : pas encore jouable"},
        {"cas", 26, Role::StaticText, "1, colonne libre : libre"},
        {"tot", 4, Role::StaticText, "T 2, colonne montante : 111"},
        {"total", 0, Role::StaticText, "TOTAL : 249"}}},
      Fenetre{"print",
       [](ScreenReaderWindowsTest& test) -> Form& {
         Feuille1& f = test.jeu();
         // One filled cell worth 3 and one struck cell are enough: the column total and the grand
         // total must both read 3. The struck cell is read without any state, its name ending at
         // the column.
         f.partie.cases[0] = {Etat::remplie, 3, -1};
         f.partie.cases[5] = {Etat::barree, 0, 8};
         f.partie.totaux_montres[0] = true;
         f.vue_feuille.montrer(f.partie);
         f.choose("M_Ip1");
         return test.prog().feuille6();
       },
       {{"cas", 0, Role::StaticText, "1, colonne descendante : 3"},
        {"cas", 5, Role::StaticText, "6, colonne descendante"},
        {"tot", 0, Role::StaticText, "T 1, colonne descendante : 3"},
        {"total", 0, Role::StaticText, "TOTAL : 3"}}}),
    [](const auto& cas) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "best scores"
      // becomes "best_scores".
      std::string name = cas.param.window;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST_F(ScreenReaderWindowsTest, StatisticsAreATableOfLinesAndFigures) {
  command("M_Stat");
  const Form& f = program().feuille4();
  ASSERT_EQ(1u, f.tables.size());
  // Rows 0 to 12 are the lines of the sheet, and row 13 is the extra "+30".
  EXPECT_EQ(14u, f.tables[0].rows.size());
  EXPECT_EQ("+30", f.tables[0].rows[13]);
  EXPECT_EQ((std::vector<std::string>{"nombre", "contribution au score"}), f.tables[0].columns);
  const Accessible& zok = program().feuille4().at("etis", 12).accessible;
  // Row and column count from 0: "etis" 12 is the thirteenth row, under the second heading,
  // "contribution au score".
  EXPECT_EQ(12, zok.row);
  EXPECT_EQ(1, zok.column);
  EXPECT_EQ(0, zok.table);
}

// The record window tells each record it shows: who holds it, at which rank, with which score.
TEST_F(ScreenReaderWindowsTest, RecordEntryTellsEachRecord) {
  main_window();
  Program& p = program();
  // Every rank starts at 10, so the single 2 set below is the one that stands out.
  for (auto& joueur : p.session.records.rang_joueur)
    for (int& r : joueur) r = 10;
  p.session.records.nb_joueurs = 1;
  // Ranks count from 1 but the tables from 0: rank 2 finds its name and score in row 1.
  p.session.records.rang_joueur[0][0] = 2;
  p.session.records.tab_noms[1][0] = texte16("Anne");
  p.session.records.tab_valeurs[1][0] = 760;
  p.app.dispatch([&p] { p.app.focus(p.feuille2()); });
  Feuille2& f = p.feuille2();
  ASSERT_TRUE(f.loaded());
  EXPECT_EQ("Anne", f.at("nom").accessible.name);
  // Compared with the caption instead of a literal, so the wording of the rank may change as long
  // as it is spoken as shown.
  EXPECT_EQ(f.at("rang").caption, f.at("rang").accessible.name);
  EXPECT_EQ("760", f.at("score").accessible.name);
  EXPECT_EQ(Role::StaticText, f.at("score").accessible.role);
  EXPECT_EQ("OK", f.at("ok2").accessible.name);
}

}  // namespace
}  // namespace zok

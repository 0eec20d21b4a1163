// SPDX-License-Identifier: GPL-3.0-or-later
// The news of the main window, the sentence a screen reader speaks after each event: a roll's faces
// with those kept, a die kept or released, the cell used with its score and totals, why a click was
// refused, the next player and the end of the game.

#include <regex>

#include "tests/unit/game_fixture.h"
#include "tests/unit/strategy_fixture.h"
#include "windows/feuille4/feuille4.h"
#include "windows/feuille7/feuille7.h"

namespace zok::testing {
namespace {

class News : public GameTest {
 protected:
  std::string news() { return f().news(); }
};

TEST_F(News, EachStepOfATurnIsTold) {
  start();
  f().key("1");
  EXPECT_EQ(news(), "Lancez d'abord les dés.");
  click_cell(5);
  EXPECT_EQ(news(), "Colonne descendante : remplissez d'abord « 1 ».");
  roll({4, 2, 6, 6, 6});
  EXPECT_EQ(news(), "Lancer 1 sur 3 : 4, 2, 6, 6, 6.");
  click_die(2);
  EXPECT_EQ(news(), "Dé 3 : 6 gardé.");
  f().key("G");
  EXPECT_EQ(news(), "Dés : 4 gardé, 2 gardé, 6 gardé, 6 gardé, 6 gardé.");
  f().key("R");
  click_die(2), click_die(3), click_die(4);
  roll({1, 3});
  EXPECT_EQ(news(), "Lancer 2 sur 3 : 1, 3, 6 gardé, 6 gardé, 6 gardé.");
  roll({6, 6});
  EXPECT_EQ(news(), "Lancer 3 sur 3 : 6, 6, 6 gardé, 6 gardé, 6 gardé. Plus de lancer.");
  f().key("Space");
  EXPECT_EQ(news(), "Plus de lancer : choisissez une case.");
  click_cell(13 + 12);  // the ascending column starts from its last line: Zok is free
  EXPECT_EQ(news(), "Zok, colonne montante : 50. T 2 : 50. TOTAL : 50.");
  EXPECT_EQ(f().partie.nb_remplies, 1);
}

TEST_F(News, ARefusedCellSaysWhy) {
  start();
  roll({1, 1, 1, 1, 1});
  click_cell(1);
  EXPECT_EQ(news(), "Colonne descendante : remplissez d'abord « 1 ».");
  click_cell(13);
  EXPECT_EQ(news(), "Colonne montante : remplissez d'abord « Zok ».");
  click_cell(0);
  roll({2, 2, 2, 2, 2});
  click_cell(0);
  EXPECT_EQ(news(), "Case déjà jouée.");
}

TEST_F(News, TwoPlayersHearWhoRollsAndWhoseTurnItIs) {
  start(2);
  roll({3, 3, 3, 1, 2});
  EXPECT_EQ(news(), "Alice, lancer 1 sur 3 : 3, 3, 3, 1, 2.");
  click_cell(39 + 26);
  EXPECT_EQ(news(), "Ce n'est pas votre feuille : à Alice de jouer.");
  click_cell(26 + 2);
  EXPECT_EQ(news(), "3, colonne libre de Alice : 9. T 1 : 9. T 2 : 9. TOTAL de Alice : 9. À Bruno de jouer.");
  click_cell(26 + 2);
  EXPECT_EQ(news(), "3, colonne libre de Alice : coup repris. À Alice de jouer.");
}

// The last cell ends the game: its score, then the end with the totals and the winner.
TEST_F(News, TheEndOfTheGameTellsTheTotalsAndTheWinner) {
  start(2);
  for (int move = 0; move < 78; ++move) {
    roll({5, 5, 5, 5, 5});
    const int base = 39 * f().partie.joueur;
    for (int i = base; i < base + 39; ++i)
      if (examiner_case(f().partie, i) == Clic::a_jouer) {
        click_cell(i);
        break;
      }
  }
  ASSERT_TRUE(f().partie_finie());
  const std::string said = news();
  const std::string end = "Fin de partie. Alice : " + f().vue_feuille.total[0]->caption +
                          ", Bruno : " + f().vue_feuille.total[1]->caption + ". Égalité.";
  EXPECT_EQ(said.substr(said.size() - end.size()), end) << said;
  click_cell(0);
  EXPECT_EQ(news(), "La partie est finie.");
}

// An auxiliary window is read whole as it opens, and Escape closes it as its OK does.
TEST_F(News, AWindowIsReadWholeAsItOpensAndEscapeClosesIt) {
  start();
  struct Case {
    const char* key;
    Form& window;
    const char* starts;
  } cases[] = {
      {"F5", program().feuille4(), "Moyenne : 0. Moyenne sur 0 parties.  1 : 0 %."},
      {"F6", program().feuille7(), "<= 449 : 0, 0 %. 450 499 : 0, 0 %."},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(f().press_shortcut(c.key));
    ASSERT_TRUE(c.window.loaded()) << c.key;
    EXPECT_EQ(c.window.news().rfind(c.starts, 0), 0u) << c.window.news();
    EXPECT_TRUE(c.window.key("Escape"));
    EXPECT_FALSE(c.window.loaded()) << c.key;
  }
}

// With the coach on, its lines and its frames are told after the roll, and the cost after the move.
TEST_F(StrategyTest, TheCoachsAdviceIsToldWithTheRollAndItsCostWithTheMove) {
  Feuille1& w = start_with_tables(true);
  ASSERT_TRUE(w.press_shortcut("F9"));
  roll({6, 6, 6, 6, 5});
  const std::string advice = w.news();
  EXPECT_TRUE(std::regex_match(advice, std::regex(R"(Lancer 1 sur 3 : 6, 6, 6, 6, 5\. Espérance : \d+\. Conseil : garder (le dé [1-5]|les dés [1-5](, [1-5])+)\.)")))
      << advice;
  roll({1, 1, 1, 1, 1});
  roll({2, 3, 2, 3, 2});
  EXPECT_NE(w.news().find(". " + w.vue_conseils.marque_case->accessible.name + "."), std::string::npos)
      << w.news();
  click_cell(26);
  EXPECT_NE(w.news().find(w.vue_conseils.conseil[1]->caption + "."), std::string::npos) << w.news();
  EXPECT_EQ(w.news().rfind("1, colonne libre : barrée.", 0), 0u) << w.news();
}

}  // namespace
}  // namespace zok::testing

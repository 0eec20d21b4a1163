// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/unit/game_fixture.h"

namespace zok::testing {
namespace {

using Question = ScriptedPlatform::Shown;

// Cells are numbered 39 to a player and 13 to a column: for the first player 0 to 12 is the
// descending column, 13 to 25 the ascending one and 26 to 38 the free one.
class GameCells : public GameTest {};

// One roll played into one cell of a new game. An empty caption means the cell was struck, while a
// cell still open to play shows a single space.
struct ScoringCase {
  const char* name;
  Des des;
  int cell;
  bool couleurs;
  std::string caption;
  int carres, zoks;
  int colour;  // palette number, -1 for the column colour
  // GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
  // messages instead of a dump of the struct.
  friend void PrintTo(const ScoringCase& c, std::ostream* os) { *os << c.name; }
};

class GameCellScoring : public GameTest, public ::testing::WithParamInterface<ScoringCase> {};

TEST_P(GameCellScoring, ScoreCountersAndColour) {
  const ScoringCase& c = GetParam();
  Feuille1& w = start();
  // Set before the cell is clicked, because the same move ends in a different colour with the
  // option off: a full on "3" expects palette 14 with it and the column colour without it.
  w.partie.options.couleurs = c.couleurs;
  roll({c.des[0], c.des[1], c.des[2], c.des[3], c.des[4]});
  click_cell(c.cell);
  EXPECT_EQ(c.caption, cell(c.cell));
  EXPECT_EQ(c.carres, w.partie.nb_carres[0]);
  EXPECT_EQ(c.zoks, w.partie.nb_zoks[0]);
  EXPECT_EQ(c.colour < 0 ? column_colour(c.cell) : palette(c.colour), back(c.cell));
  // A struck cell counts as filled just like a scored one, so this holds for every case.
  EXPECT_EQ(1, w.partie.nb_remplies);
}

// Free column cells: 26 + line.
INSTANTIATE_TEST_SUITE_P(
    Lines, GameCellScoring,
    ::testing::Values(
        ScoringCase{"four_4s_on_4", {4, 4, 4, 4, 2}, 29, true, "16", 1, 0, 10},
        ScoringCase{"five_4s_on_4", {4, 4, 4, 4, 4}, 29, true, "20", 1, 1, 11},
        ScoringCase{"five_5s_on_full", {5, 5, 5, 5, 5}, 33, true, "20", 0, 0, 11},
        ScoringCase{"five_5s_on_carre", {5, 5, 5, 5, 5}, 37, true, "40", 1, 0, 11},
        ScoringCase{"five_5s_on_zok", {5, 5, 5, 5, 5}, 38, true, "50", 1, 1, 11},
        ScoringCase{"full_on_3", {3, 3, 3, 2, 2}, 28, true, "9", 0, 0, 14},
        ScoringCase{"full_struck_on_suite", {3, 3, 3, 2, 2}, 34, true, "", 0, 0, 6},
        ScoringCase{"carre_struck_on_1", {2, 2, 2, 2, 3}, 26, true, "", 0, 0, 2},
        ScoringCase{"zok_struck_on_1", {5, 5, 5, 5, 5}, 26, true, "", 0, 0, 3},
        ScoringCase{"suite_struck_on_full", {1, 2, 3, 4, 5}, 33, true, "", 0, 0, 5},
        ScoringCase{"suite_on_suite", {6, 5, 4, 3, 2}, 34, true, "30", 0, 0, 13},
        ScoringCase{"nothing_struck", {1, 2, 3, 4, 6}, 30, true, "", 0, 0, 8},
        ScoringCase{"nothing_on_6", {1, 2, 3, 4, 6}, 31, true, "6", 0, 0, -1},
        ScoringCase{"maxi", {1, 2, 3, 4, 6}, 35, true, "16", 0, 0, -1},
        ScoringCase{"minus_11", {1, 1, 2, 2, 4}, 32, true, "10", 0, 0, -1},
        ScoringCase{"minus_11_struck_at_11", {1, 1, 2, 3, 4}, 32, true, "", 0, 0, 8},
        ScoringCase{"colours_off_full_on_3", {3, 3, 3, 2, 2}, 28, false, "9", 0, 0, -1},
        ScoringCase{"colours_off_struck", {3, 3, 3, 2, 2}, 34, false, "", 0, 0, 8},
        ScoringCase{"colours_off_zok", {6, 6, 6, 6, 6}, 38, false, "50", 1, 1, -1}),
    [](const auto& cas) { return std::string(cas.param.name); });

// Plays one turn of two rolls, then checks that the state is ready for the next turn while the
// move stays on record.
TEST_F(GameCells, EndOfTurn) {
  Feuille1& w = start();
  roll({1, 1, 1, 1, 2});
  // These two clicks leave only the die at index 4 to be rolled again, which is why the next roll
  // supplies a single value.
  w.click(*w.vue_des.rouge);
  click_die(4);
  roll({1});
  // Five 1s satisfy several lines at once; " -11" is among them because their sum, 5, is below 11.
  EXPECT_EQ(" -11 Full Carré  Zok ", w.vue_aides.aid[0]->caption);
  click_cell(0);
  EXPECT_EQ("5", cell(0));
  EXPECT_EQ(" ", cell(1));  // the descending column opens its next line
  EXPECT_EQ("", cell(2));
  EXPECT_EQ(1, w.partie.nb_remplies);
  EXPECT_EQ(0, w.partie.lancers);
  // All five dice are selected for the next turn's first roll, while the saved copy keeps the
  // selection of the turn just played, which an undo has to bring back.
  EXPECT_EQ((std::array<int, 5>{1, 1, 1, 1, 1}), w.partie.a_relancer);
  EXPECT_EQ((std::array<int, 5>{0, 0, 0, 0, 1}), w.partie.a_relancer_sauve);
  EXPECT_EQ(rgb(128, 128, 128), w.vue_des.indic[0]->back);
  EXPECT_EQ("", w.vue_aides.aid[0]->caption);
  EXPECT_EQ("", w.vue_aides.aid[1]->caption);
  EXPECT_EQ("Alice : 1° coup", w.msg->caption);
  EXPECT_TRUE(w.lancer_bouton->enabled);
  // The cell stays recorded as the last move, so a second click on it before the next roll can
  // take it back.
  EXPECT_EQ(0, w.partie.derniere_case);
  EXPECT_EQ(2, program().session.relecture.coups[0].lancers);
  EXPECT_EQ(0, program().session.relecture.coups[0].case_jouee);
}

TEST_F(GameCells, IgnoredClicks) {
  Feuille1& w = start(2);
  // Cell 26 is open and belongs to the current player, so the lack of a roll is the only reason
  // for refusal here.
  click_cell(26);  // no roll yet
  roll({1, 2, 3, 4, 5});
  // The second player's cells start at 39, so 65 is 39 + 26, the first cell of that free column.
  click_cell(65);  // the other player's free column
  click_cell(1);   // bloquee
  EXPECT_EQ(0, w.partie.nb_remplies);
  EXPECT_EQ(" ", cell(26));
  EXPECT_EQ(" ", cell(65));
  EXPECT_EQ(0, w.partie.joueur);
}

// A second click on the last cell undoes it only until the dice are rolled again; here it must
// change nothing.
TEST_F(GameCells, RollMakesTheLastMoveFinal) {
  Feuille1& w = start();
  roll({1, 2, 3, 4, 5});
  click_cell(25);  // ascending column, "Zok": struck
  roll({1, 2, 3, 4, 5});
  click_cell(25);
  EXPECT_EQ("", cell(25));
  // The ascending column opens from the bottom up, so playing 25 opens 24. Had the second click
  // undone the move, 24 would be blocked again and the roll count would differ.
  EXPECT_EQ(" ", cell(24));
  EXPECT_EQ(1, w.partie.nb_remplies);
  EXPECT_EQ(1, w.partie.lancers);
}

// One click on the same cell under given confirmation options, with the questions it must raise
// and the answers given to them.
struct ConfirmCase {
  const char* name;
  bool valider, barrer;
  // The same dice are rolled this many times. The fill question quotes 3 minus this number, and
  // after the third roll it is not asked.
  int rolls;
  Des des;
  std::deque<bool> answers;
  std::vector<std::string> questions;
  std::string caption;
  std::string about;  // what a screen reader adds to each question: the cell and its score
  friend void PrintTo(const ConfirmCase& c, std::ostream* os) { *os << c.name; }
};

class GameConfirmation : public GameTest, public ::testing::WithParamInterface<ConfirmCase> {};

const char* const fill_2 = "Voulez vous remplir cette case ?  Il vous reste 2 coup(s).";
const char* const fill_1 = "Voulez vous remplir cette case ?  Il vous reste 1 coup(s).";
const char* const strike = "Voulez vous barrer cette case ?";
const char* const full_20 = "Full, colonne libre : 20";
const char* const full_0 = "Full, colonne libre : 0";

// The chosen cell is the free column's "Full": 3 3 3 2 2 fills it with 20, 1 2 3 4 6 strikes it.
TEST_P(GameConfirmation, QuestionsAndAnswers) {
  const ConfirmCase& c = GetParam();
  Feuille1& w = start();
  w.partie.options.confirmer_valider = c.valider;
  w.partie.options.confirmer_barrer = c.barrer;
  for (int r = 0; r < c.rolls; ++r) roll({c.des[0], c.des[1], c.des[2], c.des[3], c.des[4]});
  // The answers must be queued before the click, since the questions come up while the click is
  // being handled.
  platform.answers = c.answers;
  click_cell(33);
  std::vector<Question> expected;
  for (const std::string& q : c.questions) expected.push_back({Question::Type::Question, q, "Zok", c.about});
  // Comparing the whole list checks the order of the questions and also that no extra one was
  // shown.
  EXPECT_EQ(expected, platform.shown);
  EXPECT_EQ(c.caption, cell(33));
  // Only a single space means the move was refused; both "20" and the empty caption of a struck
  // cell mean the turn was used.
  const bool used = c.caption != " ";
  EXPECT_EQ(used ? 1 : 0, w.partie.nb_remplies);
  EXPECT_EQ(used ? 0 : c.rolls, w.partie.lancers);
  if (!used) {
    // A refused move leaves the cell as it was, in its column colour, and the turn goes on.
    EXPECT_EQ(column_colour(33), back(33));
    EXPECT_EQ(Partie::aucune, w.partie.derniere_case);
  }
}

// With both options on, the fill question comes first and a "no" ends the matter; the strike
// question follows only after a "yes".
INSTANTIATE_TEST_SUITE_P(
    Answers, GameConfirmation,
    ::testing::Values(
        ConfirmCase{"fill_after_one_roll_no", true, false, 1, {3, 3, 3, 2, 2}, {false}, {fill_2}, " ", full_20},
        ConfirmCase{"fill_after_two_rolls_yes", true, false, 2, {3, 3, 3, 2, 2}, {true}, {fill_1}, "20", full_20},
        ConfirmCase{"fill_after_three_rolls_not_asked", true, false, 3, {3, 3, 3, 2, 2}, {}, {}, "20", full_20},
        ConfirmCase{"fill_not_asked_without_the_option", false, true, 1, {3, 3, 3, 2, 2}, {}, {}, "20", full_20},
        ConfirmCase{"strike_no", false, true, 1, {1, 2, 3, 4, 6}, {false}, {strike}, " ", full_0},
        ConfirmCase{"strike_yes", false, true, 1, {1, 2, 3, 4, 6}, {true}, {strike}, "", full_0},
        ConfirmCase{"strike_of_a_combination_no", false, true, 1, {2, 3, 4, 5, 6}, {false}, {strike}, " ", full_0},
        ConfirmCase{"both_yes_then_no", true, true, 1, {1, 2, 3, 4, 6}, {true, false}, {fill_2, strike}, " ", full_0},
        ConfirmCase{"both_no_at_first", true, true, 1, {1, 2, 3, 4, 6}, {false}, {fill_2}, " ", full_0}),
    [](const auto& cas) { return std::string(cas.param.name); });

// Each "Zok" raises both counters, so two of them give 2 and 2, and undoing the second must return
// to 1 and 1 rather than to zero.
TEST_F(GameCells, UndoOfAZokLowersBothCounters) {
  Feuille1& w = start();
  roll({2, 2, 2, 2, 2});
  click_cell(38);  // the free column's "Zok"
  ASSERT_EQ("50", cell(38));
  roll({5, 5, 5, 5, 1});
  w.click(*w.vue_des.rouge);
  click_die(4);
  roll({5});
  click_cell(25);  // the ascending column's "Zok"
  EXPECT_EQ("50", cell(25));
  EXPECT_EQ(" ", cell(24));
  EXPECT_EQ(2, w.partie.nb_carres[0]);
  EXPECT_EQ(2, w.partie.nb_zoks[0]);
  EXPECT_EQ("50", w.vue_feuille.tot[4]->caption);

  click_cell(25);
  EXPECT_EQ(" ", cell(25));
  // Undo also closes the cell that the move had opened in the ascending column.
  EXPECT_EQ("", cell(24));
  EXPECT_EQ(column_colour(25), back(25));
  EXPECT_EQ(1, w.partie.nb_carres[0]);
  EXPECT_EQ(1, w.partie.nb_zoks[0]);
  EXPECT_EQ(1, w.partie.nb_remplies);
  EXPECT_EQ("0", w.vue_feuille.tot[4]->caption);
  EXPECT_EQ("50", w.vue_feuille.total[0]->caption);
  // The turn resumes where it stood before the click: two rolls made, the same dice, and only the
  // last die selected.
  EXPECT_EQ(2, w.partie.lancers);
  EXPECT_EQ((Des{5, 5, 5, 5, 5}), w.partie.des);
  EXPECT_EQ((std::array<int, 5>{0, 0, 0, 0, 1}), w.partie.a_relancer);
  EXPECT_EQ(rgb(224, 224, 224), w.vue_des.indic[0]->back);
  EXPECT_TRUE(w.vue_des.forme3[6]->visible);
  EXPECT_EQ("Full Carré  Zok ", w.vue_aides.aid[0]->caption);
  EXPECT_EQ("25", w.vue_aides.aid[1]->caption);
  EXPECT_EQ("Alice :  3° coup", w.msg->caption);
  EXPECT_TRUE(w.lancer_bouton->enabled);
  EXPECT_EQ(Partie::aucune, w.partie.derniere_case);

  // Replaying the move must give the same score and counters, which shows that the undo left
  // nothing behind.
  click_cell(25);  // the same move again
  EXPECT_EQ("50", cell(25));
  EXPECT_EQ(2, w.partie.nb_zoks[0]);
}

// The "Carré" scored earlier must keep its count of 1 when a later move that raised no counter is
// undone.
TEST_F(GameCells, UndoOfAStruckCellChangesNoCounter) {
  Feuille1& w = start();
  roll({4, 4, 4, 4, 1});
  click_cell(37);  // "Carré": 40
  roll({1, 2, 3, 4, 6});
  roll({1, 2, 3, 4, 6});
  roll({1, 2, 3, 4, 6});
  click_cell(34);  // "Suite" struck
  ASSERT_EQ(palette(8), back(34));
  click_cell(34);
  EXPECT_EQ(" ", cell(34));
  EXPECT_EQ(column_colour(34), back(34));
  EXPECT_EQ(1, w.partie.nb_carres[0]);
  EXPECT_EQ(0, w.partie.nb_zoks[0]);
  EXPECT_EQ(3, w.partie.lancers);
  // Taken back after a third roll, the move asks for a cell again exactly as the third roll did,
  // with no stray full stop.
  EXPECT_EQ("Alice : case ?", w.msg->caption);
  // All three rolls are spent, so the undo must not make the roll button available again.
  EXPECT_FALSE(w.lancer_bouton->enabled);
}

TEST_F(GameCells, TwoPlayerUndoGivesTheTurnBack) {
  Feuille1& w = start(2);
  roll({2, 2, 3, 3, 3});
  click_cell(33);
  EXPECT_EQ("20", cell(33));
  EXPECT_EQ(palette(14), back(33));
  EXPECT_EQ(1, w.partie.joueur);
  EXPECT_EQ("Bruno : 1° coup", w.msg->caption);
  EXPECT_EQ(palette(12), w.vue_feuille.jou_vali[0]->back);
  EXPECT_EQ(palette(10), w.vue_feuille.jou_vali[1]->back);
  EXPECT_EQ("20", w.vue_feuille.total[0]->caption);

  // The turn is already with the second player, yet the first player's cell still accepts this
  // click, because no roll has been made since the move.
  click_cell(33);
  EXPECT_EQ(" ", cell(33));
  EXPECT_EQ(column_colour(33), back(33));
  EXPECT_EQ(0, w.partie.joueur);
  EXPECT_EQ("Alice :  2° coup", w.msg->caption);
  EXPECT_EQ(palette(10), w.vue_feuille.jou_vali[0]->back);
  EXPECT_EQ(palette(12), w.vue_feuille.jou_vali[1]->back);
  EXPECT_EQ("0", w.vue_feuille.total[0]->caption);
  EXPECT_EQ("0", w.vue_feuille.tot[5]->caption);
  // An empty total differs from "0": the first player's total was computed and fell back to 0, the
  // second player's was never filled in.
  EXPECT_EQ("", w.vue_feuille.total[1]->caption);  // player 1 has not played yet
  EXPECT_EQ(0, w.partie.nb_remplies);
  // The undo empties the sheet, but the game is still under way with one roll made, so these menu
  // items stay disabled.
  for (const char* item : {"M_Nbj", "M_nom", "M_Couleurs", "M_Ouvrir"}) EXPECT_FALSE(w.menu(item).enabled) << item;

  // The restored roll is played again so that the turn passes to the second player, who then
  // rolls.
  click_cell(33);
  roll({1, 1, 1, 1, 1});
  // 72 is 39 + 33, the same line of the free column on the second player's sheet.
  click_cell(72);  // player 1's free column "Full"
  EXPECT_EQ("20", cell(72));
  EXPECT_EQ(palette(11), back(72));
  EXPECT_EQ(0, w.partie.joueur);
}

}  // namespace
}  // namespace zok::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The coach on the main window: off until chosen, then after every roll the dice to keep or the
// cell to use framed as the engine ranks them, the expected total, and the cost of every cell used;
// no figure before the engine's tables are ready.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <regex>
#include <thread>

#include "rules/system_reason.h"
#include "strategy/analyse_partie.h"
#include "strategy/cout_joue.h"
#include "windows/conseil.h"

#include "tests/unit/strategy_fixture.h"

namespace zok::testing {
namespace {

// A refinement of a fixed 256 games on 4 threads: quick, and its figure the same as the test's own.
strategie::ReglageCout affinage_rapide() { return {.fils = 4, .erreur = 0, .bloc = 256, .maximum = 256}; }

using CoachTest = StrategyTest;

std::string texte(double cout) { return texte_cout(cout, ','); }

TEST_F(CoachTest, AdvisesAfterEachRollAndPricesEachChoice) {
  Feuille1& w = start_with_tables(true);
  roll({6, 6, 6, 6, 5});
  EXPECT_EQ(marked_dice(), 0);  // off by default
  EXPECT_FALSE(w.vue_conseils.marque_case->visible);
  EXPECT_EQ(line(0), "");

  ASSERT_TRUE(w.press_shortcut("F9"));
  EXPECT_TRUE(w.menu("M_Conseils").checked);
  strategie::Analyse a = analyse();
  ASSERT_FALSE(a.meilleure()->est_case()) << "the fixture means to show a keep";
  expect_advice(a);
  EXPECT_EQ(line(0), "Espérance : " + std::to_string(std::lround(*a.esperance())));
  EXPECT_GT(*a.esperance(), 600);

  // The third roll leaves only cells: one is framed. A cell other than the best one is used.
  roll({1, 1, 1, 1, 1});
  roll({2, 3, 2, 3, 2});
  a = analyse();
  expect_advice(a);
  const int worse = a.decisions().back().cellule;
  const double cost = *a.cout(worse);
  ASSERT_GT(cost, 0.05);
  click_cell(worse);
  EXPECT_EQ(line(0), "");
  EXPECT_FALSE(w.vue_conseils.marque_case->visible);
  std::smatch m;
  const std::string said = line(1);
  ASSERT_TRUE(std::regex_match(said, m, std::regex("Ce choix coûte ([0-9]+)(,([0-9]))? points?"))) << said;
  EXPECT_DOUBLE_EQ(std::stod(m[1].str() + "." + (m[3].matched ? m[3].str() : "0")), std::round(cost * 10) / 10);
  EXPECT_EQ(said.ends_with("points"), std::round(cost * 10) / 10 >= 2);  // "point" below 2
  EXPECT_EQ(line(2), "Mieux : " + w.nom_case(strategie::case_partie(0, a.meilleure()->cellule)));

  // The next turn's first roll is a new decision: the cost said of the last one goes.
  roll({4, 4, 4, 5, 5});
  EXPECT_EQ(line(1) + line(2), "");
  // The best cell after three rolls.
  roll({4, 4, 4, 5, 5});
  roll({4, 4, 4, 5, 5});
  const std::string keep_priced = line(1) + line(2);
  a = analyse();
  const int best = strategie::case_partie(0, a.meilleure()->cellule);
  click_cell(best);
  EXPECT_EQ(line(1), "Meilleur choix");
  EXPECT_EQ(line(2), "");

  // Taken back, the move has no cost any more: the advice for its dice comes back, with what the
  // keep before the roll cost.
  click_cell(best);
  EXPECT_EQ(line(1) + line(2), keep_priced);
  expect_advice(a);
  EXPECT_EQ(line(0), "Espérance : " + std::to_string(std::lround(*a.esperance())));
  click_cell(best);

  // Off again: nothing is shown, the cost line included.
  roll({3, 3, 1, 2, 6});
  ASSERT_TRUE(w.press_shortcut("F9"));
  EXPECT_EQ(marked_dice() + w.vue_conseils.marque_case->visible, 0);
  EXPECT_EQ(line(0) + line(1) + line(2), "");
}

// After a roll that followed a keep other than the advised one, the coach says what the keep cost
// and which was best; an advised keep is not spoken of, nor is anything once the turn has passed.
TEST_F(CoachTest, KeepsArePriced) {
  Feuille1& w = start_with_tables(true);
  w.choose("M_Conseils");
  roll({6, 6, 6, 6, 5});
  ASSERT_EQ(marked_dice(), 4) << "the fixture means the advice to keep the four sixes";
  strategie::Position before = strategie::position(w.partie, 0);
  click_die(4);  // the five alone is kept
  strategie::Decision kept;
  kept.garde = {false, false, false, false, true};
  const double cost = strategie::peser(strategie::SolutionTour(before, strategie::Evaluateur::expert(tables_expert())),
                                       before, kept).cout();
  ASSERT_GT(cost, 1);
  roll({1, 2, 3, 4});
  EXPECT_EQ(line(1), texte(cost));
  EXPECT_EQ(line(2), "Mieux : garder 6 6 6 6");
  EXPECT_EQ(line(0), "Espérance : " + std::to_string(std::lround(*analyse().esperance())));

  // The next turn's first roll: nothing is said of the turn before. Then the advised keep, of which
  // nothing is said either.
  click_cell(26 + ligne_zok);
  roll({6, 6, 6, 6, 5});
  EXPECT_EQ(line(1) + line(2), "");
  ASSERT_GT(marked_dice(), 0);
  int thrown = 5;
  for (int k = 0; k < 5; ++k)
    if (die_marked(k)) click_die(k), --thrown;
  platform.dice.insert(platform.dice.end(), static_cast<std::size_t>(thrown), 2);
  w.click(*w.lancer_bouton);
  EXPECT_EQ(w.partie.lancers, 2);
  EXPECT_EQ(line(1) + line(2), "");
}

// Against the computer, what the coach said of the player's move stays until the computer's first
// roll, its next decision.
TEST_F(CoachTest, TheComputersFirstRollClearsWhatWasSaidOfThePlayersMove) {
  Feuille1& w = start_with_tables(true);
  w.press_shortcut("F8");
  w.choose("M_Conseils");
  roll({2, 3, 2, 3, 2});
  click_cell(26 + ligne_zok);
  EXPECT_NE(line(1), "");
  platform.dice.insert(platform.dice.end(), {1, 2, 3, 4, 6});
  w.tick(*w.minuterie_ordinateur);  // its first roll
  ASSERT_EQ(w.partie.lancers, 1);
  EXPECT_EQ(line(0) + line(1) + line(2), "");
}

// With the coach on, the cells that may be used now carry a dot, and a click the rules ignore is told
// why in the coach's line; with the coach off, neither.
TEST_F(CoachTest, ShowsThePlayableCellsAndWhyAClickIsIgnored) {
  Feuille1& w = start_with_tables(true);
  auto dots = [&] {
    int n = 0;
    for (const Element* e : w.vue_conseils.jouable) n += e->visible;
    return n;
  };
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    if (on) w.choose("M_Conseils");
    auto why = [&](int i, const char* pourquoi) {
      click_cell(i);
      EXPECT_EQ(line(2), on ? pourquoi : "") << i;
    };
    why(5, "Colonne descendante : remplissez d'abord « 1 ».");
    why(26, "Lancez d'abord les dés.");
    roll({1, 2, 3, 4, 6});
    EXPECT_EQ(dots(), on ? 15 : 0);
    const Element& free_cell = *w.vue_feuille.cas[30];
    bool dotted = false;
    for (const Element* e : w.vue_conseils.jouable)
      dotted = dotted || (e->visible && e->left > free_cell.left && e->left < free_cell.left + free_cell.width &&
                          e->top > free_cell.top && e->top < free_cell.top + free_cell.height);
    EXPECT_EQ(dotted, on);
    why(13, "Colonne montante : remplissez d'abord « Zok ».");
    click_cell(0);
    roll({1, 2, 3, 4, 6});
    why(0, "Case déjà jouée.");
    w.choose("M_Nouvelle");
  }
}

// A cost in tenths of a point, with the singular below 2; what rounds to nothing is the best choice.
// A poor cell used in the middle of a game: the instant cost is said at once, then replaced, in the
// same text, by the cost refined by games played on once it comes back through the event queue.
TEST_F(CoachTest, MidGameCostIsRefinedByGamesPlayedOn) {
  Feuille1& w = start_with_tables(true);
  program().session.affinage = affinage_rapide();
  w.choose("M_Conseils");
  roll({1, 1, 1, 1, 1});
  roll({2, 3, 2, 3, 2});
  roll({2, 3, 2, 3, 2});
  const strategie::Position p = strategie::position(w.partie, 0);
  const strategie::Analyse a = analyse();
  const int worse = a.decisions()[3].cellule;
  const std::atomic<bool> arret{false};
  const strategie::ReglageCout reglage = affinage_rapide();
  const strategie::CoutJoue refined = *strategie::cout_joue(
      p, *a.meilleure(), {worse, {}, 0}, strategie::Evaluateur::expert(tables_expert()), 1, arret, reglage);
  ASSERT_NE(std::round(refined.cout * 10), std::round(*a.cout(worse) * 10)) << "the fixture means to show a change";

  click_cell(strategie::case_partie(0, worse));
  EXPECT_EQ(line(1), texte(*a.cout(worse)));
  // The keeps' refinements dropped by the click may still post their figures: they change nothing.
  for (int waited = 0; line(1) == texte(*a.cout(worse)) && waited < 120000; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    program().app.run_posted();
  }
  EXPECT_EQ(line(1), texte(refined.cout));
}

// Taken back at once, the move's refinement is dropped with it: nothing comes back.
TEST_F(CoachTest, MoveTakenBackDropsItsRefinement) {
  Feuille1& w = start_with_tables(true);
  w.choose("M_Conseils");
  roll({2, 3, 2, 3, 2});
  const strategie::Analyse a = analyse();
  const auto cell = std::find_if(a.decisions().rbegin(), a.decisions().rend(),
                                 [](const strategie::Decision& d) { return d.est_case(); });
  const int worse = strategie::case_partie(0, cell->cellule);
  click_cell(worse);
  EXPECT_NE(line(1), "");
  click_cell(worse);
  EXPECT_EQ(line(1), "");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(program().app.run_posted(), 0);
  EXPECT_EQ(line(1), "");
}

TEST(CoachCost, InTenthsOfAPoint) {
  const struct {
    double cout;
    char separateur;
    const char* texte;
  } cas[] = {{0, ',', "Meilleur choix"},           {0.04, ',', "Meilleur choix"},
             {-0.3, ',', "Meilleur choix"},        {0.05, ',', "Ce choix coûte 0,1 point"},
             {1.94, '.', "Ce choix coûte 1.9 point"}, {1.96, ',', "Ce choix coûte 2 points"},
             {12.34, ',', "Ce choix coûte 12,3 points"}};
  for (const auto& c : cas) EXPECT_EQ(texte_cout(c.cout, c.separateur), c.texte) << c.cout;
}

TEST_F(CoachTest, DecimalSeparatorIsTheSystemOne) {
  platform.separator = '.';
  Feuille1& w = start_with_tables(true);
  w.press_shortcut("F9");
  roll({2, 3, 2, 3, 2});
  roll({2, 3, 2, 3, 2});
  roll({2, 3, 2, 3, 2});
  // Some cell of this sheet costs a fraction of a point.
  const strategie::Analyse a = analyse();
  int fraction = -1;
  for (const strategie::Decision& d : a.decisions()) {
    const double tenths = std::round(*a.cout(d.cellule) * 10);
    if (std::fmod(tenths, 10) != 0) fraction = d.cellule;
  }
  ASSERT_GE(fraction, 0);
  click_cell(fraction);
  EXPECT_TRUE(std::regex_match(line(1), std::regex("Ce choix coûte [0-9]+\\.[0-9] points?"))) << line(1);
}

// Until the tables are ready the coach frames nothing and says it waits, never a figure; once they
// are, the service's one event gives the advice on screen again with its figure, with no polling.
TEST_F(CoachTest, BeforeTheTablesAreReadyTheCoachWaits) {
  Feuille1& w = start_with_tables(false);
  w.choose("M_Conseils");
  roll({6, 6, 6, 6, 5});
  EXPECT_EQ(marked_dice() + w.vue_conseils.marque_case->visible, 0);
  EXPECT_EQ(line(0) + line(1), "L'ordinateur se prépare…");
  click_cell(26 + ligne_carre);
  EXPECT_EQ(line(0) + line(1), "L'ordinateur se prépare…");

  roll({2, 2, 3, 3, 5});
  EXPECT_EQ(line(0) + line(1), "L'ordinateur se prépare…");
  EXPECT_EQ(program().app.run_posted(), 0);
  EXPECT_EQ(release_tables(), 1);
  const strategie::Analyse a = analyse();
  expect_advice(a);
  EXPECT_EQ(line(0), "Espérance : " + std::to_string(std::lround(*a.esperance())));
}

// Tables that the cache cannot keep (here a folder stands in its place) are built again at every
// start: once they are ready the coach's lines say so, once, with the system's reason.
TEST_F(CoachTest, TablesTheCacheCannotKeepAreSaidOnce) {
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("zok-test-refus-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier / "strategie.bin");
  const auto tables = tables_expert();
  program().session.moteur = std::make_unique<strategie::Service>(
      dossier, [tables](const std::atomic<bool>*) { return std::optional<strategie::Valeurs>(*tables); });
  Feuille1& w = start();
  w.choose("M_Conseils");
  while (!program().session.moteur->pret()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  while (program().app.run_posted() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(line(0), "Préparation non gardée :");
  EXPECT_EQ(line(1), system_reason(EISDIR));
  roll({6, 6, 6, 6, 5});
  EXPECT_EQ(line(0), "Espérance : " + std::to_string(std::lround(*analyse().esperance())));
  click_cell(26 + ligne_carre);
  roll({2, 2, 3, 3, 5});
  EXPECT_EQ(line(0), "Espérance : " + std::to_string(std::lround(*analyse().esperance())));
  EXPECT_NE(line(1), system_reason(EISDIR));
  std::filesystem::remove_all(dossier);
}

// In a two-player game the coach advises whoever is to play, on his own sheet; it stays on for the
// next game.
TEST_F(CoachTest, AdvisesThePlayerToPlayAndStaysOnForTheNextGame) {
  Feuille1& w = start_with_tables(true, 2);
  w.choose("M_Conseils");
  roll({1, 2, 3, 4, 5});
  roll({1, 2, 3, 4, 5});
  roll({1, 2, 3, 4, 5});
  click_cell(26 + ligne_suite);
  EXPECT_EQ(line(1), "Meilleur choix");
  roll({5, 5, 2, 2, 2});
  roll({5, 5, 2, 2, 2});
  roll({5, 5, 2, 2, 2});
  ASSERT_EQ(w.partie.joueur, 1);
  const strategie::Analyse a = analyse();
  expect_advice(a);
  EXPECT_GE(strategie::case_partie(1, a.meilleure()->cellule), 39);
  EXPECT_EQ(line(0), "Espérance : " + std::to_string(std::lround(*a.esperance())));

  w.choose("M_Nouvelle");
  EXPECT_TRUE(f().menu("M_Conseils").checked);
  roll({6, 6, 6, 6, 5});
  expect_advice(analyse());
}

// A data file never told of the coach stays byte for byte as it was; once the coach is turned on,
// its key is inserted before the saved games and the next run starts with the coach on.
TEST_F(CoachTest, IsRememberedByAKeyOfItsOwn) {
  const std::string saved = "<vieille       1 Ana >  ";
  write_data_file(contenu_initial() + saved);
  start_with_tables(true).choose("M_Quitter");
  const std::string untouched = data_file();
  EXPECT_EQ(untouched.find("consei]"), std::string::npos);
  const std::string keys = untouched.substr(0, untouched.find(saved));
  ASSERT_EQ(keys + saved, untouched);

  for (const int on : {1, 0}) {
    Program next(platform, data_path());
    next.session.moteur = std::move(program().session.moteur);
    next.app.dispatch([&next] { next.app.focus(next.feuille1()); });
    Feuille1& w = next.feuille1();
    EXPECT_EQ(w.menu("M_Conseils").checked, on == 0) << on;  // as the last run left it
    w.choose("M_Conseils");
    w.choose("M_Quitter");
    EXPECT_EQ(data_file(), keys + "consei] " + champ16(on) + "\r\n" + saved) << on;
    program().session.moteur = std::move(next.session.moteur);
  }
}

}  // namespace
}  // namespace zok::testing

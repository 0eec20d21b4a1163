// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window: the figures of a game just ended and of the same game saved and opened again,
// what a screen reader reads of it, and the coach's costs during a replay.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <thread>

#include "rules/display.h"
#include "strategy/analyse_partie.h"
#include "strategy/cout_joue.h"
#include "tests/unit/strategy_fixture.h"
#include "windows/conseil.h"
#include "windows/feuille8/feuille8.h"

namespace zok::testing {
namespace {

// A refinement of a fixed 256 games on 4 threads: quick, and its figure the same as the test's own.
strategie::ReglageCout affinage_rapide() { return {.fils = 4, .erreur = 0, .bloc = 256, .maximum = 256}; }

class AnalysisTest : public StrategyTest {
 protected:
  // A whole one-player game, each turn one roll and a legal cell taken at random.
  void play_game() {
    std::mt19937 rng(4);
    Feuille1& w = f();
    while (!w.partie_finie()) {
      roll({static_cast<int>(rng() % 6) + 1, static_cast<int>(rng() % 6) + 1, static_cast<int>(rng() % 6) + 1,
            static_cast<int>(rng() % 6) + 1, static_cast<int>(rng() % 6) + 1});
      std::vector<int> cells;
      for (int i = 0; i < 39; ++i)
        if (examiner_case(w.partie, i) == Clic::a_jouer) cells.push_back(i);
      w.click(*w.vue_feuille.cas[cells[rng() % cells.size()]]);
    }
  }

  // Every text shown on the analysis window, each read by a screen reader as it is shown.
  std::vector<std::string> shown() {
    std::vector<std::string> texts;
    for (const auto& e : program().feuille8().elements())
      if (e->visible && !e->caption.empty() && e->name != "ok8") {
        EXPECT_EQ(Role::StaticText, e->accessible.role) << e->name;
        EXPECT_EQ(e->caption, e->accessible.name);
        texts.push_back(e->caption);
      }
    return texts;
  }

  // A game played and saved, then opened for replay with the coach on; the analysis of its moves.
  // The game just ended saved under `nom`, then opened for its replay in a new game, the coach
  // turned on first when asked.
  Feuille1& rouvrir(Feuille1& w, const std::string& nom, bool conseils) {
    w.choose("M_Enregistrer");
    w.type(*w.vue_sauvegardes.benregistrer, nom);
    w.click(*w.vue_sauvegardes.ok);
    w.choose("M_Nouvelle");
    Feuille1& r = f();
    if (conseils) r.choose("M_Conseils");
    r.choose("M_Ouvrir");
    r.click(*r.vue_sauvegardes.continuer);
    return r;
  }

  strategie::AnalysePartie replay_with_the_coach() {
    Feuille1& w = start_with_tables(true);
    program().session.affinage = affinage_rapide();
    play_game();
    const strategie::AnalysePartie a =
        strategie::analyser_partie(program().session.relecture.coups, 39, 1, 0, strategie::Evaluateur::expert(tables_expert()));
    rouvrir(w, "pas", true);
    return a;
  }
};

// After a game the analysis names the player, the points lost, the share of best choices with what
// it means, and each choice that cost something, the costliest first, by the decision taken and the
// one advised; the rest in one line, the OK button just under it, and the window beside the main
// one. Opened again from the saved game, it shows the same.
TEST_F(AnalysisTest, ShowsTheGameJustEndedAndTheSameGameSaved) {
  Feuille1& w = start_with_tables(true);
  w.choose("M_Analyse");
  EXPECT_FALSE(program().feuille8().loaded());
  play_game();
  const strategie::AnalysePartie a =
      strategie::analyser_partie(program().session.relecture.coups, 39, 1, 0, strategie::Evaluateur::expert(tables_expert()));
  ASSERT_TRUE(w.press_shortcut("F11"));
  Feuille8& f8 = program().feuille8();
  ASSERT_TRUE(f8.loaded());
  const std::vector<std::string> apres_partie = shown();
  const char separateur = platform.decimal_separator();
  EXPECT_EQ("Alice", apres_partie[0]);
  EXPECT_EQ("Points perdus : " + affichage(std::round(a.perdu() * 10) / 10, separateur), apres_partie[1]);
  EXPECT_EQ("Précision : " + std::to_string(std::lround(a.precision())) + " % des choix", apres_partie[2]);
  EXPECT_EQ("(la part des dés gardés et des cases jouées qui étaient le meilleur choix)", apres_partie[3]);
  EXPECT_EQ("Les choix qui ont coûté des points :", apres_partie[4]);
  const std::vector<std::string> lignes(apres_partie.begin() + 5, apres_partie.end() - 1);
  ASSERT_FALSE(lignes.empty());
  // This game uses a cell at its first roll each turn: the costliest choice is a cell.
  double pire = 0;
  int tour = 0;
  for (const strategie::CoutCoup& c : a.coups)
    if (c.cout() > pire) pire = c.cout(), tour = c.tour;
  EXPECT_EQ(0u, lignes.front().find("Tour " + std::to_string(tour) + " : 1er lancer ")) << lignes.front();
  EXPECT_TRUE(lignes.front().ends_with(" (" + affichage(std::round(pire * 10) / 10, separateur) + ")")) << lignes.front();
  for (const std::string& l : lignes) {
    const std::size_t deux_points = l.find(", "), mais = l.find(" plutôt que ");
    ASSERT_NE(mais, std::string::npos) << l;
    EXPECT_NE(l.substr(deux_points + 2, mais - deux_points - 2), l.substr(mais + 12, l.rfind(" (") - mais - 12)) << l;
  }
  EXPECT_EQ(0u, apres_partie.back().find("Les autres choix")) << apres_partie.back();
  const Element& autres = *f8.find("autres", 0);
  EXPECT_EQ(autres.top + autres.height + 120, f8.find("ok8")->top);
  EXPECT_GE(f8.left, w.left + w.width);

  f8.click(*f8.find("ok8"));
  EXPECT_FALSE(f8.loaded());
  Feuille1& r = rouvrir(w, "analyse", false);
  ASSERT_TRUE(r.joueurs.relecture());
  r.choose("M_Analyse");
  std::vector<std::string> enregistree = shown();
  EXPECT_EQ(apres_partie, enregistree);
}

// Once the window is open, the costs the tables only estimate are refined by games played on: the
// first refined figure replaces its choice's cost and the points lost; closed, the window gets no more.
TEST_F(AnalysisTest, EstimatedCostsAreRefinedOnceOpen) {
  Feuille1& w = start_with_tables(true);
  program().session.affinage = affinage_rapide();
  play_game();
  const strategie::Evaluateur expert = strategie::Evaluateur::expert(tables_expert());
  strategie::AnalysePartie a = strategie::analyser_partie(program().session.relecture.coups, 39, 1, 0, expert);
  ASSERT_FALSE(a.estimes.empty());
  const strategie::Choix& choix = a.estime(0).choix;
  const strategie::ReglageCout reglage = affinage_rapide();
  const std::atomic<bool> arret{false};
  const strategie::CoutJoue r = *strategie::cout_joue(choix.position, choix.meilleure, choix.jouee, expert, 1, arret, reglage);
  ASSERT_NE(std::round(r.cout * 10), std::round(a.estime(0).ecart * 10)) << "the fixture means to show a change";

  ASSERT_TRUE(w.press_shortcut("F11"));
  int posted = 0;
  for (int waited = 0; posted == 0 && waited < 120000; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    posted = program().app.run_posted();
  }
  ASSERT_EQ(posted, 1);
  a.affiner(0, r.cout);
  EXPECT_EQ("Points perdus : " + affichage(std::round(a.perdu() * 10) / 10, platform.decimal_separator()), shown()[1]);

  program().feuille8().click(*program().feuille8().find("ok8"));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(program().app.run_posted(), 0);
}

// Asked for while the engine's tables are still being built, the analysis window opens at once with
// no message box, says that it waits, and fills itself once they are ready.
TEST_F(AnalysisTest, OpensAtOnceAndFillsItselfOnceTheTablesAreReady) {
  Feuille1& w = start_with_tables(false);
  play_game();
  ASSERT_TRUE(w.press_shortcut("F11"));
  EXPECT_TRUE(platform.shown.empty());
  ASSERT_TRUE(program().feuille8().loaded());
  EXPECT_EQ((std::vector<std::string>{"Alice", "L'ordinateur se prépare…"}), shown());
  EXPECT_EQ(1, release_tables());
  EXPECT_TRUE(program().feuille8().loaded());
  EXPECT_EQ(0u, shown()[1].find("Points perdus : ")) << shown()[1];
}

// With the coach on, stepping a replay says each recorded move's cost as the analysis gives it.
TEST_F(AnalysisTest, AReplaySaysEachMovesCost) {
  const strategie::AnalysePartie a = replay_with_the_coach();
  Feuille1& r = f();
  for (int coup = 0; coup < 39; ++coup) {
    r.click(*r.vue_sauvegardes.continuer);
    EXPECT_EQ(texte_cout(a.coups[static_cast<std::size_t>(coup)].cout(), platform.decimal_separator()), line(1))
        << "move " << coup;
  }
}


// In a replay a move's estimated cost is refined too, and its figure replaced once refined.
TEST_F(AnalysisTest, AReplayRefinesEachMovesEstimatedCost) {
  const strategie::AnalysePartie a = replay_with_the_coach();
  ASSERT_EQ(a.estimes.front().coup, 0u) << "the fixture means the first move to be estimated";
  ASSERT_EQ(a.coups[0].choix.size(), 1u);
  const strategie::Choix& choix = a.estime(0).choix;
  const strategie::ReglageCout reglage = affinage_rapide();
  const std::atomic<bool> arret{false};
  const strategie::CoutJoue r = *strategie::cout_joue(choix.position, choix.meilleure, choix.jouee,
                                                      strategie::Evaluateur::expert(tables_expert()), 1, arret, reglage);
  const double refined = std::max(r.cout, 0.0);
  ASSERT_NE(std::round(refined * 10), std::round(a.coups[0].cout() * 10)) << "the fixture means to show a change";

  f().click(*f().vue_sauvegardes.continuer);
  EXPECT_EQ(line(1), texte_cout(a.coups[0].cout(), platform.decimal_separator()));
  int posted = 0;
  for (int waited = 0; posted == 0 && waited < 120000; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    posted = program().app.run_posted();
  }
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(line(1), texte_cout(refined, platform.decimal_separator()));
}

// Retour in a replay takes the last move back, and the cost said of it goes with it: the coach's
// line no longer names a move that is not on the sheet.
TEST_F(AnalysisTest, RetourInAReplayTakesTheCostBackWithTheMove) {
  replay_with_the_coach();
  Feuille1& r = f();
  for (int coup = 0; coup < 3; ++coup) r.click(*r.vue_sauvegardes.continuer);
  ASSERT_NE(line(1), "");
  r.click(*r.vue_sauvegardes.retour);
  EXPECT_EQ(r.partie.nb_remplies, 2);
  EXPECT_EQ(line(1), "");
  r.click(*r.vue_sauvegardes.continuer);
  EXPECT_EQ(r.partie.nb_remplies, 3);
  EXPECT_NE(line(1), "");
}

}  // namespace
}  // namespace zok::testing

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

// After a game the analysis names the player, the points lost, the share of best choices, the three
// costliest moves and every move's cost; opened again from the saved game, it shows the same.
TEST_F(AnalysisTest, ShowsTheGameJustEndedAndTheSameGameSaved) {
  Feuille1& w = start_with_tables(true);
  w.choose("M_Analyse");
  EXPECT_FALSE(program().feuille8().loaded());
  play_game();
  const strategie::AnalysePartie a =
      strategie::analyser_partie(program().session.relecture.coups, 39, 1, 0, strategie::Evaluateur::expert(tables_expert()));
  ASSERT_TRUE(w.press_shortcut("F11"));
  ASSERT_TRUE(program().feuille8().loaded());
  const std::vector<std::string> apres_partie = shown();
  ASSERT_EQ(8u + 39u, apres_partie.size());
  EXPECT_EQ("Alice", apres_partie[0]);
  EXPECT_EQ("Points perdus : " + affichage(std::round(a.perdu * 10) / 10, platform.decimal_separator()),
            apres_partie[1]);
  EXPECT_EQ("Précision : " + std::to_string(std::lround(a.precision())) + " % des choix", apres_partie[2]);
  EXPECT_EQ("Les coups les plus coûteux :", apres_partie[3]);
  const strategie::CoutCoup pire = a.plus_couteux(1).front();
  EXPECT_EQ(0u, apres_partie[4].find("Tour " + std::to_string(pire.tour) + " : ")) << apres_partie[4];
  EXPECT_EQ("Tour 39 : " + affichage(std::round(a.coups[38].cout * 10) / 10, platform.decimal_separator()),
            apres_partie.back());

  program().feuille8().click(*program().feuille8().find("ok8"));
  EXPECT_FALSE(program().feuille8().loaded());
  Feuille1& r = rouvrir(w, "analyse", false);
  ASSERT_TRUE(r.joueurs.relecture());
  r.choose("M_Analyse");
  std::vector<std::string> enregistree = shown();
  EXPECT_EQ(apres_partie, enregistree);
}

// Once the window is open, the costs the tables only estimate are refined by games played on: the
// first refined figure replaces its move's cost and the points lost; closed, the window gets no more.
TEST_F(AnalysisTest, EstimatedCostsAreRefinedOnceOpen) {
  Feuille1& w = start_with_tables(true);
  program().session.affinage = affinage_rapide();
  play_game();
  const strategie::Evaluateur expert = strategie::Evaluateur::expert(tables_expert());
  strategie::AnalysePartie a = strategie::analyser_partie(program().session.relecture.coups, 39, 1, 0, expert);
  ASSERT_FALSE(a.estimes.empty());
  const strategie::Choix& choix = a.estimes.front().choix;
  const strategie::ReglageCout reglage = affinage_rapide();
  const std::atomic<bool> arret{false};
  const strategie::CoutJoue r = *strategie::cout_joue(choix.position, choix.meilleure, choix.jouee, expert, 1, arret, reglage);
  ASSERT_NE(std::round(r.cout * 10), std::round(a.estimes.front().cout * 10)) << "the fixture means to show a change";

  ASSERT_TRUE(w.press_shortcut("F11"));
  int posted = 0;
  for (int waited = 0; posted == 0 && waited < 120000; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    posted = program().app.run_posted();
  }
  ASSERT_EQ(posted, 1);
  a.affiner(0, r.cout);
  const std::vector<std::string> vus = shown();
  const char separateur = platform.decimal_separator();
  EXPECT_EQ("Points perdus : " + affichage(std::round(a.perdu * 10) / 10, separateur), vus[1]);
  const strategie::CoutCoup& coup = a.coups[a.estimes.front().coup];
  EXPECT_EQ("Tour " + std::to_string(coup.tour) + " : " + affichage(std::round(coup.cout * 10) / 10, separateur),
            vus[vus.size() - 39 + a.estimes.front().coup]);

  program().feuille8().click(*program().feuille8().find("ok8"));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(program().app.run_posted(), 0);
}

// Asked for while the engine's tables are still being built, the analysis says so and opens by
// itself once they are ready, without a second F11.
TEST_F(AnalysisTest, OpensOnceTheTablesAreReady) {
  Feuille1& w = start_with_tables(false);
  play_game();
  ASSERT_TRUE(w.press_shortcut("F11"));
  ASSERT_FALSE(platform.shown.empty());
  EXPECT_EQ("L'ordinateur se prépare…\nL'analyse s'ouvrira dès qu'il sera prêt.", platform.shown.back().text);
  EXPECT_FALSE(program().feuille8().loaded());
  EXPECT_EQ(1, release_tables());
  EXPECT_TRUE(program().feuille8().loaded());
}

// With the coach on, stepping a replay says each recorded move's cost as the analysis gives it.
TEST_F(AnalysisTest, AReplaySaysEachMovesCost) {
  const strategie::AnalysePartie a = replay_with_the_coach();
  Feuille1& r = f();
  for (int coup = 0; coup < 39; ++coup) {
    r.click(*r.vue_sauvegardes.continuer);
    const double dixiemes = std::round(a.coups[static_cast<std::size_t>(coup)].cout * 10) / 10;
    EXPECT_EQ(dixiemes <= 0 ? "Meilleur choix"
                            : "Ce choix coûte " + affichage(dixiemes, platform.decimal_separator()) +
                                  (dixiemes < 2 ? " point" : " points"),
              line(1))
        << "move " << coup;
  }
}


// In a replay a move's estimated cost is refined too, and its figure replaced once refined.
TEST_F(AnalysisTest, AReplayRefinesEachMovesEstimatedCost) {
  const strategie::AnalysePartie a = replay_with_the_coach();
  ASSERT_EQ(a.estimes.front().coup, 0u) << "the fixture means the first move to be estimated";
  const strategie::Choix& choix = a.estimes.front().choix;
  const strategie::ReglageCout reglage = affinage_rapide();
  const std::atomic<bool> arret{false};
  const strategie::CoutJoue r = *strategie::cout_joue(choix.position, choix.meilleure, choix.jouee,
                                                      strategie::Evaluateur::expert(tables_expert()), 1, arret, reglage);
  const double refined = a.coups[0].cout + r.cout - a.estimes.front().cout;
  ASSERT_NE(std::round(refined * 10), std::round(a.coups[0].cout * 10)) << "the fixture means to show a change";

  f().click(*f().vue_sauvegardes.continuer);
  EXPECT_EQ(line(1), texte_cout(a.coups[0].cout, platform.decimal_separator()));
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

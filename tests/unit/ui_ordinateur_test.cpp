// SPDX-License-Identifier: GPL-3.0-or-later
// The game against the computer on the main window: the menu items, the computer's turn run by its
// timer one step per tick while the player's input is ignored, a whole game counted as the player's
// one-player game, the stop at a new game or at the end of the program, the replay of a saved game,
// and the mode and level kept in the data file as keys of their own.

#include <gtest/gtest.h>

#include <random>

#include "rules/data_file.h"
#include "rules/tables.h"
#include "tests/unit/strategy_fixture.h"

namespace zok::testing {
namespace {

class OpponentTest : public StrategyTest {
 protected:
  Feuille1& start_against_computer() {
    Feuille1& w = start_with_tables(true);
    w.press_shortcut("F8");
    for (int k = 0; k < 400; ++k) platform.dice.push_back(static_cast<int>(rng() % 6) + 1);
    return w;
  }

  // The player's turn: one roll, then a cell the rules allow (taken at random).
  void player_turn() {
    Feuille1& w = f();
    w.click(*w.lancer_bouton);
    ++rolls;
    std::vector<int> cells;
    for (int i = 0; i < 39; ++i)
      if (examiner_case(w.partie, i) == Clic::a_jouer) cells.push_back(i);
    ASSERT_FALSE(cells.empty());
    w.click(*w.vue_feuille.cas[cells[rng() % cells.size()]]);
  }

  // Ticks the computer's timer until its turn is over; the number of ticks.
  int computer_turn() {
    Feuille1& w = f();
    int ticks = 0;
    while (w.minuterie_ordinateur->enabled && ticks < 20) {
      w.tick(*w.minuterie_ordinateur);
      ++ticks;
    }
    return ticks;
  }

  std::mt19937 rng{7};
  int rolls = 0;  // the player's
};

TEST_F(OpponentTest, MenuItemsChooseTheModeAndTheLevel) {
  Feuille1& w = start_with_tables(true);
  ASSERT_TRUE(w.press_shortcut("F8"));
  EXPECT_TRUE(w.menu("M_Ordinateur").checked);
  EXPECT_FALSE(w.menu("M_Un").checked || w.menu("M_Deux").checked);
  EXPECT_EQ(w.width, 10000);
  // The level shows beside the name, which stays the name kept.
  EXPECT_EQ(w.vue_feuille.jou[1]->caption, "Ordinateur (Expert)");
  EXPECT_EQ(w.vue_feuille.plaque(1), "Ordinateur");
  EXPECT_EQ(w.partie.nb_joueurs, 2);
  w.choose("M_Débutant");
  EXPECT_EQ(w.vue_feuille.jou[1]->caption, "Ordinateur (Débutant)");
  w.choose("M_Maître");
  EXPECT_EQ(w.vue_feuille.jou[1]->caption, "Ordinateur (Maître)");
  w.choose("M_Débutant");
  EXPECT_TRUE(w.menu("M_Débutant").checked);
  EXPECT_FALSE(w.menu("M_Expert").checked);
  w.choose("M_Deux");
  EXPECT_FALSE(w.menu("M_Ordinateur").checked);
  EXPECT_EQ(w.vue_feuille.jou[1]->caption, "Bruno");
  EXPECT_FALSE(w.joueurs.contre_ordinateur());
  w.press_shortcut("F8");
  w.choose("M_Un");
  EXPECT_EQ(w.width, 7340);
  EXPECT_FALSE(w.joueurs.contre_ordinateur());
  // Every access letter of the sub-menu is its own.
  std::string letters;
  for (const auto& item : w.menu("M_Nbj").items)
    if (auto a = item->caption.find('&'); a != std::string::npos) letters += static_cast<char>(std::tolower(item->caption[a + 1]));
  std::string sorted = letters;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << letters;
}

TEST_F(OpponentTest, TheComputersTurnRunsOneStepPerTickWhileThePlayerWaits) {
  Feuille1& w = start_against_computer();
  w.click(*w.lancer_bouton);
  const std::array<int, 7> faces = w.partie.compte_faces;
  w.click(*w.vue_feuille.cas[0]);
  ASSERT_EQ(w.partie.joueur, 1);
  EXPECT_TRUE(w.minuterie_ordinateur->enabled);
  EXPECT_EQ(w.minuterie_ordinateur->interval, 400);
  EXPECT_FALSE(w.lancer_bouton->enabled);
  EXPECT_EQ(w.msg->caption, "Ordinateur : 1° coup");

  // The player's clicks change nothing: the roll, a die, a cell of either sheet, its last move.
  w.lancer();
  EXPECT_EQ(w.partie.lancers, 0);
  for (int i : {0, 1, 39, 77}) w.click(*w.vue_feuille.cas[i]);
  EXPECT_EQ(w.partie.nb_remplies, 1);
  EXPECT_EQ(w.partie.joueur, 1);

  // Roll, then keep or cell, in turn: a roll counts one more roll, a keep changes no die.
  int ticks = 0;
  bool keep_next = false;
  while (w.partie.joueur == 1) {
    ASSERT_LT(ticks, 6);
    const Partie before = w.partie;
    w.tick(*w.minuterie_ordinateur);
    ++ticks;
    if (w.partie.joueur == 0) break;
    if (!keep_next) {
      EXPECT_EQ(w.partie.lancers, before.lancers + 1);
      EXPECT_EQ(w.msg->caption, w.partie.lancers == 3 ? "Ordinateur : case ?" : texte_coup("Ordinateur", w.partie.lancers + 1));
      const std::array<int, 5> choice = w.partie.a_relancer;
      w.click(*w.vue_des.interrupteur[0]);
      w.click(*w.vue_des.rouge);
      EXPECT_EQ(w.partie.a_relancer, choice);
    } else {
      EXPECT_EQ(w.partie.lancers, before.lancers);
      EXPECT_EQ(w.partie.des, before.des);
      EXPECT_NE(w.partie.a_relancer, (std::array<int, 5>{}));  // at least one die is rolled again
    }
    EXPECT_FALSE(w.lancer_bouton->enabled);
    keep_next = !keep_next;
  }
  EXPECT_EQ(ticks % 2, 0);  // it ended on a cell, after a roll
  EXPECT_EQ(w.partie.nb_remplies, 2);
  EXPECT_EQ(examiner_case(w.partie, w.partie.derniere_case), Clic::reprise);
  EXPECT_GE(w.partie.derniere_case, 39);
  EXPECT_FALSE(w.minuterie_ordinateur->enabled);
  EXPECT_TRUE(w.lancer_bouton->enabled);
  EXPECT_EQ(w.msg->caption, "Alice : 1° coup");
  EXPECT_EQ(w.partie.compte_faces, faces);  // the computer's dice count nowhere

  // The computer's move cannot be taken back by the player.
  const int computers = w.partie.derniere_case;
  w.click(*w.vue_feuille.cas[computers]);
  EXPECT_EQ(w.partie.nb_remplies, 2);

  // Its dice and its cell stay on screen until the player's first roll.
  int pips = 0;
  for (const Element* pip : w.vue_des.forme3) pips += pip->visible;
  EXPECT_GE(pips, 5);
  EXPECT_TRUE(w.vue_feuille.jouee->visible);
  EXPECT_EQ(std::make_pair(w.vue_feuille.jouee->left, w.vue_feuille.jouee->top),
            std::make_pair(w.vue_feuille.cas[computers]->left, w.vue_feuille.cas[computers]->top));
  w.click(*w.lancer_bouton);
  EXPECT_FALSE(w.vue_feuille.jouee->visible);
}

// The expert never moves before its tables are built: its turn waits, saying so, and runs once they
// are ready, its first roll announced as in any turn.
TEST_F(OpponentTest, TheExpertWaitsForItsTables) {
  Feuille1& w = start_with_tables(false);
  w.press_shortcut("F8");
  for (int k = 0; k < 40; ++k) platform.dice.push_back(k % 6 + 1);
  w.click(*w.lancer_bouton);
  w.click(*w.vue_feuille.cas[0]);
  EXPECT_EQ(w.msg->caption, "L'ordinateur se prépare…");
  for (int k = 0; k < 3; ++k) w.tick(*w.minuterie_ordinateur);
  EXPECT_EQ(w.partie.lancers, 0);
  EXPECT_EQ(w.msg->caption, "L'ordinateur se prépare…");
  EXPECT_TRUE(w.minuterie_ordinateur->enabled);

  release_tables();
  w.tick(*w.minuterie_ordinateur);
  EXPECT_EQ(w.partie.lancers, 0);
  EXPECT_EQ(w.msg->caption, "Ordinateur : 1° coup");
  EXPECT_GT(computer_turn(), 1);
  EXPECT_EQ(w.partie.joueur, 0);
  EXPECT_EQ(w.partie.nb_remplies, 2);
}

TEST_F(OpponentTest, AWholeGameCountsThePlayersSheetAsAOnePlayerGame) {
  Feuille1& w = start_against_computer();
  w.choose("M_Valider");  // the player is asked before using a cell early; the computer never is
  while (!w.partie_finie()) {
    player_turn();
    const std::size_t questions = platform.shown.size();
    const int ticks = computer_turn();
    if (w.partie_finie()) break;
    EXPECT_GE(ticks, 2);
    EXPECT_EQ(platform.shown.size(), questions);
  }
  ASSERT_EQ(w.partie.nb_remplies, 78);
  const int player = totaux_joueur(w.partie, 0).total, computer = totaux_joueur(w.partie, 1).total;
  EXPECT_GT(computer, 300);
  if (player != computer) {
    EXPECT_EQ(w.verdict[player > computer ? 0 : 1]->caption, "GAGNANT");
    EXPECT_EQ(w.verdict[player > computer ? 1 : 0]->caption, "PERDANT");
  } else {
    EXPECT_EQ(w.verdict[2]->caption, "EGALITE");
  }

  const std::string d = data_file();
  auto number = [&d](std::string_view key) { return valeur_texte(champ(d, key)); };
  EXPECT_EQ(number("nbpart]"), 1);
  EXPECT_EQ(number("totsco]"), player);
  long long faces = 0, grids = 0;
  for (int face = 1; face <= 6; ++face) faces += number(cle_face(face));
  EXPECT_EQ(faces, 5 * rolls);
  for (int b = 0; b < 10; ++b) grids += number(cle_tranche(b));
  EXPECT_EQ(grids, 1);
  EXPECT_EQ(number(cle_tranche(tranche(player))), 1);
  long long zoks = 0;
  for (int c = 0; c < 3; ++c) zoks += w.partie.valeur_case(indice_case(0, c, ligne_zok));
  EXPECT_EQ(number(cle_ligne(13)), zoks);
  EXPECT_EQ(program().session.dernieres_parties[program().session.pos_partie], player);
  EXPECT_EQ(program().session.records.nb_joueurs, 1);
}

TEST_F(OpponentTest, ANewGameOrTheEndStopsTheComputerAtOnce) {
  Feuille1& w = start_against_computer();
  player_turn();
  ASSERT_TRUE(w.minuterie_ordinateur->enabled);
  w.choose("M_Nouvelle");
  Feuille1& again = f();
  EXPECT_FALSE(again.minuterie_ordinateur->enabled);
  EXPECT_EQ(again.partie.nb_remplies, 0);
  EXPECT_TRUE(again.menu("M_Ordinateur").checked);  // the mode stays

  player_turn();
  w.tick(*again.minuterie_ordinateur);
  ASSERT_EQ(again.partie.lancers, 1);
  again.choose("M_Quitter");
  EXPECT_TRUE(program().app.ended());
  const Partie at_the_end = again.partie;
  again.pas_ordinateur();  // a tick that was already on its way
  EXPECT_EQ(again.partie.des, at_the_end.des);
  EXPECT_EQ(again.partie.lancers, at_the_end.lancers);
  EXPECT_FALSE(again.minuterie_ordinateur->enabled);
}

// The master settles its close choices on a thread of its own: the step that starts the thinking
// leaves the game as it was, the next one plays the decision found (the cell, or the dice to keep);
// a new game drops the thinking at once.
TEST_F(OpponentTest, TheMasterThinksOnAThreadOfItsOwn) {
  Feuille1& w = start_against_computer();
  for (int k = 0; k < 2000; ++k) platform.dice.push_back(static_cast<int>(rng() % 6) + 1);
  w.choose("M_Maître");
  int pensees = 0;
  while (pensees < 2 && !w.partie_finie()) {
    player_turn();
    for (int k = 0; k < 20 && w.minuterie_ordinateur->enabled; ++k) {
      const Partie avant = w.partie;
      w.tick(*w.minuterie_ordinateur);
      if (!w.ordinateur.reflexion()) continue;
      EXPECT_EQ(w.partie.des, avant.des);
      EXPECT_EQ(w.partie.nb_remplies, avant.nb_remplies);
      if (++pensees == 2) break;
      while (!w.ordinateur.reflexion()->prete()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      const strategie::Decision d = w.ordinateur.reflexion()->decision();
      w.tick(*w.minuterie_ordinateur);
      EXPECT_FALSE(w.ordinateur.reflexion());
      if (d.est_case()) {
        EXPECT_EQ(w.partie.derniere_case, strategie::case_partie(1, d.cellule));
        EXPECT_EQ(w.partie.nb_remplies, avant.nb_remplies + 1);
        EXPECT_EQ(w.partie.joueur, 0);
      } else {
        EXPECT_EQ(w.partie.des, avant.des);
        for (std::size_t de = 0; de < 5; ++de) EXPECT_EQ(w.partie.a_relancer[de] == 0, d.garde[de]) << de;
      }
    }
  }
  ASSERT_EQ(pensees, 2);
  ASSERT_TRUE(w.ordinateur.reflexion());
  w.choose("M_Nouvelle");
  EXPECT_FALSE(f().ordinateur.reflexion());
  EXPECT_FALSE(f().minuterie_ordinateur->enabled);
}

TEST_F(OpponentTest, ASavedGameReplaysWithoutAComputerTurnAndCountsNothing) {
  Feuille1& w = start_against_computer();
  while (!w.partie_finie()) {
    player_turn();
    computer_turn();
  }
  const std::array<Case, 78> cells = w.partie.cases;
  w.choose("M_Enregistrer");
  w.type(*w.vue_sauvegardes.benregistrer, "contre");
  w.click(*w.vue_sauvegardes.ok);
  ASSERT_NE(data_file().find("<contre"), std::string::npos);
  EXPECT_NE(data_file().find("Ordinateur"), std::string::npos);
  const std::string counted = champ(data_file(), "nbpart]");

  w.choose("M_Nouvelle");
  Feuille1& r = f();
  r.choose("M_Ouvrir");
  r.click(*r.vue_sauvegardes.continuer);
  ASSERT_TRUE(r.joueurs.relecture());
  for (int step = 0; step < 100 && !r.partie_finie(); ++step) {
    r.click(*r.vue_sauvegardes.continuer);
    EXPECT_FALSE(r.minuterie_ordinateur->enabled);
  }
  EXPECT_TRUE(r.partie_finie());
  EXPECT_EQ(r.partie.cases, cells);
  EXPECT_EQ(champ(data_file(), "nbpart]"), counted);
  EXPECT_EQ(r.vue_feuille.jou[1]->caption, "Ordinateur ");
}

// A data file never told of the computer stays byte for byte as it was; once the mode or the level is
// chosen, its keys are inserted before the saved games and read back by the next run.
TEST_F(OpponentTest, ModeAndLevelAreKeptAsKeysOfTheirOwn) {
  const std::string saved = "<vieille       1 Ana >  ";
  write_data_file(contenu_initial() + saved);
  {
    Feuille1& w = main_window();
    w.choose("M_Deux");
    w.choose("M_Un");
    w.choose("M_Quitter");
  }
  // What the end of the program writes (the window's place, the names, the dice counts) and no more.
  const std::string untouched = data_file();
  EXPECT_EQ(untouched.find("ordi  ]"), std::string::npos);
  EXPECT_EQ(untouched.find("niveau]"), std::string::npos);
  const std::string keys = untouched.substr(0, untouched.find(saved));
  ASSERT_EQ(keys + saved, untouched);

  Program first(platform, data_path());
  first.app.dispatch([&first] { first.app.focus(first.feuille1()); });
  first.feuille1().choose("M_Ordinateur");
  first.feuille1().choose("M_Débutant");
  first.feuille1().choose("M_Quitter");
  EXPECT_EQ(data_file(), avec(keys, "nbj   ]", "2") + "ordi  ] " + champ16(1) + "\r\nniveau] " +
                             champ16(1) + "\r\n" + saved);

  Program second(platform, data_path());
  second.app.dispatch([&second] { second.app.focus(second.feuille1()); });
  Feuille1& w = second.feuille1();
  EXPECT_TRUE(w.menu("M_Ordinateur").checked);
  EXPECT_TRUE(w.menu("M_Débutant").checked);
  EXPECT_EQ(w.vue_feuille.jou[1]->caption, "Ordinateur (Débutant)");
  EXPECT_EQ(w.width, 10000);
  w.choose("M_Un");
  w.choose("M_Expert");
  w.choose("M_Quitter");
  EXPECT_EQ(data_file(), keys + "ordi  ] " + champ16(0) + "\r\nniveau] " + champ16(2) + "\r\n" + saved);

  Program third(platform, data_path());
  third.app.dispatch([&third] { third.app.focus(third.feuille1()); });
  third.feuille1().choose("M_Maître");
  third.feuille1().choose("M_Quitter");
  EXPECT_EQ(data_file(), keys + "ordi  ] " + champ16(0) + "\r\nniveau] " + champ16(3) + "\r\n" + saved);
  Program fourth(platform, data_path());
  fourth.app.dispatch([&fourth] { fourth.app.focus(fourth.feuille1()); });
  EXPECT_TRUE(fourth.feuille1().menu("M_Maître").checked);
  EXPECT_FALSE(fourth.feuille1().menu("M_Expert").checked || fourth.feuille1().menu("M_Débutant").checked);
}

}  // namespace
}  // namespace zok::testing

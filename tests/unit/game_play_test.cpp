// SPDX-License-Identifier: GPL-3.0-or-later

#include <numeric>
#include <random>

#include "tests/unit/game_fixture.h"

namespace zok::testing {
namespace {

// One sheet played cell by cell: the cell (within the sheet) and the dice of its move.
struct Move {
  int cell;
  Des des;
};

// The descending column top to bottom, the ascending one bottom to top, the free column Maxi and
// Mini first: each ordered column makes 107 (77 and the bonus) + 187 = 294, the free column strikes
// its Mini (above its Maxi) and its Full and makes 246, so 834 in all, with 15 four-of-a-kinds
// (lines 1, 3 and 5 with at least four dice, "Carré" and "Zok") and 6 five-of-a-kinds.
std::vector<Move> sheet_script() {
  const Des line_dice[13] = {{1, 1, 1, 1, 2}, {2, 2, 2, 3, 4}, {3, 3, 3, 3, 1}, {4, 4, 4, 5, 6}, {5, 5, 5, 5, 5},
                             {6, 6, 6, 1, 2}, {1, 2, 3, 1, 2}, {2, 2, 5, 5, 5}, {1, 2, 3, 4, 5}, {6, 6, 6, 5, 5},
                             {1, 1, 2, 2, 3}, {6, 6, 6, 6, 1}, {4, 4, 4, 4, 4}};
  std::vector<Move> moves;
  for (int l = 0; l < 13; ++l) moves.push_back({l, line_dice[l]});
  for (int l = 12; l >= 0; --l) moves.push_back({13 + l, line_dice[l]});
  moves.push_back({26 + ligne_maxi, line_dice[ligne_mini]});
  moves.push_back({26 + ligne_mini, line_dice[ligne_maxi]});
  for (int l : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12})
    moves.push_back({26 + l, l == ligne_full ? Des{1, 2, 3, 4, 6} : line_dice[l]});
  return moves;
}

class GamePlay : public GameTest {
 protected:
  // Every third move is played with two rolls, the first one of no use.
  void play(int player, int n, const Move& m) {
    const int cell = 39 * player + m.cell;
    if (n % 3 == 2) roll({6, 5, 3, 2, 1});
    roll({m.des[0], m.des[1], m.des[2], m.des[3], m.des[4]});
    click_cell(cell);
  }

  bool used(int i) { return (cell(i) != " " && !cell(i).empty()) || (cell(i).empty() && back(i) != column_colour(i)); }

  // The rules that hold after every event of a game.
  void check_invariants() {
    Feuille1& w = f();
    int used_cells = 0;
    for (int p = 0; p < 2; ++p) {
      for (int c = 0; c < 3; ++c) {
        bool open_seen = false;
        for (int k = 0; k < 13; ++k) {
          const int i = 39 * p + 13 * c + (c == 1 ? 12 - k : k);
          const bool u = used(i);
          used_cells += u;
          if (c == 2) {
            EXPECT_TRUE(u || cell(i) == " ") << "free column cell " << i << " '" << cell(i) << "'";
          } else if (!open_seen) {
            // The first line not yet used in the column's order is the one free cell.
            if (!u) {
              EXPECT_EQ(" ", cell(i)) << "ordered column cell " << i;
              open_seen = true;
            }
          } else {
            EXPECT_EQ("", cell(i)) << "cell " << i << " after the free one";
            EXPECT_EQ(column_colour(i), back(i)) << "cell " << i << " after the free one";
          }
          if (u && !cell(i).empty()) {
            EXPECT_GE(w.partie.valeur_case(i), 1) << i;
            EXPECT_LE(w.partie.valeur_case(i), 50) << i;
          }
        }
      }
      // Totals show nothing before the player's first move, then their values.
      if (w.vue_feuille.total[p]->caption.empty()) continue;
      int total = 0;
      for (int c = 0; c < 3; ++c) {
        int small = 0, rest = 0;
        for (int l = 0; l < 13; ++l) (l < 6 ? small : rest) += w.partie.valeur_case(39 * p + 13 * c + l);
        if (small >= 60) small += 30;
        EXPECT_EQ(std::to_string(small), w.vue_feuille.tot[6 * p + c]->caption) << "player " << p << " column " << c;
        EXPECT_EQ(std::to_string(small + rest), w.vue_feuille.tot[6 * p + 3 + c]->caption) << "player " << p << " column " << c;
        total += small + rest;
      }
      EXPECT_EQ(std::to_string(total), w.vue_feuille.total[p]->caption) << "player " << p;
    }
    EXPECT_EQ(used_cells, w.partie.nb_remplies);
    if (!w.partie_finie()) {
      EXPECT_EQ(w.partie.lancers < 3, w.lancer_bouton->enabled) << "lancers " << w.partie.lancers;
    }
  }
};

TEST_F(GamePlay, WholeOnePlayerGame) {
  Feuille1& w = start();
  const std::vector<Move> script = sheet_script();
  ASSERT_EQ(39u, script.size());
  int rolls = 0;
  for (int n = 0; n < 39; ++n) {
    play(0, n, script[n]);
    rolls += n % 3 == 2 ? 2 : 1;
    ASSERT_EQ(n + 1, w.partie.nb_remplies) << "move " << n << " on cell " << script[n].cell;
    check_invariants();
    // Every rolled die is counted, until the end of the game adds the counts to the statistics.
    if (!w.partie_finie()) {
      EXPECT_EQ(5 * rolls, std::accumulate(w.partie.compte_faces.begin(), w.partie.compte_faces.end(), 0));
    }
    EXPECT_EQ(0, w.partie.joueur);
    EXPECT_EQ(script[n].cell, program().session.relecture.coups[n].case_jouee);
    EXPECT_EQ(n % 3 == 2 ? 2 : 1, program().session.relecture.coups[n].lancers);
  }
  EXPECT_TRUE(w.partie_finie());
  const char* totals[6] = {"107", "107", "107", "294", "294", "246"};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(totals[k], w.vue_feuille.tot[k]->caption) << k;
  EXPECT_EQ("834", w.vue_feuille.total[0]->caption);
  EXPECT_EQ(15, w.partie.nb_carres[0]);
  EXPECT_EQ(6, w.partie.nb_zoks[0]);
  EXPECT_EQ("", cell(26 + ligne_mini));
  EXPECT_EQ(palette(6), back(26 + ligne_mini));  // struck with a full on the dice
  for (int i = 39; i < 78; ++i) EXPECT_FALSE(used(i)) << i;

  // The last move cannot be taken back once the game is over.
  click_cell(38);
  EXPECT_EQ("50", cell(38));
  EXPECT_EQ(39, w.partie.nb_remplies);
}

TEST_F(GamePlay, WholeTwoPlayerGame) {
  Feuille1& w = start(2);
  const std::vector<Move> script = sheet_script();
  for (int n = 0; n < 39; ++n)
    for (int p = 0; p < 2; ++p) {
      EXPECT_EQ(p, w.partie.joueur);
      EXPECT_EQ(palette(p == 0 ? 10 : 12), w.vue_feuille.jou_vali[0]->back);
      EXPECT_EQ(palette(p == 0 ? 12 : 10), w.vue_feuille.jou_vali[1]->back);
      EXPECT_EQ(w.noms[p] + " : 1° coup", w.msg->caption);
      play(p, n, script[n]);
      ASSERT_EQ(2 * n + p + 1, w.partie.nb_remplies) << "move " << n << " of player " << p;
      check_invariants();
    }
  EXPECT_TRUE(w.partie_finie());
  EXPECT_EQ(39 + 38, program().session.relecture.coups[77].case_jouee);  // the last move is player 1's
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ("834", w.vue_feuille.total[p]->caption);
    EXPECT_EQ(15, w.partie.nb_carres[p]);
    EXPECT_EQ(6, w.partie.nb_zoks[p]);
  }
}

// A session reads the data file once, at its start: the folder lock keeps other copies of the
// program away, so the game, its end, the windows that show the file and a new game work on memory.
TEST_F(GamePlay, ASessionReadsTheDataFileOnce) {
  write_data_file(contenu_initial());
  Feuille1& w = start();
  const std::vector<Move> script = sheet_script();
  for (int n = 0; n < 39; ++n) play(0, n, script[n]);
  ASSERT_TRUE(w.partie_finie());
  for (const char* item : {"M_Stat", "M_Répartition", "M_Score", "M_Eparties", "M_Nouvelle", "M_Ouvrir", "M_Quitter"})
    f().choose(item);
  EXPECT_EQ(1, platform.reads);
  EXPECT_EQ(champ16(1), champ(data_file(), "nbpart]"));
  EXPECT_EQ(champ(contenu_initial(), "rv   1]"), champ(data_file(), "rv   1]"));  // the reset reached the disk
}

// A first read that fails is tried again by the next reader, which then works on the file's data.
TEST_F(GamePlay, AFailedReadIsTriedAgain) {
  write_data_file(contenu_initial());
  platform.fail_reads = true;
  start();
  platform.fail_reads = false;
  f().choose("M_Stat");
  f().choose("M_Score");
  EXPECT_EQ(2, platform.reads);
}

class GameRandomPlay : public GamePlay, public ::testing::WithParamInterface<int> {};

// Random games through the mouse: every kind of click, hovering, undo, the confirmation options with
// random answers. The rules of the sheet hold after every event. Odd seeds play two-player games.
TEST_P(GameRandomPlay, SheetRulesHoldAfterEveryEvent) {
  std::mt19937 random(GetParam());
  auto chance = [&](double p) { return std::uniform_real_distribution<>(0, 1)(random) < p; };
  auto pick = [&](int n) { return std::uniform_int_distribution<>(0, n - 1)(random); };
  Feuille1& w = start(1 + GetParam() % 2);
  w.partie.options.confirmer_barrer = chance(0.3);
  w.partie.options.confirmer_valider = chance(0.3);
  w.partie.options.couleurs = chance(0.5);
  w.assistance.resultats = chance(0.5);
  for (int step = 0; step < 20000 && !w.partie_finie(); ++step) {
    const int action = pick(100);
    if (action < 30) {
      platform.dice.clear();
      for (int k = 0; k < 5; ++k) platform.dice.push_back(1 + pick(6));
      w.click(*w.lancer_bouton);
    } else if (action < 60) {
      std::vector<int> free;
      for (int i = 39 * w.partie.joueur; i < 39 * w.partie.joueur + 39; ++i)
        if (w.partie.libre(i)) free.push_back(i);
      platform.answers = {chance(0.8), chance(0.8)};
      if (!free.empty()) click_cell(free[pick(int(free.size()))]);
    } else if (action < 65) {
      if (w.partie.derniere_case != Partie::aucune) click_cell(w.partie.derniere_case);
    } else if (action < 75) {
      click_cell(pick(78));
    } else if (action < 82) {
      click_die(pick(5));
    } else if (action < 85) {
      dblclick_die(pick(5));
    } else if (action < 88) {
      Element* squares[] = {w.vue_des.rouge, w.vue_des.vert, w.vue_des.inv_rv[0], w.vue_des.inv_rv[1]};
      w.click(*squares[pick(4)]);
    } else if (action < 95) {
      hover(pick(78), pick(3));
    } else if (action < 98) {
      w.click(*w.vue_feuille.etiquette1[pick(32)]);
    } else {
      w.click(*w.dessin1);
    }
    check_invariants();
    if (HasFailure()) FAIL() << "step " << step << ", action " << action;
  }
  EXPECT_TRUE(w.partie_finie());
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameRandomPlay, ::testing::Range(1, 41));

}  // namespace
}  // namespace zok::testing

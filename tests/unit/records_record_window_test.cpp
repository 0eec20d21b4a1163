// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/tables.h"
#include "tests/unit/fixture.h"
#include "windows/feuille2/feuille2.h"

namespace zok {
namespace {

// Checks the window that announces new records one at a time, by filling the session's record
// tables directly, opening the window and reading its labels after each click on OK. SetUp gives
// all ranks the value 10, which stands for a player who entered no table, so a test announces just
// what it places. Placements must come before the window is opened, because the first record is
// already on display at that point.
class RecordWindowTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    for (auto& joueur : program().session.records.rang_joueur)
      for (int& r : joueur) r = 10;
  }
  // Player p entered category k at rank r with this name and value.
  void placer(int p, int k, int r, const std::string& nom, int valeur) {
    // Ranks count from 1 and table rows from 0, so rank 2 in category 0 goes to row 1 of column 0.
    RecordResults& res = program().session.records;
    res.rang_joueur[p][k] = r;
    res.tab_noms[r - 1][k] = texte16(nom);
    res.tab_valeurs[r - 1][k] = static_cast<std::int16_t>(valeur);
  }
  Feuille2& open(int nb_joueurs) {
    main_window();
    Program& p = program();
    p.session.records.nb_joueurs = nb_joueurs;
    p.app.dispatch([&p] { p.app.focus(p.feuille2()); });
    return p.feuille2();
  }
  // What the window shows, or "closed".
  std::string shown(Feuille2& f) {
    if (!f.loaded()) return "closed";
    return f.at("nom").caption + "|" + f.at("rang").caption + "|" + f.at("score").caption;
  }
  std::vector<std::string> every_record(Feuille2& f) {
    std::vector<std::string> seen{shown(f)};
    // The bound of 20 entries ends the loop if the clicks do not close the window, so such a
    // failure shows as a wrong list rather than a hang.
    while (f.loaded() && seen.size() < 20) {
      f.click("ok2");
      seen.push_back(shown(f));
    }
    return seen;
  }
};

TEST_F(RecordWindowTest, OnePlayerSeesEachRecordThenTheWindowCloses) {
  program().session.haut_fenetre = 1000;
  program().session.gauche_fenetre = -300;
  placer(0, 0, 2, "Anne", 760);
  placer(0, 2, 1, "Anne", 112);
  placer(1, 1, 1, "Ghost", 999);  // a second player does not exist in a one-player game
  Feuille2& f = open(1);
  EXPECT_EQ(f.top, 1000 + 1430);
  EXPECT_EQ(f.left, -300 + 2840);
  EXPECT_EQ(f.caption, "Zok (Record)");
  EXPECT_EQ(every_record(f), (std::vector<std::string>{"Anne| 2° meilleur score|760",
                                                       "Anne| 1° meilleure petite colonne|112", "closed"}));
  EXPECT_EQ(program().app.active(), &program().feuille1());
}

TEST_F(RecordWindowTest, TwoPlayersInCategoryOrderFirstPlayerFirst) {
  placer(1, 0, 1, "Bea", 780);
  placer(0, 0, 3, "Jean Paul", 760);
  placer(0, 1, 4, "Jean Paul", 280);  // placed below the three kept entries: not shown
  placer(1, 6, 1, "ABCDEFGHIJKLMN", 4);
  placer(0, 7, 1, "Jean Paul", 650);  // the series exist only for one player
  placer(0, 8, 1, "Jean Paul", 650);
  Feuille2& f = open(2);
  // Category comes before player and player before rank: in category 0 the first player's rank 3
  // is announced ahead of the second player's rank 1.
  EXPECT_EQ(every_record(f), (std::vector<std::string>{"Jean Paul| 3° meilleur score|760", "Bea| 1° meilleur score|780",
                                                       "ABCDEFGHIJKLMN| 1° meilleur nombre de zoks|4", "closed"}));
}

TEST_F(RecordWindowTest, OnePlayerReachesTheSeriesCategories) {
  placer(0, 5, 1, "Anne", 7);
  placer(0, 8, 1, "Anne", 612);
  Feuille2& f = open(1);
  // Index 8 is the last of the nine categories handled for one player.
  EXPECT_EQ(every_record(f), (std::vector<std::string>{"Anne| 1° meilleur nombre de carrés|7",
                                                       "Anne| 1° meilleures 10 parties|612", "closed"}));
}

}  // namespace
}  // namespace zok

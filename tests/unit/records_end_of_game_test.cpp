// SPDX-License-Identifier: GPL-3.0-or-later
// The end-of-game pass on a main window whose sheets are filled: what it shows, and every byte it
// changes in the data file.

#include "rules/tables.h"
#include "tests/unit/fixture.h"
#include "windows/feuille2/feuille2.h"

namespace zok {
namespace {

// What one player's sheet shows at the end of a game.
struct Sheet {
  std::array<int, 13> lines{};  // the same in each of the three columns, but for the total's adjustment
  int total = 0;
  std::int16_t carres = 0, zoks = 0;
};

// A sheet of that total: three columns of these lines (small columns 93 with the bonus, 202 in all,
// maxis + minis 102), their "-11" lines raised or lowered alike to reach the total.
Sheet sheet(int total) {
  return {{3, 6, 9, 12, 15, 18, 20, 25, 30, 26, 8, 0, 0}, total};
}

// The total of three columns of the sheet's lines, before the adjustment.
int base_total(const Sheet& s) {
  int small = 0, rest = 0;
  for (int l = 0; l < 13; ++l) (l < 6 ? small : rest) += s.lines[l];
  return 3 * (avec_bonus(small) + rest);
}

// What column c adds to its "-11" line so that the three columns make the sheet's total.
int adjustment(const Sheet& s, int c) {
  const int d = s.total - base_total(s);
  return d / 3 + (c == 2 ? d % 3 : 0);
}

// The data file's text with some fields replaced.
std::string with(std::string text, const std::vector<std::pair<std::string, std::string>>& fields) {
  for (const auto& [key, value] : fields) {
    const auto at = text.find(key);
    EXPECT_NE(at, std::string::npos) << key;
    if (at != std::string::npos) text.replace(at + 8, 16, texte16(value));
  }
  return text;
}

class EndOfGameTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Feuille1& f = main_window();
    f.noms = {"Anne", "Jean Paul"};
    before = data_file();
  }

  // A game of two sheets chosen by `mode` ("M_Deux", "M_Ordinateur"), finished (610 and 645) or
  // abandoned after ten cells, then a new one-player game of 640.
  void two_sheets_then_one_player(std::string_view mode, bool finished) {
    Feuille1& w = main_window();
    w.choose(mode);
    if (finished)
      finish({sheet(610), sheet(645)});
    else
      w.partie.nb_remplies = 10;
    w.choose("M_Nouvelle");
    w.choose("M_Un");
    finish({sheet(640)});
  }

  // Fills the sheets as the game leaves them and runs the pass as the last filled cell does.
  Feuille1& finish(const std::vector<Sheet>& sheets, bool replay = false) {
    Feuille1& f = main_window();
    f.partie.nb_joueurs = static_cast<int>(sheets.size());
    if (replay) f.joueurs.rejouer(f.partie.nb_joueurs);
    for (std::size_t p = 0; p < sheets.size(); ++p) {
      const Sheet& s = sheets[p];
      for (int c = 0; c < 3; ++c)
        for (int l = 0; l < 13; ++l) {
          const int score = s.lines[l] + (l == ligne_moins11 ? adjustment(s, c) : 0);
          f.partie.cases[39 * p + 13 * c + l] = {score > 0 ? Etat::remplie : Etat::barree, static_cast<std::int8_t>(score), -1};
        }
      f.partie.totaux_montres[p] = true;
      f.partie.nb_carres[p] = s.carres;
      f.partie.nb_zoks[p] = s.zoks;
    }
    f.partie.nb_remplies = 39 * f.partie.nb_joueurs;
    program().app.dispatch([&f] { f.bilan_partie(); });
    return f;
  }

  // The statistics fields that grids of sheet() with these totals write over a blank file; the face
  // counts are written even when no die was rolled.
  std::vector<std::pair<std::string, std::string>> statistics(int grids, int score_total, const Sheet& s = sheet(0)) {
    std::vector<std::pair<std::string, std::string>> fields{{"nbpart]", std::to_string(grids)}};
    for (int l = 1; l <= 13; ++l) {
      const int adjust = l - 1 == ligne_moins11 ? score_total - grids * base_total(s) : 0;
      fields.push_back({cle_ligne(l), std::to_string(3 * grids * s.lines[l - 1] + adjust)});
    }
    fields.push_back({"totsco]", std::to_string(score_total)});
    for (int face = 1; face <= 6; ++face) fields.push_back({cle_face(face), "0"});
    return fields;
  }

  std::string shown_record() {
    Feuille2& f = program().feuille2();
    if (!f.loaded()) return "closed";
    return f.at("nom").caption + "|" + f.at("rang").caption + "|" + f.at("score").caption;
  }

  std::string before;
};

TEST_F(EndOfGameTest, NothingHappensBeforeTheLastCell) {
  Feuille1& f = main_window();
  f.partie.nb_remplies = 38;
  program().app.dispatch([&f] { f.bilan_partie(); });
  EXPECT_NE(f.msg->caption, "Fin de partie.");
  EXPECT_EQ(data_file(), before);
}

TEST_F(EndOfGameTest, OnePlayerGameOf640) {
  Program& p = program();
  p.session.pos_partie = 3;
  main_window().partie.compte_faces = {0, 11, 12, 13, 14, 15, 16};
  Feuille1& f = finish({sheet(640)});

  EXPECT_EQ(p.session.dernieres_parties, (std::array<std::int16_t, 10>{0, 0, 0, 640, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(f.menu("M_Enregistrer").enabled);
  EXPECT_EQ(f.msg->caption, "Fin de partie.");
  EXPECT_FALSE(f.lancer_bouton->enabled);
  EXPECT_EQ(f.partie.compte_faces, (std::array<int, 7>{}));

  auto fields = statistics(1, 640);
  for (int face = 1; face <= 6; ++face) fields.push_back({cle_face(face), std::to_string(10 + face)});
  fields.push_back({"tra  4]", "1"});
  // 640 passes 625 only: it takes the last row and 625 is dropped.
  fields.push_back({"rn   7]", "Anne"});
  fields.push_back({"rv   7]", "640"});
  EXPECT_EQ(data_file(), with(before, fields));
  EXPECT_EQ(platform.writes, 2);  // the file's creation at start-up, then the whole pass at once

  EXPECT_EQ(p.session.records.record_battu, 1);
  EXPECT_EQ(p.session.records.rang_joueur[0][0], 7);
  EXPECT_EQ(p.session.records.rang_joueur[1][0], 10);
  EXPECT_EQ(p.app.active(), &p.feuille2());
  EXPECT_EQ(shown_record(), "Anne| 7° meilleur score|640");
}

TEST_F(EndOfGameTest, TwoPlayerGameCountsBothGrids) {
  Program& p = program();
  p.session.dernieres_parties.fill(900);  // would beat the series tables, which two players never touch
  p.session.pos_partie = 5;
  p.session.records.rang_joueur[0][7] = 1;
  p.session.records.tab_noms[0][7] = "from before     ";
  Feuille1& f = finish({sheet(610), sheet(645)});

  EXPECT_EQ(f.verdict[0]->caption, "PERDANT");
  EXPECT_EQ(f.verdict[1]->caption, "GAGNANT");
  EXPECT_EQ(f.verdict[2]->caption, "");
  EXPECT_EQ(p.session.dernieres_parties[5], 900);

  auto fields = statistics(2, 610 + 645);
  fields.push_back({"tra  4]", "2"});  // both totals fall in 600-649
  fields.push_back({"rn   7]", "Jean Paul"});
  fields.push_back({"rv   7]", "645"});
  EXPECT_EQ(data_file(), with(before, fields));
  EXPECT_EQ(p.session.records.rang_joueur[0][7], 1);
  EXPECT_EQ(p.session.records.tab_noms[0][7], "from before     ");
  EXPECT_EQ(shown_record(), "Jean Paul| 7° meilleur score|645");
}

TEST_F(EndOfGameTest, EqualTotalsAreATieAndFollowTheEqualStoredEntry) {
  Program& p = program();
  Feuille1& f = finish({sheet(700), sheet(700)});
  EXPECT_EQ(f.verdict[0]->caption, "");
  EXPECT_EQ(f.verdict[1]->caption, "");
  EXPECT_EQ(f.verdict[2]->caption, "EGALITE");

  auto fields = statistics(2, 1400);
  fields.push_back({"tra  6]", "2"});
  // The stored 700 keeps rank 4; the first player goes before the second; 650 and 625 drop out.
  const struct {
    int rank;
    const char *name, *value;
  } table[] = {{5, "Anne", "700"}, {6, "Jean Paul", "700"}, {7, "X", "675"}};
  for (const auto& row : table) {
    fields.push_back({cle_rang("rn  ", row.rank), row.name});
    fields.push_back({cle_rang("rv  ", row.rank), row.value});
  }
  EXPECT_EQ(data_file(), with(before, fields));
  EXPECT_EQ(shown_record(), "Anne| 5° meilleur score|700");
  p.feuille2().click("ok2");
  EXPECT_EQ(shown_record(), "Jean Paul| 6° meilleur score|700");
}

TEST_F(EndOfGameTest, BelowSixHundredNoTableIsEntered) {
  Sheet s = sheet(599);
  s.lines = {3, 6, 9, 12, 15, 18, 0, 0, 0, 50, 50, 0, 0};  // maxis + minis 300, far above the stored 150
  s.zoks = 9;
  finish({s});
  EXPECT_EQ(program().session.records.record_battu, 0);
  EXPECT_FALSE(program().feuille2().loaded());
  auto fields = statistics(1, 599, s);
  fields.push_back({"tra  3]", "1"});
  EXPECT_EQ(data_file(), with(before, fields));
}

TEST_F(EndOfGameTest, AtSixHundredAnyBeatenTableIsEntered) {
  Sheet s = sheet(600);
  s.lines = {3, 6, 9, 12, 15, 18, 0, 0, 0, 50, 50, 0, 0};
  s.zoks = 4;
  finish({s});
  auto fields = statistics(1, 600, s);
  fields.push_back({"tra  4]", "1"});
  fields.insert(fields.end(), {{"rmmn 1]", "Anne"}, {"rmmv 1]", "300"}, {"rmmn 2]", "X"}, {"rmmv 2]", "150"},
                               {"rmmv 3]", "145"}, {"rnzn 1]", "Anne"}, {"rnzv 1]", "4"}});
  EXPECT_EQ(data_file(), with(before, fields));
  EXPECT_EQ(shown_record(), "Anne| 1° meilleur maxis + minis|300");
  program().feuille2().click("ok2");
  EXPECT_EQ(shown_record(), "Anne| 1° meilleur nombre de zoks|4");
  program().feuille2().click("ok2");
  EXPECT_EQ(shown_record(), "closed");
}

TEST_F(EndOfGameTest, FirstGameOf700LeavesTheSeriesTablesAlone) {
  finish({sheet(700)});
  // The ring held ten zeros: the averages are 140 and 70.
  EXPECT_EQ(program().session.dernieres_parties[0], 700);
  EXPECT_EQ(program().session.records.rang_joueur[0][7], 10);
  EXPECT_EQ(program().session.records.rang_joueur[0][8], 10);
  const std::string file = data_file();
  for (const char* key : {"r5pv 1]", "r0pv 1]"}) EXPECT_EQ(file.substr(file.find(key) + 8, 16), texte16("600")) << key;
}

TEST_F(EndOfGameTest, OnePlayerSeriesEnterTheirTables) {
  Program& p = program();
  p.session.dernieres_parties.fill(650);
  p.session.pos_partie = 9;
  finish({sheet(700)});
  // Five last games 700 + 4 × 650, ten last 700 + 9 × 650.
  EXPECT_EQ(p.session.records.rang_joueur[0][7], 1);
  EXPECT_EQ(p.session.records.tab_valeurs[0][7], 660);
  EXPECT_EQ(p.session.records.tab_valeurs[0][8], 655);
  const std::string file = data_file();
  EXPECT_EQ(file.substr(file.find("r5pn 1]") + 8, 16), texte16("Anne"));
  EXPECT_EQ(file.substr(file.find("r0pv 1]") + 8, 16), texte16("655"));
}

// A damaged file may hold record values below 0: still only a player of the game who reached 600
// enters a table, never the absent second player nor a lower score, both of which bring nothing.
TEST_F(EndOfGameTest, NegativeStoredRecordsTakeOnlyPlayersWhoQualify) {
  const struct {
    int total;
    int rang, valeur_rang_7, battu;
  } cases[] = {{590, 10, -5, 0}, {640, 6, -5, 1}};
  for (const auto& c : cases) {
    write_data_file(with(before, {{"rv   6]", "-5"}, {"rv   7]", "-5"}}));
    program().ini.lire_ini();
    Feuille1& f = main_window();
    f.partie = nouvelle_partie(1);
    finish({sheet(c.total)});
    const RecordResults& r = program().session.records;
    EXPECT_EQ(r.rang_joueur[0][0], c.rang) << c.total;
    EXPECT_EQ(r.rang_joueur[1][0], 10) << c.total;
    EXPECT_EQ(r.tab_valeurs[6][0], c.valeur_rang_7) << c.total;
    EXPECT_EQ(r.record_battu, c.battu) << c.total;
  }
}

// The series of the last ten scores holds one-player games only: a two-player game, finished or
// abandoned, takes no slot, so the score ten one-player games old (900) leaves the list and the
// averages at the next one-player game, and no other score is pushed out.
class SeriesAfterTwoPlayers : public EndOfGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SeriesAfterTwoPlayers, TakesNoPlaceInTheSeries) {
  const bool finished = GetParam();
  Program& p = program();
  p.session.dernieres_parties = {700, 700, 700, 700, 700, 900, 100, 700, 700, 700};
  p.session.pos_partie = 5;
  Feuille1& w = main_window();
  two_sheets_then_one_player("M_Deux", finished);
  w.click(*w.cmd_liste_parties);
  EXPECT_EQ("700 700 700 700 700 700 700 700 100 640 ", w.vue_aides.liste_parties->caption);
  // Five last games 640 + 4 × 700, ten last 640 + 100 + 8 × 700.
  const std::string file = data_file();
  EXPECT_EQ(file.substr(file.find("r5pv 1]") + 8, 16), texte16("688"));
  EXPECT_EQ(file.substr(file.find("r0pv 1]") + 8, 16), texte16("634"));
}

INSTANTIATE_TEST_SUITE_P(EndOfGame, SeriesAfterTwoPlayers, ::testing::Bool(),
                         [](const auto& cas) { return cas.param ? "Finished" : "Abandoned"; });

// A game against the computer takes its own slot in the series, like a one-player game: finished it
// holds the player's score, abandoned it holds 0, and the next one-player game takes the next slot.
class SeriesAfterTheComputer : public EndOfGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SeriesAfterTheComputer, TakesItsOwnPlaceInTheSeries) {
  const bool finished = GetParam();
  Program& p = program();
  p.session.dernieres_parties.fill(700);
  two_sheets_then_one_player("M_Ordinateur", finished);
  const std::int16_t slot = finished ? 610 : 0;
  EXPECT_EQ(p.session.dernieres_parties, (std::array<std::int16_t, 10>{slot, 640, 700, 700, 700, 700, 700, 700, 700, 700}));
  EXPECT_EQ(p.session.pos_partie, 1);
}

INSTANTIATE_TEST_SUITE_P(EndOfGame, SeriesAfterTheComputer, ::testing::Bool(),
                         [](const auto& cas) { return cas.param ? "Finished" : "Abandoned"; });

TEST_F(EndOfGameTest, AReplayShowsTheVerdictAndWritesNothing) {
  Program& p = program();
  p.session.pos_partie = 2;
  main_window().partie.compte_faces = {0, 1, 1, 1, 1, 1, 1};
  Feuille1& f = finish({sheet(640), sheet(700)}, true);
  EXPECT_EQ(f.msg->caption, "Fin de partie.");
  EXPECT_EQ(f.verdict[1]->caption, "GAGNANT");
  EXPECT_FALSE(f.menu("M_Enregistrer").enabled);
  EXPECT_TRUE(f.lancer_bouton->enabled);
  EXPECT_EQ(p.session.dernieres_parties, (std::array<std::int16_t, 10>{}));
  EXPECT_EQ(f.partie.compte_faces, (std::array<int, 7>{0, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(data_file(), before);
  EXPECT_FALSE(p.feuille2().loaded());
}

// A one-player game played through the window: each move one roll and a click on the cell. Every
// column scores 3, 6, 9, 12, 15, 18 (63 and the bonus: 93), then 10, 20, 30, 28, 9, 40 and 50: 280.
TEST_F(EndOfGameTest, AWholeGameThroughTheWindow) {
  const std::array<std::array<int, 5>, 13> dice{{{1, 1, 1, 2, 3},
                                                 {2, 2, 2, 1, 3},
                                                 {3, 3, 3, 1, 2},
                                                 {4, 4, 4, 1, 2},
                                                 {5, 5, 5, 1, 2},
                                                 {6, 6, 6, 1, 2},
                                                 {1, 1, 2, 2, 3},
                                                 {2, 2, 5, 5, 5},
                                                 {1, 2, 3, 4, 5},
                                                 {6, 6, 6, 5, 5},
                                                 {1, 1, 2, 2, 3},
                                                 {6, 6, 6, 6, 1},
                                                 {4, 4, 4, 4, 4}}};
  const int scores[13] = {3, 6, 9, 12, 15, 18, 10, 20, 30, 28, 9, 40, 50};
  std::vector<int> cells;
  for (int l = 0; l < 13; ++l) cells.push_back(l);        // descending column, from the top
  for (int l = 12; l >= 0; --l) cells.push_back(13 + l);  // ascending column, from the bottom
  for (int l = 0; l < 13; ++l) cells.push_back(26 + l);
  Feuille1& f = main_window();
  std::array<int, 7> faces{};
  for (int cell : cells) {
    for (int d : dice[cell % 13]) {
      platform.dice.push_back(d);
      ++faces[d];
    }
    f.click(*f.lancer_bouton);
    f.click("cas", cell);
    ASSERT_EQ(f.vue_feuille.cas[cell]->caption, std::to_string(scores[cell % 13])) << cell;
  }
  ASSERT_EQ(f.vue_feuille.total[0]->caption, "840");

  std::vector<std::pair<std::string, std::string>> fields{{"nbpart]", "1"}, {"totsco]", "840"}, {"tra  8]", "1"}};
  for (int l = 1; l <= 13; ++l) fields.push_back({cle_ligne(l), std::to_string(3 * scores[l - 1])});
  for (int face = 1; face <= 6; ++face) fields.push_back({cle_face(face), std::to_string(faces[face])});
  // 840 heads the best games; the other tables hold better values or equal ones (6 four-of-a-kind,
  // 3 five-of-a-kind).
  fields.push_back({"rn   1]", "Anne"});
  for (int rank = 2; rank <= 7; ++rank) fields.push_back({cle_rang("rv  ", rank), std::to_string(800 - 25 * (rank - 1))});
  fields.push_back({"rv   1]", "840"});
  EXPECT_EQ(data_file(), with(before, fields));
  EXPECT_EQ(shown_record(), "Anne| 1° meilleur score|840");
  EXPECT_EQ(program().session.dernieres_parties[0], 840);
}

}  // namespace
}  // namespace zok

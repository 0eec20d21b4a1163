// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/scoring.h"

namespace zok {
namespace {

// Checks dice scoring from a single throw up to the totals of a sheet. A throw becomes a
// signature, the product of one prime per die, and the predicates, colours and assistance texts
// work from that number; the texts also take the sum and the repeated faces that Cascade finds.
// Column totals and the ring of past games work on plain arrays instead. The tables have to be
// filled by construire() before use, so the tests that need them get a ready set here.
Tables tables() {
  Tables t;
  t.construire();
  return t;
}

TEST(GameScoring, TablesHoldThePrimesAndTheirProducts) {
  const Tables t = tables();
  EXPECT_EQ((std::array<int, 7>{0, 11, 13, 17, 23, 31, 41}), t.premier);
  EXPECT_EQ(115856201, t.tab_zok[5]);                 // 41^5, the largest signature
  EXPECT_EQ(11 * 11 * 11 * 11 * 13, t.tab_carre[1]);  // four 1s and a 2
  // The index is 6 * (triple - 1) + (pair - 1): three 3s and two 2s give 6 * 2 + 1 = 13, and the
  // product is 17^3 * 13^2.
  EXPECT_EQ(17 * 17 * 17 * 13 * 13, t.tab_full[6 * 2 + 1]);
  EXPECT_EQ(Tables::suite_basse, t.signature({1, 2, 3, 4, 5}));
  EXPECT_EQ(Tables::suite_haute, t.signature({6, 5, 4, 3, 2}));
}

// Every one of the 7776 throws: the signature predicates agree with counting the faces.
TEST(GameScoring, PredicatesMatchTheFaceCounts) {
  const Tables t = tables();
  Des d;
  for (int n = 0; n < 7776; ++n) {
    // The five base-6 digits of n become the dice, lowest digit first, so n = 7 gives 2, 2, 1, 1,
    // 1 and the loop meets each ordered throw once.
    for (int k = 0, x = n; k < 5; ++k, x /= 6) d[k] = x % 6 + 1;
    std::array<int, 7> count{};
    for (int v : d) ++count[v];
    const int most = *std::max_element(count.begin(), count.end());
    // Exactly one face seen twice. Two pairs make this false, which does no harm because it is
    // read only next to a triple.
    const bool pair = std::count(count.begin(), count.end(), 2) == 1;
    std::set<int> faces(d.begin(), d.end());
    // Five different faces leave out one of the six. They follow each other only if the missing
    // one is 1 or 6: 1, 2, 3, 4, 6 has both ends and a gap.
    const bool straight = faces.size() == 5 && (!faces.count(1) || !faces.count(6));
    const int sig = t.signature(d);
    SCOPED_TRACE(testing::PrintToString(d));
    // Five equal dice also count as a full, so the triple with a pair is not the only way in.
    EXPECT_EQ(most == 5 || (most == 3 && pair), t.full(sig));
    EXPECT_EQ(most >= 4, t.carre(sig));
    EXPECT_EQ(most == 5, t.zok(sig));
    EXPECT_EQ(straight, Tables::suite(sig));

    Cascade c;
    // The counts are cleared before the first die, then the faces go in one at a time.
    c.raz_combinaisons();
    for (int v : d) c.compter_face(v);
    // With a tie this picks the lowest face, but it is used only from four equal dice up, where
    // the face is unique.
    const int face_most = int(std::max_element(count.begin(), count.end()) - count.begin());
    EXPECT_EQ(most >= 4 ? face_most : 0, c.face_carre);
    EXPECT_EQ(most == 5 ? face_most : 0, c.face_zok);
  }
}

TEST(GameScoring, LineScores) {
  const Tables t = tables();
  struct Case {
    Des des;
    int ligne, paire, score;
  };
  const Case cases[] = {
      {{3, 3, 3, 3, 3}, 2, 0, 15},
      {{3, 3, 3, 3, 3}, ligne_moins11, 0, 0},
      {{3, 3, 3, 3, 3}, ligne_full, 0, 20},
      {{3, 3, 3, 3, 3}, ligne_suite, 0, 0},
      {{3, 3, 3, 3, 3}, ligne_carre, 0, 40},
      {{3, 3, 3, 3, 3}, ligne_zok, 0, 50},
      {{1, 1, 1, 1, 1}, 0, 0, 5},
      {{1, 1, 1, 1, 1}, ligne_moins11, 0, 10},
      {{1, 1, 1, 1, 1}, ligne_full, 0, 20},
      {{1, 1, 1, 1, 1}, ligne_carre, 0, 40},
      {{1, 1, 1, 1, 1}, ligne_zok, 0, 50},
      {{2, 2, 3, 3, 3}, ligne_full, 0, 20},
      {{2, 2, 3, 3, 3}, ligne_carre, 0, 0},
      {{2, 2, 2, 2, 3}, ligne_carre, 0, 40},
      {{2, 2, 2, 2, 3}, ligne_full, 0, 0},
      {{2, 2, 2, 2, 3}, ligne_zok, 0, 0},
      {{1, 2, 3, 4, 6}, 0, 0, 1},
      {{1, 2, 3, 4, 6}, 4, 0, 0},
      {{1, 2, 3, 4, 6}, 5, 0, 6},
      {{1, 2, 3, 4, 6}, ligne_moins11, 0, 0},
      {{1, 2, 3, 4, 6}, ligne_full, 0, 0},
      {{1, 2, 3, 4, 6}, ligne_suite, 0, 0},
      {{1, 2, 3, 4, 6}, ligne_maxi, 0, 16},
      {{1, 2, 3, 4, 6}, ligne_mini, 0, 16},
      {{1, 2, 3, 4, 6}, ligne_carre, 0, 0},
      {{1, 2, 3, 4, 6}, ligne_zok, 0, 0},
      {{6, 5, 4, 3, 2}, ligne_suite, 0, 30},
      {{1, 2, 3, 4, 5}, ligne_suite, 0, 30},
      {{1, 2, 3, 4, 5}, ligne_moins11, 0, 0},
      {{1, 1, 2, 2, 4}, ligne_moins11, 0, 10},
      {{1, 1, 2, 3, 4}, ligne_moins11, 0, 0},  // sum 11 exactly
      // Maxi against the Mini of its column: equal accepted, 0 (empty or struck) accepts any sum.
      {{5, 5, 3, 2, 2}, ligne_maxi, 17, 17},
      {{5, 5, 3, 2, 1}, ligne_maxi, 17, 0},
      {{1, 1, 1, 1, 2}, ligne_maxi, 0, 6},
      // Mini against the Maxi: above refused, equal accepted.
      {{5, 4, 2, 1, 1}, ligne_mini, 12, 0},
      {{5, 3, 2, 1, 1}, ligne_mini, 12, 12},
      {{6, 6, 6, 6, 6}, ligne_mini, 0, 30},
      {{4, 4, 1, 2, 6}, 3, 0, 8},
      {{4, 4, 1, 2, 6}, 2, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.score, score_ligne(t, c.des, c.ligne, c.paire))
        << testing::PrintToString(c.des) << " line " << c.ligne << " pair " << c.paire;
}

// What a value on a line counts; taking the move back removes the same amounts.
TEST(GameScoring, CountersOfAValueOnALine) {
  struct Case {
    int ligne, valeur, carres, zoks;
  };
  const Case cases[] = {
      {3, 16, 1, 0}, {3, 20, 1, 1}, {3, 12, 0, 0}, {0, 4, 1, 0}, {5, 30, 1, 1},
      {ligne_full, 20, 0, 0}, {ligne_carre, 40, 1, 0}, {ligne_zok, 50, 1, 1}, {ligne_zok, 0, 0, 0},
      {ligne_maxi, 30, 0, 0}, {ligne_carre, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const Compteurs got = compteurs_ligne(c.ligne, c.valeur);
    EXPECT_EQ(c.carres, got.carres) << "line " << c.ligne << " value " << c.valeur;
    EXPECT_EQ(c.zoks, got.zoks) << "line " << c.ligne << " value " << c.valeur;
  }
}

TEST(GameScoring, CombinationAndStrikeColours) {
  const Tables t = tables();
  struct Case {
    Des des;
    int couleur, barree;
  };
  // Five 5s also satisfy full and carré, yet the zok colour 11 wins. The struck tint is the colour
  // less 8 (14 gives 6), and -1, no combination, gives 8.
  const Case cases[] = {
      {{3, 3, 3, 2, 2}, 14, 6}, {{2, 2, 2, 2, 3}, 10, 2}, {{5, 5, 5, 5, 5}, 11, 3},
      {{2, 3, 4, 5, 6}, 13, 5}, {{1, 2, 3, 4, 6}, -1, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.couleur, couleur_combinaison(t, t.signature(c.des))) << testing::PrintToString(c.des);
    // Fed with the expected colour, not the computed one, so an error in the first function does
    // not spread to this check.
    EXPECT_EQ(c.barree, teinte_barree(c.couleur)) << testing::PrintToString(c.des);
  }
}

TEST(GameScoring, AssistanceTexts) {
  const Tables t = tables();
  struct Case {
    Des des;
    std::string texte;
  };
  // The spaces inside and at the end belong to the expected text. " -11 " depends on the sum
  // alone: 1, 1, 2, 2, 4 makes 10 and shows it without any other combination.
  const Case cases[] = {
      {{3, 3, 3, 3, 3}, "Full Carré  Zok "},
      {{1, 1, 1, 2, 2}, " -11 Full "},
      {{1, 1, 1, 1, 2}, " -11 Carré"},
      {{2, 3, 4, 5, 6}, "Suite"},
      {{1, 2, 3, 4, 5}, "Suite"},
      {{1, 2, 3, 5, 6}, ""},
      {{1, 1, 1, 1, 1}, " -11 Full Carré  Zok "},
      {{1, 1, 2, 2, 4}, " -11 "},
  };
  for (const Case& c : cases) {
    Cascade cascade;
    cascade.raz_combinaisons();
    for (int v : c.des) cascade.compter_face(v);
    EXPECT_EQ(c.texte, texte_combinaisons(t, t.signature(c.des), somme(c.des), cascade.face_carre, cascade.face_zok))
        << testing::PrintToString(c.des);
  }
}

// A sheet is three columns of 13 lines laid end to end. Pass at most 13 values to stay in column
// 0; the cells not given stay 0.
std::array<int, 39> sheet(std::initializer_list<int> column0) {
  std::array<int, 39> v{};
  std::copy(column0.begin(), column0.end(), v.begin());
  return v;
}

TEST(GameScoring, ColumnTotals) {
  struct Case {
    std::array<int, 39> valeurs;
    int petite, grande, total;
  };
  // A small column of 60 or more earns 30: 63 becomes 93 and 60 becomes 90, but 59 stays 59. In
  // the full column the lower lines add 183 to 93, giving 276.
  const Case cases[] = {
      {sheet({3, 6, 9, 12, 15, 18}), 93, 93, 93},
      {sheet({5, 10, 15, 0, 15, 15}), 90, 90, 90},
      {sheet({5, 10, 15, 0, 15, 14}), 59, 59, 59},
      {sheet({3, 6, 9, 12, 15, 18, 10, 20, 30, 25, 8, 40, 50}), 93, 276, 276},
      {sheet({}), 0, 0, 0},
  };
  for (const Case& c : cases) {
    const Totaux t = totaux_feuille(c.valeurs);
    EXPECT_EQ(c.petite, t.petite[0]);
    EXPECT_EQ(c.grande, t.grande[0]);
    EXPECT_EQ(c.total, t.total);
  }
  std::array<int, 39> three{};
  three[0] = 4;        // column 0, line "1"
  // A cell's index is 13 * column + line. A zok goes into the large total only, so petite[1] stays
  // 0.
  three[13 + 12] = 50;  // column 1, "Zok"
  three[26 + 5] = 30;   // column 2, "6"
  const Totaux t = totaux_feuille(three);
  EXPECT_EQ((std::array<int, 3>{4, 0, 30}), t.petite);
  EXPECT_EQ((std::array<int, 3>{4, 50, 30}), t.grande);
  EXPECT_EQ(84, t.total);
}

TEST(GameScoring, RingOfTheLastGames) {
  // Not a plain modulo: -1 wraps to 9, but -11 gives 0 where a modulo would give 9.
  const std::pair<int, int> index[] = {{-10, 0}, {-1, 9}, {0, 0}, {9, 9}, {10, 0}, {-11, 0}, {-5, 5}};
  for (auto [x, slot] : index) EXPECT_EQ(slot, index_anneau(x)) << x;

  // 512, then an abandoned game, then 480; the next game goes to slot 3.
  std::array<std::int16_t, 10> ring{512, 0, 480};
  // Read backwards from the slot before the next one: 2, 1, 0, then 9 down to 3. A 0 is written as
  // xxx, whether abandoned or not yet played.
  EXPECT_EQ("480 xxx 512 xxx xxx xxx xxx xxx xxx xxx ", texte_dernieres_parties(ring, 3));
  ring = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // With a full ring, the slot about to be overwritten holds the oldest game and comes last.
  EXPECT_EQ("2 1 10 9 8 7 6 5 4 3 ", texte_dernieres_parties(ring, 2));
}

TEST(GameScoring, Texts) {
  EXPECT_EQ("Paul :  2° coup", texte_coup("Paul", 2));
}

}  // namespace
}  // namespace zok

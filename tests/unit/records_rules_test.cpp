// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "rules/display.h"
#include "rules/tables.h"

namespace zok {
namespace {

// Checks the calculations behind the record tables and the statistics on fixed inputs, with no
// window or data file: keys, category sizes, score buckets, the average over a ring of ten games,
// the merge of two players into a table and the text form of numbers. The tests share no state and
// can run in any order.
TEST(RecordKeys, AreSevenCharactersWithTheNumberRightAligned) {
  // A four-character prefix, the number in two places and a closing bracket make up the seven
  // characters, so rank 1 gets a blank before it.
  EXPECT_EQ(cle_rang("rn  ", 1), "rn   1]");
  EXPECT_EQ(cle_rang("r3cv", 3), "r3cv 3]");
  EXPECT_EQ(cle_ligne(1), "tot  1]");
  EXPECT_EQ(cle_ligne(9), "tot  9]");
  EXPECT_EQ(cle_ligne(10), "tot 10]");
  EXPECT_EQ(cle_ligne(13), "tot 13]");
  EXPECT_EQ(cle_face(6), "* 6***]");
  EXPECT_EQ(cle_tranche(0), "tra  0]");
  EXPECT_EQ(cle_tranche(9), "tra  9]");
  for (const Categorie& c : categorie) {
    // The name key is tried with the last rank of its table, the largest number it has to hold.
    EXPECT_EQ(cle_rang(c.cle_nom, c.taille_record).size(), 7u);
    EXPECT_EQ(cle_rang(c.cle_valeur, 1).size(), 7u);
  }
}

TEST(RecordCatalogue, SizesAndHandledCategories) {
  int tailles[nb_categories];
  for (int k = 0; k < nb_categories; ++k) tailles[k] = categorie[k].taille_record;
  EXPECT_EQ(std::vector<int>(tailles, tailles + nb_categories), (std::vector<int>{7, 3, 3, 3, 3, 1, 1, 1, 1}));
  // With two players the last two categories, indexes 7 and 8, are left out.
  EXPECT_EQ(categories_traitees(1), 9);
  EXPECT_EQ(categories_traitees(2), 7);
}

TEST(ScoreBuckets, BoundariesFallInTheUpperBucket) {
  const struct {
    int total, bucket;
  } cases[] = {{0, 0},   {449, 0}, {450, 1}, {499, 1}, {500, 2}, {599, 3},  {600, 4},
               {640, 4}, {649, 4}, {650, 5}, {849, 8}, {850, 9}, {1200, 9}};
  // Totals below 450 share bucket 0, each further 50 points open a new one, and 850 or more stays
  // in bucket 9: 640 gives 1 + 190 / 50 = 4 in whole numbers.
  for (const auto& c : cases) EXPECT_EQ(tranche(c.total), c.bucket) << c.total;
}

TEST(LastGamesAverage, SumsBackwardsFromTheCurrentSlotAroundTheRing) {
  std::array<std::int16_t, 10> ring{};
  ring[0] = 700;
  // The sum is divided by the number of games asked for even when slots are still zero: 700 / 5 =
  // 140.
  EXPECT_EQ(moyenne_parties(ring, 0, 5), 140);
  EXPECT_EQ(moyenne_parties(ring, 0, 10), 70);
  // Slots 1, 0, 9, 8, 7 make the five last games when the current one is slot 1.
  ring = {600, 610, 0, 0, 0, 0, 0, 620, 630, 641};
  // Going forwards from slot 1 would meet four zeros and give 610 / 5 = 122 instead of 3101 / 5 =
  // 620.
  EXPECT_EQ(moyenne_parties(ring, 1, 5), (610 + 600 + 641 + 630 + 620) / 5);
  EXPECT_EQ(moyenne_parties(ring, 1, 10), 3101 / 10);  // cut, not rounded: 310.1
  ring.fill(699);
  ring[0] = 700;
  EXPECT_EQ(moyenne_parties(ring, 0, 5), 699);  // 699.2
}

// A table written as values only, each held by "old<rank>".
std::vector<EntreeRecord> table(std::vector<long long> valeurs) {
  std::vector<EntreeRecord> t;
  for (std::size_t i = 0; i < valeurs.size(); ++i) t.push_back({"old" + std::to_string(i + 1), valeurs[i]});
  return t;
}

// A player enters when the value is strictly above the last entry, and goes below older entries of
// the same value; rank 10 means no entry. In the worked merge 300 takes rank 1, and 290 follows
// the old 290 at rank 4. The old rows are kept, so the result can be longer than the table it
// started from.
TEST(RecordMerge, PlacesPlayersByStrictlyGreaterValues) {
  const std::array<std::string, 2> noms{"P0", "P1"};
  const struct {
    const char* what;
    std::vector<long long> anciennes;
    std::array<int, 2> valeurs;
    std::vector<std::string> noms_attendus;  // every row, best first
    std::array<int, 2> rangs;
  } cases[] = {
      {"the worked merge", {295, 290, 285}, {290, 300}, {"P1", "old1", "old2", "P0", "old3"}, {4, 1}},
      {"nobody beats anything", {295, 290, 285}, {0, 0}, {"old1", "old2", "old3"}, {10, 10}},
      {"equal to the last entry stays out", {295, 290, 285}, {285, 0}, {"old1", "old2", "old3"}, {10, 10}},
      {"equal to a higher entry goes after all of that value",
       {300, 290, 290, 280},
       {290, 0},
       {"old1", "old2", "old3", "P0", "old4"},
       {4, 10}},
      {"the second player alone", {775, 750, 725}, {0, 760}, {"old1", "P1", "old2", "old3"}, {10, 2}},
      {"both beat a one-entry table, first is better", {6}, {8, 7}, {"P0", "P1", "old1"}, {1, 2}},
      {"both beat a one-entry table, second is better", {6}, {7, 8}, {"P1", "P0", "old1"}, {2, 1}},
      {"both beat a one-entry table on a tie", {3}, {4, 4}, {"P0", "P1", "old1"}, {1, 2}},
      {"both beat every entry, second better", {30, 20, 10}, {40, 50}, {"P1", "P0", "old1", "old2", "old3"}, {2, 1}},
      {"both placed apart", {775, 750, 725, 700}, {760, 710}, {"old1", "P0", "old2", "old3", "P1", "old4"}, {2, 5}},
      {"first placed, second beats only the last", {30, 20, 10}, {40, 15}, {"P0", "old1", "old2", "P1", "old3"}, {1, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const FusionRecord f = fusionner(table(c.anciennes), c.valeurs, noms);
    std::vector<std::string> lignes;
    for (const EntreeRecord& e : f.lignes) lignes.push_back(e.nom);
    EXPECT_EQ(lignes, c.noms_attendus);
    EXPECT_EQ(f.rang, c.rangs);
    // Rows stay best first, and the players carry their own values.
    for (std::size_t r = 1; r < f.lignes.size(); ++r) EXPECT_GE(f.lignes[r - 1].valeur, f.lignes[r].valeur);
    for (int p = 0; p < 2; ++p) {
      // Rank 10 has no row here, and using it as one would read past the end of the merged table.
      if (f.rang[p] == 10) continue;
      EXPECT_EQ(f.lignes[f.rang[p] - 1].valeur, c.valeurs[p]);
    }
  }
}

TEST(NumberDisplay, GeneralFormatCutToFiveCharacters) {
  const struct {
    double x;
    const char* virgule;
    const char* point;
  } cases[] = {
      {12.3456, "12,34", "12.34"}, {100, "100", "100"},         {0.375, "0,375", "0.375"},
      {1.0 / 3, "0,333", "0.333"}, {123.456, "123,4", "123.4"}, {50.0 / 3, "16,66", "16.66"},
      {0, "0", "0"},               {640, "640", "640"},         {4.5, "4,5", "4.5"},
      {-2.25, "-2,25", "-2.25"},   {123456, "12345", "12345"},  {0.1 + 0.2, "0,3", "0.3"},
  };
  // The text is cut, not rounded, after five characters counting sign and separator: 50 / 3 gives
  // 16,66. The general format has already rounded 0.1 + 0.2 to 0.3; with its full binary digits
  // the cut would leave 0,300.
  for (const auto& c : cases) {
    EXPECT_EQ(affichage(c.x, ','), c.virgule) << c.x;
    EXPECT_EQ(affichage(c.x, '.'), c.point) << c.x;
  }
}

}  // namespace
}  // namespace zok

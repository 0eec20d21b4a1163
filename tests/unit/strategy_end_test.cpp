// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's values at the end of a game, against the rest of the game solved the plain way from
// the rules alone; and its advice in the middle of a game, against games played on to the end.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include "strategy/coach.h"
#include "strategy/cout_joue.h"
#include "strategy/fin_de_partie.h"
#include "tests/unit/strategy_fixture.h"

namespace zok::strategie {
namespace {

// The expected final total with the best play, from the rules alone: each turn solved over every
// throw with every cell the column orders allow, down to the totals of the full sheet. Slow past a
// few cells left, and shares nothing with the engine's tables but the turn computation.
class Oracle {
 public:
  double valeur(const Position& p) {
    if (terminee(p)) return total(p);
    const auto cle = std::make_pair(p.utilisee, p.valeur);
    if (const auto i = memo_.find(cle); i != memo_.end()) return i->second;
    std::array<float, nb_jets> fin;
    Position q = p;
    for (int j = 0; j < nb_jets; ++j) {
      q.des = Combinatoire::instance().des(j);
      float m = -std::numeric_limits<float>::infinity();
      for (int c : liste_cases(cases_legales(q))) m = std::max(m, static_cast<float>(valeur(jouer(q, c))));
      fin[static_cast<std::size_t>(j)] = m;
    }
    Tour t;
    t.calculer(fin.data());
    return memo_[cle] = t.debut;
  }

 private:
  std::map<std::pair<std::array<bool, nb_cases>, std::array<int, nb_cases>>, double> memo_;
};

Evaluateur expert() { return Evaluateur::expert(testing::tables_expert()); }

// Every cost the coach shows in the last three turns is the exact one, and so is the expected total:
// the sheets mix the columns, hold a bonus within reach and a free Maxi held to a high Mini.
TEST(StrategyEnd, LastTurnsCostsAreExact) {
  // Cells 12 (descending Zok), 13 (ascending "1"), 34 (free Suite), 35 (free Maxi) and 36 (free Mini).
  const std::string feuilles[] = {
      // Zok, "1" with the ascending column at 57 (a 3 wins the bonus), free Suite.
      "3 6 9 12 15 18 10 20 30 26 12 40 . . 4 6 8 15 24 10 20 30 25 9 40 50 1 2 3 4 5 6 0 20 . 20 10 40 50",
      // Zok, "1", and the free Maxi after a Mini of 25: the Maxi must make 25 or more.
      "3 6 9 12 15 18 10 20 30 26 12 40 . . 4 6 8 15 24 10 20 30 25 9 40 50 1 2 3 4 5 6 0 20 30 . 25 40 50",
      // The free Mini after a Maxi of 14, the free Suite and the ascending "1".
      "3 6 9 12 15 18 10 20 30 26 12 40 50 . 4 6 8 15 24 10 20 30 25 9 40 50 1 2 3 4 5 6 0 20 . 14 . 40 50",
      // Two cells of the free column: its table alone, the Maxi after a Mini of 23.
      "3 6 9 12 15 18 10 20 30 26 12 40 50 3 4 6 8 15 24 10 20 30 25 9 40 50 1 2 3 4 5 6 0 20 . . 23 40 50",
  };
  const Des lancers[] = {{1, 1, 1, 1, 1}, {2, 3, 4, 5, 6}, {6, 6, 6, 5, 5}, {1, 3, 3, 4, 6}, {5, 5, 5, 5, 2}};
  Oracle oracle;
  for (const std::string& texte : feuilles) {
    SCOPED_TRACE(texte);
    Position p = *lire_position(texte + " | 1 1 1 1 1 | 0");
    EXPECT_NEAR(oracle.valeur(p), SolutionTour(p, expert()).avant_premier_lancer(), 0.05);
    p.lancers = 3;
    for (const Des& d : lancers) {
      p.des = d;
      const Analyse a = analyser(p, expert());
      double meilleure = -1e9;
      for (int c : liste_cases(cases_legales(p))) meilleure = std::max(meilleure, oracle.valeur(jouer(p, c)));
      for (int c : liste_cases(cases_legales(p)))
        EXPECT_NEAR(meilleure - oracle.valeur(jouer(p, c)), *a.cout(c), 0.05) << "cell " << c << " dice " << d[0];
    }
  }
}

// The free column's table, where the other columns are done, is the column solved alone: around the
// bonus, where sums that no open face line can tell apart share a value, and with a Maxi or Mini
// waiting for the other (stored within 0.0002).
TEST(StrategyEnd, FreeColumnTableIsTheColumnSolvedAlone) {
  // The free column's lines, "." for an open one; the other columns are full of zeros.
  const std::string colonnes[] = {
      "1 10 12 12 . . 10 20 30 26 12 40 50",  // 35: "5" and "6" both needed for the bonus
      "3 6 9 12 0 . 10 20 30 26 12 40 .",     // 30: five 6s win it
      "4 6 9 12 0 . 10 20 30 26 12 40 .",     // 31: the same
      "2 6 9 12 0 . 10 20 30 26 12 40 .",     // 29: out of reach
      "3 6 9 12 25 . 10 20 30 26 12 40 .",    // 55: one 6 wins it
      "3 6 9 12 5 18 10 20 30 . 23 40 .",     // the Maxi after a Mini of 23
      "3 6 9 12 5 . 10 20 30 14 . 40 50",     // the Mini after a Maxi of 14, beside a face line
  };
  const Valeurs& v = *testing::tables_expert();
  Oracle oracle;
  for (const std::string& colonne : colonnes) {
    SCOPED_TRACE(colonne);
    const std::string zeros = "0 0 0 0 0 0 0 0 0 0 0 0 0 ";
    const Position p = *lire_position(zeros + zeros + colonne + " | 1 1 1 1 1 | 0");
    EXPECT_NEAR(oracle.valeur(p) - total(p), v.colonne(libre, etats(p).etat[libre]), 0.001);
  }
}

// Positions after the third roll of seeded expert games, 8 to 33 turns in, every cell the position
// allows with its cost measured by games played on. The truth: zok_selfplay --games 20000 --seed 1
// --policy expert --threads 5 --position TEXT, which plays the game on from every cell 20000 times on
// the same dice (standard error below 0.5), by cell its cost against the best; measured again
// whenever the correction is learned again. The best cell played on is the coach's; its other
// instant costs stray from the truth by up to `ecart` points.
struct Cas {
  const char* texte;
  double ecart;
  std::vector<std::pair<int, double>> couts;
};
const Cas cas[] = {
    {"3 4 9 4 10 . . . . . . . . . . . . . . . . . . . . 50 . . 9 . . . . . 30 . . . . | 5 6 3 6 6 | 3",
     5.0,
     {
      {5, 0.00}, {24, 28.97}, {26, 16.73}, {27, 24.63}, {29, 42.27}, {30, 38.13}, {31, 5.82}, {32, 15.91},
      {33, 24.52}, {35, 6.71}, {36, 13.87}, {37, 40.19}, {38, 25.70}}},
    {"2 6 12 8 . . . . . . . . . . . . . . . 10 20 30 25 23 40 0 . . . . 25 . . . . 23 . 40 50 | 4 1 1 4 4 | 3",
     11.5,
     {
      {4, 29.47}, {18, 32.74}, {26, 8.41}, {27, 14.81}, {28, 19.03}, {29, 3.29}, {31, 46.96}, {32, 12.19}, {33, 0.00},
      {34, 26.12}, {36, 15.20}}},
    {"1 4 9 12 10 24 0 . . . . . . . . . . . 12 10 20 0 19 16 40 0 3 6 . . . . . . 30 24 24 . . | 4 1 4 2 4 | 3",
     10.0,
     {
      {7, 9.67}, {17, 14.82}, {28, 26.04}, {29, 0.00}, {30, 39.67}, {31, 43.57}, {32, 10.47}, {33, 18.14},
      {37, 33.12}, {38, 15.83}}},
    {"1 2 6 4 15 12 10 20 30 24 . . . . . . . . 12 10 20 30 21 20 40 0 . 8 . . 15 24 . 20 30 . 19 40 50 | "
     "1 5 5 5 5 | 3",
     7.0,
     {
      {10, 19.65}, {17, 0.00}, {26, 25.36}, {28, 34.25}, {29, 52.10}, {32, 28.54}, {35, 25.83}}},
    {"3 4 9 12 10 24 0 20 0 26 25 . . . . . . . 18 0 20 0 27 20 40 50 2 6 6 . 20 24 . 20 30 29 25 40 50 | "
     "1 5 1 1 5 | 3",
     2.0,
     {
      {11, 19.86}, {17, 0.00}, {29, 38.54}, {32, 4.69}}},
    {"4 4 9 12 10 18 0 20 0 26 25 . . . . . 12 15 18 0 0 30 22 17 40 0 4 6 6 16 . 18 10 20 30 23 19 40 0 "
     "| 4 1 5 5 5 | 3",
     9.5,
     {
      {11, 17.42}, {15, 17.23}, {30, 0.00}}},
};

// In the middle of a game the coach's instant costs are near those of the game played on.
TEST(StrategyEnd, MidGameCostsAreThoseOfTheGamePlayedOn) {
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    const Analyse a = analyser(*lire_position(c.texte), expert());
    ASSERT_EQ(liste_cases(cases_legales(*lire_position(c.texte))).size(), c.couts.size());
    for (const auto& [cellule, cout] : c.couts) {
      if (cout == 0) {
        EXPECT_EQ(cellule, a.meilleure()->cellule);
      }
      EXPECT_NEAR(cout, *a.cout(cellule), c.ecart) << "cell " << cellule;
    }
  }
}

// The costs refined by paired games played on from the best cell and the one used, on every core,
// are within a point of the truth where the tables' instant cost strays most from it: in each
// position, the cell the tables price worst. The best cell costs nothing and plays no game.
TEST(StrategyEnd, RefinedMidGameCostsAreWithinAPointOfTheTruth) {
  ReglageCout reglage;
  reglage.fils = static_cast<int>(std::max(std::thread::hardware_concurrency(), 2u));
  const std::atomic<bool> arret{false};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    const Position p = *lire_position(c.texte);
    const Analyse a = analyser(p, expert());
    int pire = -1;
    double vrai = 0, ecart = -1;
    for (const auto& [cellule, cout] : c.couts) {
      const double manque = std::abs(*a.cout(cellule) - cout);
      if (manque > ecart) pire = cellule, vrai = cout, ecart = manque;
    }
    ASSERT_GT(vrai, 0);
    const CoutJoue r = *cout_joue(p, *a.meilleure(), Decision{pire, {}, 0}, expert(), 1, arret, reglage);
    EXPECT_NEAR(vrai, r.cout, 1.0) << "cell " << pire << " games " << r.parties << " error " << r.erreur;
    EXPECT_LT(r.erreur, reglage.erreur) << "cell " << pire;
    const CoutJoue meilleure = *cout_joue(p, *a.meilleure(), *a.meilleure(), expert(), 1, arret, reglage);
    EXPECT_EQ(meilleure.parties, 0);
    EXPECT_EQ(meilleure.cout, 0);
  }
}

// Where games played on find a cell better than the advice, its refined cost says so, signed; and
// a cell whose instant cost shows as none is refined all the same. Each position (after its third
// roll) with another cell than the advised one and the truth, the advised cell's value less the
// other's over 20,000 games played on from each on the same dice (zok_selfplay --policy expert
// --games 20000 --seed 1 --threads 5 --position TEXT: the midpoint of what its runs gave).
TEST(StrategyEnd, RefinedCostsAreSignedAndTheirRuleIsOne) {
  const struct {
    const char* texte;
    int conseillee, autre;
    double vrai;
  } cas_signes[] = {
      {"2 4 6 8 . . . . . . . . . . . . . . . . . . . 16 40 0 . . . . . 24 . 20 . . . . 50 | 2 6 5 4 5 | 3", 4, 22,
       -3.2},
      {"1 4 9 8 15 18 0 0 30 22 21 . . . . . . 15 12 0 20 0 21 21 40 0 . 6 9 12 . 24 10 . 30 27 21 40 50 | 4 4 6 4 4 | 3",
       11, 16, -2.0},
      {"3 6 6 12 . . . . . . . . . . . . . . . . . 0 26 20 40 0 2 4 12 . . . . . . . . 40 50 | 5 1 3 2 5 | 3", -1, 20,
       -1.05},
      // The instant cost of cell 17 here is 0.022, which shows as none.
      {"2 4 12 16 15 18 0 20 . . . . . . . . . . 18 0 20 30 22 20 40 0 2 . 9 12 20 24 . 20 30 21 21 40 . | 5 1 5 1 6 | 3",
       -1, 17, 1.15},
  };
  ReglageCout reglage;
  reglage.fils = static_cast<int>(std::max(std::thread::hardware_concurrency(), 2u));
  const std::atomic<bool> arret{false};
  for (const auto& c : cas_signes) {
    SCOPED_TRACE(c.texte);
    const Position p = *lire_position(c.texte);
    const Analyse a = analyser(p, expert());
    if (c.conseillee >= 0) {
      EXPECT_EQ(c.conseillee, a.meilleure()->cellule);
    }
    const Decision autre{c.autre, {}, 0};
    ASSERT_TRUE(a_affiner(p, *a.meilleure(), autre));
    const CoutJoue r = *cout_joue(p, *a.meilleure(), autre, expert(), 1, arret, reglage);
    EXPECT_NEAR(c.vrai, r.cout, 1.0) << "games " << r.parties << " error " << r.erreur;
    EXPECT_EQ(c.vrai < 0, r.cout < 0);
  }
  // Within the last turns nothing is refined: the costs there are exact.
  const Position fin = *lire_position(
      "3 6 9 12 15 18 10 20 30 26 12 40 . . 4 6 8 15 24 10 20 30 25 9 40 50 1 2 3 4 5 6 0 20 30 . 25 40 50 | 6 6 5 4 2 | 3");
  EXPECT_FALSE(a_affiner(fin, *analyser(fin, expert()).meilleure(), Decision{12, {}, 0}));
}

// A refined cost is the seed's, whatever the threads playing it; once stopped, it gives nothing.
TEST(StrategyEnd, RefinedCostsDependOnTheSeedAloneAndStopAtOnce) {
  const Position p = *lire_position(cas[4].texte);
  const Decision meilleure = *analyser(p, expert()).meilleure(), jouee{32, {}, 0};
  ReglageCout reglage;
  reglage.erreur = 0;
  reglage.bloc = reglage.maximum = 64;
  std::atomic<bool> arret{false};
  const CoutJoue seul = *cout_joue(p, meilleure, jouee, expert(), 7, arret, reglage);
  reglage.fils = 3;
  const CoutJoue trois = *cout_joue(p, meilleure, jouee, expert(), 7, arret, reglage);
  EXPECT_EQ(seul.parties, 64);
  EXPECT_EQ(seul.parties, trois.parties);
  EXPECT_EQ(seul.cout, trois.cout);
  EXPECT_EQ(seul.ecart, trois.ecart);
  arret = true;
  EXPECT_FALSE(cout_joue(p, meilleure, jouee, expert(), 7, arret, reglage).has_value());
}

}  // namespace
}  // namespace zok::strategie

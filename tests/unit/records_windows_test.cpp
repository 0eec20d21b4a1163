// SPDX-License-Identifier: GPL-3.0-or-later
// The best-scores, statistics and distribution windows, opened by their commands on a data file set
// up for each case.

#include "rules/tables.h"
#include "tests/unit/fixture.h"
#include "windows/feuille3/feuille3.h"
#include "windows/feuille4/feuille4.h"
#include "windows/feuille7/feuille7.h"

namespace zok {
namespace {

// Writes raw keys into the data file with set, opens a window through a command of the main window
// with run, and compares the captions, colours and sizes that result. Two derived fixtures add
// helpers that open their own window and collect what it shows. Values must be written before the
// window is opened, since the captions are made from them then. A test of the second look asks for
// that program first, because the helpers work on whatever program() returns afterwards.
class RecordsWindowsTest : public testing::ProgramTest {
 protected:
  void set(const std::string& key, const std::string& value) {
    Program& p = program();
    p.ini.lire_ini();
    // Text shorter than 16 characters goes through texte16, while longer text is written as given,
    // so a test can choose its own trailing blanks.
    p.ini.ecrire_ini(key, value.size() < 16 ? texte16(value) : value);
  }
  void set(const std::string& key, long long n) { set(key, champ16(n)); }
  // Runs one command of the main window, as its menu item does.
  void run(void (Feuille1::*command)()) {
    Feuille1& main = main_window();
    program().app.dispatch([&] { (main.*command)(); });
  }
  std::vector<std::string> captions(Form& f, const std::string& name, int count) {
    std::vector<std::string> out;
    // A single control is asked for with index -1, which stands for one outside a control array;
    // the members of an array count from 0.
    for (int i = 0; i < count; ++i) out.push_back(f.at(name, count > 1 ? i : -1).caption);
    return out;
  }
};

using Texts = std::vector<std::string>;

// ---- Best scores ----

TEST_F(RecordsWindowsTest, BestScoresAfterAResetShowTheDefaultHolders) {
  // The main window is moved first because the new window takes its position from it: top 900 +
  // 1190, left 600 + 2775.
  main_window().left = 600;
  main_window().top = 900;
  run(&Feuille1::m_score);
  Feuille3& f = program().feuille3();
  ASSERT_TRUE(f.loaded());
  EXPECT_EQ(program().app.active(), &f);
  EXPECT_EQ(f.top, 900 + 1190);
  EXPECT_EQ(f.left, 600 + 2775);
  EXPECT_EQ(captions(f, "Et1", 7), Texts(7, "X"));
  EXPECT_EQ(captions(f, "Et2", 7), (Texts{"775", "750", "725", "700", "675", "650", "625"}));
  EXPECT_EQ(captions(f, "Et4", 3), (Texts{"295", "290", "285"}));
  EXPECT_EQ(captions(f, "Et6", 3), (Texts{"108", "104", "100"}));
  EXPECT_EQ(captions(f, "Et8", 3), (Texts{"305", "300", "295"}));
  EXPECT_EQ(captions(f, "Et14", 3), (Texts{"150", "145", "140"}));
  EXPECT_EQ(f.at("Et10").caption, "3");  // zoks
  EXPECT_EQ(f.at("Et12").caption, "6");  // four of a kind
  EXPECT_EQ(f.at("Et22").caption, "600");
  EXPECT_EQ(f.at("Et25").caption, "600");
  for (const char* name : {"Et9", "Et11", "Et21", "Et24"}) EXPECT_EQ(f.at(name).caption, "X");

  f.click("ok3");
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(program().app.active(), &program().feuille1());
}

TEST_F(RecordsWindowsTest, BestScoresShowNamesWithoutTrailingBlanks) {
  set("rn   2]", "ABCDEFGHIJKLMN  ");
  set("rn   3]", std::string(16, ' '));
  set("rv   3]", 712);
  set("rnzn 1]", " Jean Paul      ");
  set("r0pv 1]", 640);
  run(&Feuille1::m_score);
  Feuille3& f = program().feuille3();
  // Rank 2 is shown at index 1. Its two trailing blanks are gone, whereas the leading blank of the
  // name in Et9 stays.
  EXPECT_EQ(f.at("Et1", 1).caption, "ABCDEFGHIJKLMN");
  // A holder made of blanks gives an empty caption, and the value 712 is still shown for that
  // rank.
  EXPECT_EQ(f.at("Et1", 2).caption, "");
  EXPECT_EQ(f.at("Et2", 2).caption, "712");
  EXPECT_EQ(f.at("Et9").caption, " Jean Paul");
  EXPECT_EQ(f.at("Et25").caption, "640");
}

// ---- Statistics ----

struct Statistics {
  Texts pourcent, etis, etim;
  std::string nbpartie, etitm, cols, colm;
  bool operator==(const Statistics&) const = default;
};

// GoogleTest finds this overload through the struct's namespace and uses it in failure messages,
// where it would otherwise print raw bytes; the brackets make blanks visible.
void PrintTo(const Statistics& s, std::ostream* os) {
  auto join = [](const Texts& t) {
    std::string out;
    for (const auto& texte : t) out += "[" + texte + "]";
    return out;
  };
  *os << join(s.pourcent) << " " << join(s.etis) << " " << join(s.etim) << " [" << s.nbpartie << "] etitm ["
      << s.etitm << "] cols [" << s.cols << "] colm [" << s.colm << "]";
}

class StatisticsTest : public RecordsWindowsTest {
 protected:
  Statistics open_statistics() {
    run(&Feuille1::m_stat);
    Feuille4& f = program().feuille4();
    // The ASSERT macros need a function returning void, so this helper, which has a result, uses
    // EXPECT and goes on after a failure.
    EXPECT_TRUE(f.loaded());
    return {captions(f, "pourcent", 6), captions(f, "etis", 13), captions(f, "etim", 13), f.at("nbpartie").caption,
            f.at("etitm").caption,      f.at("cols").caption,    f.at("colm").caption};
  }
  // Runs `check` on the statistics window opened by a program of each look.
  template <class Check>
  void in_both_looks(const Check& check) {
    for (Look look : {Look::Standard, Look::Contraste}) {
      SCOPED_TRACE(look == Look::Standard ? "standard" : "contraste");
      // The look is passed when a program is built, so each pass makes its own on the same data
      // file, and check runs while that program is alive.
      Program p(platform, data_path(), look);
      p.app.dispatch([&p] { p.app.focus(p.feuille1()); });
      p.app.dispatch([&p] { p.feuille1().m_stat(); });
      check(p.feuille4());
    }
  }
  // One counted game of 640 with these points per grid line (505 in all, so 135 of bonus) and five
  // of each face.
  void one_game_of_640() {
    const int lignes[13] = {9, 18, 27, 36, 40, 54, 20, 40, 60, 81, 30, 40, 50};
    for (int l = 1; l <= 13; ++l) set(cle_ligne(l), lignes[l - 1]);
    set("nbpart]", 1);
    set("totsco]", 640);
    // Five of each face make 30 dice, so each share is 5 / 30, shown as 16,66 % once cut.
    for (int f = 1; f <= 6; ++f) set(cle_face(f), 5);
  }
};

TEST_F(StatisticsTest, AfterAResetEveryAverageIsZero) {
  main_window().top = 300;
  main_window().left = 450;
  const Statistics s = open_statistics();
  // With no games and no dice the divisors are zero, and the averages and shares have to come out
  // as 0 rather than as an invalid number.
  EXPECT_EQ(s, (Statistics{{" 1 : 0 %", " 2 : 0 %", " 3 : 0 %", " 4 : 0 %", " 5 : 0 %", " 6 : 0 %"},
                           Texts(13, "0"),
                           Texts(13, "0"),
                           "Moyenne sur 0 parties",
                           "0",
                           "0",
                           "0"}));
  Feuille4& f = program().feuille4();
  EXPECT_EQ(f.top, 300 + 2240);
  EXPECT_EQ(f.left, 450 + 2780);
  EXPECT_EQ(f.caption, "Zok (Statistiques)");
  f.click("ok4");
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(program().app.active(), &program().feuille1());
}

TEST_F(StatisticsTest, OneGameOf640) {
  one_game_of_640();
  // A line has three cells, which the third list takes into account: 40 points of fives are 8
  // dice, or 2,666 per cell, and 81 points give 27 per cell. The seventh line's 20 points divide
  // by 10 and give 2 times. For the bonus, 135 / 30 gives 4,5.
  EXPECT_EQ(open_statistics(),
            (Statistics{Texts{" 1 : 16,66 %", " 2 : 16,66 %", " 3 : 16,66 %", " 4 : 16,66 %", " 5 : 16,66 %",
                              " 6 : 16,66 %"},
                        {"9", "18", "27", "36", "40", "54", "20", "40", "60", "81", "30", "40", "50"},
                        // faces: dice per cell; -11 to Suite, Carré, Zok: times per game; Maxi, Mini: points per cell
                        {"3", "3", "3", "3", "2,666", "3", "2", "2", "2", "27", "10", "1", "1"},
                        "Moyenne sur 1 parties",
                        "640",
                        "135",
                        "4,5"}));
}

// A damaged file's negative game and dice counts are shown and used as 0: no "-0" average, no
// negative number of games, and the faces share the dice that were counted.
TEST_F(StatisticsTest, NegativeCountsAreShownAndUsedAsZero) {
  set("nbpart]", -3);
  set("* 1***]", -5);
  set("* 2***]", 5);
  const Statistics s = open_statistics();
  EXPECT_EQ(s.nbpartie, "Moyenne sur 0 parties");
  EXPECT_EQ(s.etis, Texts(13, "0"));
  EXPECT_EQ(s.etitm, "0");
  EXPECT_EQ(s.pourcent[0], " 1 : 0 %");
  // Adding the raw counts would give -5 + 5 = 0 dice; with the negative one taken as 0, the share
  // is 5 / 5 = 100 %.
  EXPECT_EQ(s.pourcent[1], " 2 : 100 %");
}

TEST_F(StatisticsTest, AveragesAreTakenOverTheGamesInTheUsersNotation) {
  set("nbpart]", 3);
  set("totsco]", 1000);
  set("tot  1]", 1);
  set("* 1***]", 1);
  set("* 2***]", 2);
  // The separator is set before the window opens, because the captions are formatted at that
  // point.
  platform.separator = '.';
  const Statistics s = open_statistics();
  EXPECT_EQ(s.nbpartie, "Moyenne sur 3 parties");
  EXPECT_EQ(s.etitm, "333.3");
  EXPECT_EQ(s.etis[0], "0.333");
  // The average of 1 / 3 point is spread over the three cells of face 1: 0.333 / 3 = 0.111.
  EXPECT_EQ(s.etim[0], "0.111");
  EXPECT_EQ(s.cols, "333");  // 999 bonus points over 3 games
  EXPECT_EQ(s.colm, "11.1");
  // Two dice of three give 66.66, since the figure is cut and not rounded to 66.67; faces that did
  // not come up still show 0.
  EXPECT_EQ(s.pourcent, (Texts{" 1 : 33.33 %", " 2 : 66.66 %", " 3 : 0 %", " 4 : 0 %", " 5 : 0 %", " 6 : 0 %"}));
}

// Each figure has the colour of the legend entry that says what it counts, in both looks.
TEST_F(StatisticsTest, FiguresTakeTheColourOfTheirLegendInBothLooks) {
  in_both_looks([](Feuille4& f) {
    const Color contribution = f.at("contrib", 0).fore;
    // If these two legend colours were equal, the checks below could not tell one from the other.
    EXPECT_NE(contribution, f.at("explic", 0).fore);
    for (int l = 0; l < 13; ++l) EXPECT_EQ(f.at("etis", l).fore, contribution) << l;
    EXPECT_EQ(f.at("cols").fore, contribution);
    const int legende[13] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 1, 1};
    for (int l = 0; l < 13; ++l) EXPECT_EQ(f.at("etim", l).fore, f.at("explic", legende[l]).fore) << l;
    EXPECT_EQ(f.at("colm").fore, f.at("explic", 1).fore);
    EXPECT_EQ(f.at("Dessin2").picture, ":/swirl.png");
    EXPECT_EQ(f.at("Dessin2").kind, Kind::Image);
  });
}

// OK shows whole inside the window and covers no text or figure, in both looks.
TEST_F(StatisticsTest, OkShowsWholeAndCoversNothingInBothLooks) {
  in_both_looks([](Feuille4& f) {
    const Element& ok = f.at("ok4");
    EXPECT_LE(ok.left + ok.width, f.width);
    EXPECT_LE(ok.top + ok.height, f.height);
    for (const auto& e : f.elements())
      if (e.get() != &ok && e->kind == Kind::Label && e->visible) {
        // Two rectangles are apart when one ends before the other begins on either axis; the
        // comparisons allow touching edges.
        EXPECT_TRUE(e->left + e->width <= ok.left || ok.left + ok.width <= e->left ||
                    e->top + e->height <= ok.top || ok.top + ok.height <= e->top)
            << e->name << "(" << e->index << ") at " << e->left << "," << e->top << " " << e->width << "x" << e->height;
      }
  });
}

TEST_F(StatisticsTest, SecondLookShowsTheAverageAfterItsOwnLabel) {
  Program& p = program(Look::Contraste);
  one_game_of_640();
  const Statistics s = open_statistics();
  // In this look the word Moyenne stands in a label of its own, so the caption with the count
  // begins at "sur".
  EXPECT_EQ(s.nbpartie, "sur 1 parties");
  EXPECT_EQ(s.etitm, "640");
  EXPECT_EQ(p.feuille4().at("moyenne").caption, "Moyenne ");
}

// ---- Distribution ----

class DistributionTest : public RecordsWindowsTest {
 protected:
  Feuille7& open_distribution() {
    run(&Feuille1::m_repartition);
    Feuille7& f = program().feuille7();
    EXPECT_TRUE(f.loaded());
    return f;
  }
  std::vector<int> heights(Feuille7& f) {
    std::vector<int> h;
    for (int b = 0; b < 10; ++b) h.push_back(f.at("tranche", b).height);
    return h;
  }
};

TEST_F(DistributionTest, AfterAResetNoBarMoves) {
  main_window().top = 120;
  main_window().left = 240;
  Feuille7& f = open_distribution();
  EXPECT_EQ(f.top, 120 + 1190);
  EXPECT_EQ(f.left, 240 + 2775);
  EXPECT_EQ(captions(f, "nombre", 10), Texts(10, "0"));
  EXPECT_EQ(f.at("Etiquette1", 1).caption, " 0 parties");
  // A bar without games keeps a height of 420, and a total of zero games must not disturb that
  // through the division.
  EXPECT_EQ(heights(f), std::vector<int>(10, 420));
  f.click("ok7");
  EXPECT_FALSE(f.loaded());
}

// Bars grow with their share of the grids, and stop at the scale's last line (y 6345, about 36
// percent): none runs out of the chart, however large its share.
TEST_F(DistributionTest, BarsGrowWithTheirShareOfTheGridsInsideTheChart) {
  const struct {
    const char* what;
    std::vector<int> counts;
    std::vector<int> heights;
    const char* games;
  } cases[] = {
      {"one game of 640", {0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, {420, 420, 420, 420, 5265, 420, 420, 420, 420, 420}, " 1 parties"},
      {"one game per bucket", std::vector<int>(10, 1), std::vector<int>(10, 1770), " 10 parties"},
      {"thirds", {1, 0, 0, 0, 0, 0, 0, 0, 0, 2}, {4920, 420, 420, 420, 420, 420, 420, 420, 420, 5265}, " 3 parties"},
      {"35 percent", {7, 0, 0, 0, 0, 0, 0, 0, 0, 13}, {5145, 420, 420, 420, 420, 420, 420, 420, 420, 5265}, " 20 parties"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Texts counts;
    for (int b = 0; b < 10; ++b) {
      set(cle_tranche(b), c.counts[b]);
      counts.push_back(std::to_string(c.counts[b]));
    }
    Feuille7& f = open_distribution();
    EXPECT_EQ(captions(f, "nombre", 10), counts);
    EXPECT_EQ(heights(f), c.heights);
    EXPECT_EQ(f.at("Etiquette1", 1).caption, c.games);
    f.click("ok7");
  }
}

// A damaged file's negative count is shown and used as 0: no bar grows upwards over the title and
// the other bars keep their share of the games that were counted.
TEST_F(DistributionTest, ANegativeCountIsShownAndUsedAsZero) {
  set("tra  0]", -2);
  set("tra  4]", 1);
  Feuille7& f = open_distribution();
  EXPECT_EQ(f.at("nombre", 0).caption, "0");
  EXPECT_EQ(heights(f), (std::vector<int>{420, 420, 420, 420, 5265, 420, 420, 420, 420, 420}));
  EXPECT_EQ(f.at("Etiquette1", 1).caption, " 1 parties");
}

TEST_F(DistributionTest, SecondLookChangesOnlyColours) {
  program(Look::Contraste);
  set("tra  4]", 1);
  Feuille7& f = open_distribution();
  EXPECT_EQ(heights(f)[4], 5265);
  Program standard(platform, data_path());
  standard.app.load(standard.feuille7());
  EXPECT_NE(f.at("tranche", 0).back, standard.feuille7().at("tranche", 0).back);
  EXPECT_NE(f.at("Ligne1", 4).border_color, standard.feuille7().at("Ligne1", 4).border_color);
  EXPECT_EQ(f.at("tranche", 9).caption, " => 850");
}

}  // namespace
}  // namespace zok

// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <vector>

#include "tests/unit/fixture.h"
#include "windows/feuille5/feuille5.h"

namespace zok {
namespace {

// Checks the rules window against fixed design values: where it opens, how its OK button fits,
// what the sample sheet adds up to and where the notes stand. The first test opens the window with
// the main window's menu command; the others go through regle(), which loads the form directly.
// nombre() and note() build on regle(), so a test can start with either of them.
class RulesTest : public testing::ProgramTest {
 protected:
  // Loads the form just when it is not loaded yet, so repeated calls in one test read the same
  // open window.
  Feuille5& regle() {
    Feuille5& f = program().feuille5();
    if (!f.loaded()) program().app.load(f);
    return f;
  }
  // std::stoi throws on a caption that does not start with a number, so this suits the totals but
  // not the cells, whose captions may be empty.
  int nombre(const char* nom, int i) { return std::stoi(regle().at(nom, i).caption); }
  // Gives the first match in element order, or null. A text that several notes share, such as "2",
  // needs a scan of its own.
  const Element* note(const std::string& texte) {
    for (const auto& e : regle().elements())
      if (e->name == "commentaire" && e->caption == texte) return e.get();
    return nullptr;
  }
};

TEST_F(RulesTest, OpensBesideTheMainWindowAsRecordedJustBefore) {
  Feuille1& f = main_window();
  Feuille5& r = program().feuille5();
  // Two rounds show that the place is worked out anew at each opening: 1000 gives top 1300 and
  // left 3700, 4500 gives top 4800 and left 7200.
  for (int depart : {1000, 4500}) {
    SCOPED_TRACE(depart);
    f.left = depart;
    f.top = depart + 300;
    f.choose("M_Règle");
    ASSERT_TRUE(r.loaded());
    EXPECT_EQ(&r, program().app.active());
    EXPECT_EQ(depart + 300, r.top);
    EXPECT_EQ(depart + 2700, r.left);
    r.click("ok5");
    EXPECT_FALSE(r.loaded());
  }
  // A third opening, closed by a request instead of the OK button: both ways must unload the form.
  f.choose("M_Règle");
  r.request_close();
  EXPECT_FALSE(r.loaded());
}

// The tall OK button stands at its place, as high as ever, and ends at the window's right edge
// instead of running past it, where its right side was cut off.
TEST_F(RulesTest, OkStandsWhollyInsideTheWindow) {
  const Element& ok = regle().at("ok5");
  EXPECT_EQ((std::vector<int>{4800, 0, 420, 2775}), (std::vector<int>{ok.left, ok.top, ok.width, ok.height}));
  // 4800 + 420: the window must be exactly 5220 wide.
  EXPECT_EQ(regle().width, ok.left + ok.width);
}

TEST_F(RulesTest, SampleSheetShowsTheExampleGame) {
  struct Cas {
    int i;
    std::string texte;
    Color fond;
  };
  const Color blanc = rgb(255, 255, 255), rouge = rgb(255, 0, 0);
  for (const Cas& c : {Cas{0, "2", blanc}, Cas{2, "9", rgb(255, 255, 0)}, Cas{3, "", blanc}, Cas{4, "", rouge},
                       Cas{12, "", rouge}, Cas{13, "", rouge}, Cas{22, "", blanc}, Cas{23, "21", blanc},
                       Cas{24, "40", rgb(0, 255, 0)}, Cas{25, "50", rgb(0, 255, 255)}, Cas{26, " ", blanc},
                       Cas{34, "30", rgb(255, 0, 255)}, Cas{38, "", blanc}}) {
    EXPECT_EQ(c.texte, regle().at("cas", c.i).caption) << c.i;
    EXPECT_EQ(c.fond, regle().at("cas", c.i).back) << c.i;
  }

  // The totals are those of the cells by the game's own rule (no column reaches the bonus).
  int score = 0;
  for (int c = 0; c < 3; ++c) {
    auto somme = [&](int de, int a) {
      int s = 0;
      // std::atoi reads an empty or blank caption as 0, so struck and unplayed cells add nothing.
      for (int l = de; l <= a; ++l) s += std::atoi(regle().at("cas", 13 * c + l).caption.c_str());
      return s;
    };
    EXPECT_EQ(somme(0, 5), nombre("tot", c)) << c;
    EXPECT_EQ(nombre("tot", c) + somme(6, 12), nombre("tot", 3 + c)) << c;
    score += nombre("tot", 3 + c);
  }
  // Literal figures as well, since the sums above would also hold for a different but consistent
  // sheet. The third column must bring 121: 17 + 111 + 121 = 249.
  EXPECT_EQ("17", regle().at("tot", 3).caption);
  EXPECT_EQ("111", regle().at("tot", 4).caption);
  EXPECT_EQ("249", regle().at("total", 0).caption);
  EXPECT_EQ(score, nombre("total", 0));
  EXPECT_EQ("Carré", regle().at("Etiquette1", 12).caption);
}

TEST_F(RulesTest, NotesStandAtTheirPlaceInTheirStyle) {
  struct Cas {
    std::string texte;
    int left, top;
    Color couleur;
    bool titre;
  };
  const Color violet = rgb(128, 0, 128), olive = rgb(128, 128, 0);
  for (const Cas& c : {Cas{"colonne descendante    colonne montante   colonne libre", 3360, -15, violet, false},
                       Cas{"Cases invalides dans cette configuration.", 135, 120, rgb(255, 0, 0), false},
                       Cas{"Petite colonne", 3240, 1035, violet, true},
                       Cas{"Ex. 2: 1 4 2 1 2 aux uns rapporte 2 points.", 3240, 2475, rgb(0, 128, 0), false},
                       Cas{"Total 3 petites colonnes ", 3120, 3195, olive, true},
                       Cas{"total des points des dés, si inférieur au maxi.", 3720, 4995, violet, false},
                       Cas{"Score", 3120, 6915, rgb(0, 0, 192), true}}) {
    const Element* e = note(c.texte);
    // Stops the test here on a missing note, before e is dereferenced.
    ASSERT_NE(nullptr, e) << c.texte;
    EXPECT_EQ(c.left, e->left) << c.texte;
    EXPECT_EQ(c.top, e->top) << c.texte;
    EXPECT_EQ(c.couleur, e->fore) << c.texte;
    EXPECT_EQ(c.titre, e->font.underline) << c.texte;
  }

  // Markers tie the row labels "Maxi" and "Mini" to the note "2".
  std::vector<std::pair<int, int>> deux;
  for (const auto& e : regle().elements())
    if (e->name == "commentaire" && e->caption == "2") deux.emplace_back(e->left, e->top);
  // Comparing whole vectors fixes the number of markers and their element order too.
  EXPECT_EQ((std::vector<std::pair<int, int>>{{240, 4515}, {240, 4875}, {2880, 5355}}), deux);

  // Every note in the same small plain face, and no note covers another.
  std::vector<const Element*> notes;
  for (const auto& e : regle().elements())
    if (e->name == "commentaire") notes.push_back(e.get());
  for (const Element* a : notes) {
    // The note's own underline is put into the expected font, so titles and plain notes both pass;
    // the table above checks underlining.
    EXPECT_EQ((Font{"Arial", 6.75, false, false, a->font.underline}), a->font) << a->caption;
    for (const Element* b : notes) {
      // Skips a note against itself and takes each pair once.
      if (a >= b) continue;
      // Two boxes overlap when they do so on both axes. The comparisons are strict, so notes that
      // merely share an edge pass.
      EXPECT_FALSE(a->left < b->left + b->width && b->left < a->left + a->width && a->top < b->top + b->height &&
                   b->top < a->top + a->height)
          << a->caption << " / " << b->caption;
    }
  }
}

}  // namespace
}  // namespace zok

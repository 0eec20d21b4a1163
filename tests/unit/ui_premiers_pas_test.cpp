// SPDX-License-Identifier: GPL-3.0-or-later
// Aide > Premiers pas: a newcomer's page beside the main window, every text read by a screen reader
// as shown, open while the game goes on.

#include <string>
#include <vector>

#include "tests/unit/fixture.h"
#include "windows/feuille9/feuille9.h"

namespace zok {
namespace {

using PremiersPasTest = testing::ProgramTest;

TEST_F(PremiersPasTest, OpensBesideTheMainWindowAndSaysWhatANewcomerNeeds) {
  Feuille1& f = main_window();
  Feuille9& p = program().feuille9();
  f.left = 1000;
  f.top = 1300;
  f.choose("M_PremiersPas");
  ASSERT_TRUE(p.loaded());
  EXPECT_EQ(&p, program().app.active());
  EXPECT_EQ(1300, p.top);
  EXPECT_EQ(3700, p.left);
  EXPECT_EQ("Zok (Premiers pas)", p.caption);

  std::string page;
  int bas = 0;
  for (const auto& e : p.elements()) {
    if (e->name == "ok9") {
      EXPECT_EQ(Role::Button, e->accessible.role);
      continue;
    }
    EXPECT_EQ(Role::StaticText, e->accessible.role) << e->name;
    EXPECT_EQ(e->caption, e->accessible.name);
    EXPECT_GE(e->top, bas) << e->caption;  // one under the other
    bas = e->top + e->height;
    page += e->caption + "\n";
  }
  for (const char* mot : {"trois lancers", "une seule par tour", "barrée", "colonne descendante", "colonne montante",
                          "colonne libre", "60", "30 points", "Espace", "Entrée", "F9", "F11", "« Espérance : 652 »",
                          "« Meilleur choix »", "« Ce choix coûte 2,5 points »", "précision"})
    EXPECT_NE(page.find(mot), std::string::npos) << mot;
  EXPECT_LT(bas, p.find("ok9")->top + 1);
  EXPECT_LE(p.find("ok9")->top + p.find("ok9")->height, p.height);

  // It stays while the game is played, and closes by OK or its close box.
  program().app.activated(f);
  EXPECT_TRUE(p.loaded());
  p.click("ok9");
  EXPECT_FALSE(p.loaded());
  f.choose("M_PremiersPas");
  p.request_close();
  EXPECT_FALSE(p.loaded());
}

// Its item has an access letter of its own in the Aide menu, so the keyboard reaches it.
TEST_F(PremiersPasTest, HasAnAccessLetterOfItsOwn) {
  std::string letters;
  for (const auto& item : main_window().menu("M_Aide").items)
    if (auto a = item->caption.find('&'); a != std::string::npos) letters += static_cast<char>(std::tolower(item->caption[a + 1]));
  EXPECT_NE(letters.find('p'), std::string::npos) << letters;
  std::string sorted = letters;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << letters;
}

}  // namespace
}  // namespace zok

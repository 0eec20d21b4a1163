// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#include "tests/unit/fixture.h"
#include "windows/feuille6/feuille6.h"

namespace zok {
namespace {

// Expected backgrounds of the cells that remplir() gives 8 (the struck ones) and 10 (cell 37) as
// third field.
constexpr Color gris_barre = rgb(128, 128, 128);
constexpr Color vert_clair = rgb(0, 255, 0);

class PrintTest : public testing::ProgramTest {
 protected:
  // Player p's sheet: a few scores, a struck cell, a line scored 0, totals and the name.
  void remplir(Feuille1& f, int p, const std::string& nom, int base) {
    // Cell scores are std::int8_t, and braces refuse a narrowing from int, hence the explicit
    // cast.
    auto score = [](int v) { return static_cast<std::int8_t>(v); };
    // A player's 39 cells start at 39 * p, in three columns of 13: cells 0 and 5 fall in the first
    // column, 13 opens the second, 37 is in the third. The sheet's sum is therefore base + (base +
    // 40).
    f.partie.cases[39 * p + 0] = {Etat::remplie, score(base), -1};
    f.partie.cases[39 * p + 5] = {Etat::barree, 0, 8};
    f.partie.cases[39 * p + 13] = {Etat::barree, 0, 8};
    f.partie.cases[39 * p + 37] = {Etat::remplie, score(base + 40), 10};
    // The cells and this flag are set straight in the game, with no move played, so montrer() must
    // follow to bring the sheet on screen up to date.
    f.partie.totaux_montres[p] = true;
    f.vue_feuille.montrer(f.partie);
    f.vue_feuille.montrer_plaque(p, nom);
  }

  Feuille6& fenetre() { return program().feuille6(); }
  std::string texte(const char* nom, int i = -1) { return fenetre().at(nom, i).caption; }
};

TEST_F(PrintTest, EachCommandCopiesItsPlayersSheetIntoTheOpenWindow) {
  Feuille1& f = main_window();
  remplir(f, 0, "Alice", 12);
  remplir(f, 1, "Bruno", 3);

  struct Cas {
    const char* commande;
    int p;
    std::string nom, valeur, score;
  };
  // "partie &2" then "partie &1": the open window always shows the latest command's sheet.
  for (const Cas& c : {Cas{"M_Ip2", 1, "Bruno", "3", "46"}, Cas{"M_Ip1", 0, "Alice", "12", "64"}}) {
    // The first pass opens the window, the second finds it already open. Score by hand: 3 + 43 =
    // 46 for Bruno, 12 + 52 = 64 for Alice.
    SCOPED_TRACE(c.commande);
    f.choose(c.commande);
    const PrintData& d = program().session.impression;
    EXPECT_EQ(c.nom, d.imp_nom);
    EXPECT_EQ(std::stoi(c.valeur), d.imp_valeurs[0]);
    // The session holds the number 0 for the struck cell, while the window below must show it as
    // an empty text.
    EXPECT_EQ(0, d.imp_valeurs[5]);
    EXPECT_EQ(gris_barre, d.imp_couleurs[5]);
    EXPECT_EQ(vert_clair, d.imp_couleurs[37]);
    EXPECT_EQ(std::stoi(c.valeur), d.imp_totaux[3]);

    ASSERT_TRUE(fenetre().loaded());
    EXPECT_EQ(&fenetre(), program().app.active());
    EXPECT_EQ(c.nom, texte("nom"));
    EXPECT_EQ(c.valeur, texte("cas", 0));
    EXPECT_EQ("", texte("cas", 5));  // struck, in its strike colour
    EXPECT_EQ(gris_barre, fenetre().at("cas", 5).back);
    EXPECT_EQ("", texte("cas", 13));  // a line scored 0
    EXPECT_EQ(std::to_string(std::stoi(c.valeur) + 40), texte("cas", 37));
    EXPECT_EQ(vert_clair, fenetre().at("cas", 37).back);
    // Cell 1 was never filled, so its background is compared with the same cell of that player's
    // sheet on the main window rather than with a fixed colour.
    EXPECT_EQ(f.vue_feuille.cas[39 * c.p + 1]->back, fenetre().at("cas", 1).back);
    EXPECT_EQ(c.valeur, texte("tot", 0));
    EXPECT_EQ("0", texte("tot", 1));
    EXPECT_EQ(c.score, texte("total", 0));  // the three "T 2" totals
  }
}

TEST_F(PrintTest, SecondSheetOfAOnePlayerGamePrintsEmpty) {
  Feuille1& f = main_window();
  ASSERT_EQ(1, f.partie.nb_joueurs);
  // Only the first sheet is filled, so any text found below would have come from the wrong player.
  remplir(f, 0, "Alice", 12);
  f.choose("M_Ip2");

  ASSERT_TRUE(fenetre().loaded());
  EXPECT_EQ("", texte("nom"));
  for (int i = 0; i < 39; ++i) EXPECT_EQ("", texte("cas", i)) << i;
  // Totals differ from cells here: an empty sheet shows "0" in them, not a blank.
  for (int k = 0; k < 6; ++k) EXPECT_EQ("0", texte("tot", k)) << k;
  EXPECT_EQ("0", texte("total", 0));
}

TEST_F(PrintTest, PrintingReportsOnlyAFailureAndKeepsTheWindowOpen) {
  Feuille1& f = main_window();
  f.choose("M_Ip1");
  for (PrintResult r : {PrintResult::Printed, PrintResult::Cancelled, PrintResult::Failed}) {
    platform.print_result = r;
    fenetre().click("Bimprime");
  }
  // Each of the three clicks reaches the platform, whatever its result, yet a single message comes
  // out of them.
  EXPECT_EQ(std::vector<std::string>(3, "Feuille6"), platform.printed);
  ASSERT_EQ(1u, platform.shown.size());
  EXPECT_EQ(ScriptedPlatform::Shown::Type::Message, platform.shown[0].type);
  EXPECT_EQ("Zok", platform.shown[0].title);
  EXPECT_TRUE(fenetre().loaded());

  // Going back to the main window leaves it open; only its close box closes it.
  program().app.activated(f);
  EXPECT_TRUE(fenetre().loaded());
  fenetre().request_close();
  EXPECT_FALSE(fenetre().loaded());
}

}  // namespace
}  // namespace zok

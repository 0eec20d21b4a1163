// SPDX-License-Identifier: GPL-3.0-or-later
// The option toggles and the reset commands of the main window.

#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.h"
#include "rules/data_file.h"

namespace zok {
namespace {

using Shown = ScriptedPlatform::Shown;

using testing::avec;
using testing::champ;

// Looks the key up in the program's own key table, so expected values follow the real defaults.
// The key must be in that table, spelled exactly with its padding and bracket, because the entry
// found is dereferenced directly.
const std::string& defaut(std::string_view cle) {
  const auto& table = table_des_cles();
  return std::find_if(table.begin(), table.end(), [&](const EntreeIni& e) { return e.cle == cle; })->defaut;
}

// Raw text of one saved game, placed after the last field. Its trailing spaces count: the tests
// compare the end of the file with it character by character.
const std::string partie_sauvee = "<partie 1     1 Ana rn   1] 11212345 >  ";

class CommandsTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // The file is in place before the window is first asked for. Tests that rewrite it later call
    // lire_ini() themselves.
    write_data_file(plein());
    main_window();
  }
  // Every statistics and record field holds 9, and one saved game follows.
  static std::string plein() {
    std::string t = contenu_initial();
    // The first five entries of the table keep their initial contents. The name is set after the
    // loop, so it ends as Ana whatever the loop wrote.
    for (std::size_t k = 5; k < table_des_cles().size(); ++k) t = avec(t, table_des_cles()[k].cle, "9");
    return avec(t, "nom  1]", "Ana") + partie_sauvee;
  }
  Feuille1& f() { return program().feuille1(); }
};

TEST_F(CommandsTest, OptionClicksToggleTheirMarkAndWhatTheyHold) {
  struct Cas {
    const char* item;
    int clics;
    bool coche;
    // Null when the item has no flag in Options to compare with its mark.
    bool Options::*drapeau;
    int aide;  // the assistance text whose colour the item holds, or -1
  } cas[] = {
      {"M_Valider", 1, true, &Options::confirmer_valider, -1},
      {"M_Valider", 2, false, &Options::confirmer_valider, -1},
      {"M_Barrer", 1, true, &Options::confirmer_barrer, -1},
      {"M_Couleurs", 1, false, &Options::couleurs, -1},
      {"M_Couleurs", 2, true, &Options::couleurs, -1},
      {"M_Résultats", 1, true, nullptr, -1},
      {"M_Comptes", 1, false, nullptr, 1},
      {"M_Comptes", 2, true, nullptr, 1},
      {"M_Combinaisons", 1, false, nullptr, 0},
      {"M_Combinaisons", 2, true, nullptr, 0},
  };
  for (const Cas& c : cas) {
    // Focusing the unloaded window loads it again from its design, so each case counts its clicks
    // from the design state and not from the marks the previous case left.
    program().app.unload(f());
    program().app.focus(f());
    // Read after the reload and before the clicks: the reference for a text the item must leave
    // alone.
    const Color couleur_avant[2] = {f().vue_aides.aid[0]->fore, f().vue_aides.aid[1]->fore};
    for (int n = 0; n < c.clics; ++n) f().choose(c.item);
    EXPECT_EQ(f().menu(c.item).checked, c.coche) << c.item << " x" << c.clics;
    if (c.drapeau) {
      EXPECT_EQ(f().partie.options.*c.drapeau, c.coche) << c.item << " x" << c.clics;
    }
    // The item's own text takes colour 15 when checked and 2 when not; the other keeps its colour.
    // One click on M_Comptes unchecks it, so text 1 takes colour 2 and text 0 is unchanged; with
    // -1 neither may change.
    for (int a = 0; a < 2; ++a)
      EXPECT_EQ(f().vue_aides.aid[a]->fore, a != c.aide ? couleur_avant[a] : palette(c.coche ? 15 : 2)) << c.item;
  }
  EXPECT_EQ(platform.writes, 0);
}

// One option starts off and the other on, so a new game that merely cleared every option would
// fail here.
TEST_F(CommandsTest, OptionsReturnToTheirDesignStateWithANewGame) {
  f().choose("M_Barrer");
  f().choose("M_Couleurs");
  f().choose("M_Nouvelle");
  EXPECT_FALSE(f().menu("M_Barrer").checked);
  EXPECT_FALSE(f().partie.options.confirmer_barrer);
  EXPECT_TRUE(f().menu("M_Couleurs").checked);
  EXPECT_TRUE(f().partie.options.couleurs);
}

// A name key and a value key for each rank from 1: 7 ranks give 14 keys.
std::vector<std::string> rangs(const char* nom, const char* valeur, int taille) {
  std::vector<std::string> cles;
  for (int r = 1; r <= taille; ++r) {
    cles.push_back(cle_rang(nom, r));
    cles.push_back(cle_rang(valeur, r));
  }
  return cles;
}

std::vector<std::string> statistiques_des_parties() {
  std::vector<std::string> cles = {"nbpart]"};
  for (int l = 1; l <= 13; ++l) cles.push_back(cle_ligne(l));
  cles.push_back("totsco]");
  return cles;
}

// One reset command: its menu item, the exact question it asks and the keys it puts back.
struct Effacement {
  const char* item;
  const char* question;
  std::vector<std::string> cles;
};

// The order of the rows matters: the loops after the table fill rows 8 and 9 by position, and
// cles_de() picks commands by the same zero-based places. A row inserted in the middle shifts them
// all.
const std::vector<Effacement>& effacements() {
  static const std::vector<Effacement> cas = [] {
    std::vector<Effacement> c = {
        {"M_Eparties", "Etes vous sûr de vouloir effacer les meilleures parties ?", rangs("rn  ", "rv  ", 7)},
        {"M_E3pc", "Etes vous sûr de vouloir effacer les meilleures 3 petites colonnes ?", rangs("r3cn", "r3cv", 3)},
        {"M_E1pc", "Etes vous sûr de vouloir effacer les meilleures petites colonnes ?", rangs("r1cn", "r1cv", 3)},
        {"M_E1gc", "Etes vous sûr de vouloir effacer les meilleures grandes colonnes ?", rangs("rgcn", "rgcv", 3)},
        {"M_Emaxmin", "Etes vous sûr de vouloir effacer les meilleurs maxis + minis ?", rangs("rmmn", "rmmv", 3)},
        {"M_Enbzc", "Etes vous sûr de vouloir effacer les meilleurs nbres de zoks et carrés ?",
         {"rncn 1]", "rncv 1]", "rnzn 1]", "rnzv 1]"}},
        {"M_CinqDix", "Etes vous sûr de vouloir effacer les meilleures 5 et 10 parties ?",
         {"r5pn 1]", "r5pv 1]", "r0pn 1]", "r0pv 1]"}},
        {"M_EStatp", "Etes vous sûr de vouloir effacer les statistiques des parties ?", statistiques_des_parties()},
        // The dice statistics ask about the dice, not about the games (the question of M_EStatp):
        // the player must be able to tell which statistics are erased.
        {"M_EStatd", "Etes vous sûr de vouloir effacer les statistiques des dés ?", {}},
        {"M_ERépartition", "Etes vous sûr de vouloir effacer la répartition des scores ?", {}},
    };
    for (int face = 1; face <= 6; ++face) c[8].cles.push_back(cle_face(face));
    for (int b = 0; b <= 9; ++b) c[9].cles.push_back(cle_tranche(b));
    return c;
  }();
  return cas;
}

// Builds the expected file by replacing only the given fields, so comparing whole files also
// catches a command that touches any other field.
std::string remis(std::string texte, const std::vector<std::string>& cles) {
  for (const std::string& cle : cles) texte = avec(texte, cle, defaut(cle));
  return texte;
}

// Each single command asks its question, proposing No so that a stray Return erases nothing; Yes
// puts exactly its keys back to their defaults in one write, No changes nothing. Positions, names
// and saved games are never touched.
TEST_F(CommandsTest, SingleResetWritesItsKeysAfterYesAndNothingAfterNo) {
  for (bool oui : {false, true})
    for (const Effacement& e : effacements()) {
      write_data_file(plein());
      // The program must take in the refilled file, since the previous command may have reset
      // fields. The counters are cleared afterwards so that they cover this command alone.
      program().ini.lire_ini();
      platform.shown.clear();
      platform.writes = 0;
      platform.answers = {oui};
      f().choose(e.item);
      EXPECT_EQ(platform.shown, (std::vector<Shown>{{Shown::Type::Question, e.question, "Zok", {}, Answer::No}}))
          << e.item;
      EXPECT_EQ(data_file(), oui ? remis(plein(), e.cles) : plein()) << e.item;
      EXPECT_EQ(platform.writes, oui ? 1 : 0) << e.item;
    }
}

TEST_F(CommandsTest, ResetDefaultsOfTheBestGamesAndOfTheGameStatistics) {
  f().choose("M_Eparties");
  f().choose("M_EStatp");
  const std::string t = data_file();
  for (int r = 1; r <= 7; ++r) {
    EXPECT_EQ(champ(t, cle_rang("rn  ", r)), texte16("X"));
    // Values fall by 25 a rank, from 775 at rank 1 to 625 at rank 7.
    EXPECT_EQ(champ(t, cle_rang("rv  ", r)), champ16(800 - 25 * r));
  }
  // Rank 4 written out, 800 - 100 = 700, as a check that does not go through champ16.
  EXPECT_EQ(champ(t, "rv   4]"), texte16("700"));
  EXPECT_EQ(champ(t, "nbpart]"), texte16(""));
  // The default count is a blank field, which must still read as zero.
  EXPECT_EQ(program().ini.lire_nombre("nbpart]"), 0);
}

// The keys of the commands at these places of the table above.
std::vector<std::string> cles_de(std::initializer_list<std::size_t> commandes) {
  std::vector<std::string> cles;
  for (std::size_t k : commandes) cles.insert(cles.end(), effacements()[k].cles.begin(), effacements()[k].cles.end());
  return cles;
}
// Places 0 to 5 are the record tables, 42 keys in all; the five- and ten-game averages at place 6
// are left out.
std::vector<std::string> six_tables() { return cles_de({0, 1, 2, 3, 4, 5}); }

TEST_F(CommandsTest, AllRecordTablesWithoutAQuestion) {
  f().choose("M_EToutes");
  EXPECT_TRUE(platform.shown.empty());
  EXPECT_EQ(data_file(), remis(plein(), six_tables()));
  EXPECT_EQ(platform.writes, 1);
  platform.answers = {false};
  f().choose("M_Eparties");  // a command on its own asks its question again
  EXPECT_EQ(platform.shown.size(), 1u);
}

// "Tout" asks once, proposing No, and erases everything but the five- and ten-game averages, the
// place, the names and the saved games.
TEST_F(CommandsTest, EverythingAfterOneQuestion) {
  f().choose("M_ETout");
  EXPECT_EQ(platform.shown, (std::vector<Shown>{{Shown::Type::Question,
                                                 "Etes vous sûr de vouloir effacer toutes les données ?", "Zok", {},
                                                 Answer::No}}));
  const std::string t = data_file();
  // Place 6 is missing on purpose, and the two checks that follow confirm that its values still
  // hold 9.
  EXPECT_EQ(t, remis(plein(), cles_de({0, 1, 2, 3, 4, 5, 7, 8, 9})));
  EXPECT_EQ(champ(t, "r5pv 1]"), texte16("9"));
  EXPECT_EQ(champ(t, "r0pv 1]"), texte16("9"));
  EXPECT_EQ(t.substr(t.size() - partie_sauvee.size()), partie_sauvee);
  EXPECT_EQ(platform.writes, 1);

  platform.answers = {false};
  write_data_file(plein());
  program().ini.lire_ini();
  f().choose("M_ETout");
  EXPECT_EQ(data_file(), plein());
}

TEST_F(CommandsTest, SingleCommandAsksAgainAfterACombinedOne) {
  for (const char* combine : {"M_EToutes", "M_ETout"}) {
    f().choose(combine);
    // M_ETout asks a question of its own, which must not be counted as the single command's.
    platform.shown.clear();
    platform.answers = {false};
    f().choose("M_E1gc");
    EXPECT_EQ(platform.shown.size(), 1u) << combine;
  }
}

}  // namespace
}  // namespace zok

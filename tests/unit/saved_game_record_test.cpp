// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "rules/cp1252.h"
#include "rules/noms.h"
#include "rules/saved_game_record.h"
#include "tests/unit/saved_test_games.h"

namespace zok {
namespace {

using testing::partie_type;

// Three rolls, cell 7, first throw 1 2 3 4 5, then dice 0 and 2 thrown giving 2 and 5, then die 4
// thrown giving 3.
Coup coup_a_trois_lancers() {
  Coup coup;
  coup.lancers = 3;
  coup.case_jouee = 7;
  coup.valeurs = {{{1, 2, 3, 4, 5}, {2, 2, 5, 4, 5}, {2, 2, 5, 4, 3}}};
  coup.relances = {{{1, 1, 1, 1, 1}, {1, 0, 1, 0, 0}, {0, 0, 0, 0, 1}}};
  return coup;
}

TEST(SavedGameRecord, WritesTheMoveOfThreeRollsAsTwoItems) {
  PartieEnregistree partie{"abc", 1, {"Jean", ""}, {coup_a_trois_lancers()}};
  EXPECT_EQ(ecrire_partie(partie), "<abc          1 Jean " "3" "07" "12345" "05" "25" " " "16" "3" " " ">  ");
}

TEST(SavedGameRecord, WritesTheHeaderAndEveryKindOfMove) {
  std::string record = ecrire_partie(partie_type(1, "abc", "Jean"));
  // Moves 0, 1 and 2 of the game use three, two and one rolls.
  EXPECT_EQ(record.substr(0, 64), "<abc          1 Jean "
                                  "30013513" "1261 " "231235 "
                                  "2252462419563 "
                                  "13835135 ");
  EXPECT_EQ(record.substr(record.size() - 4), " >  ");

  std::string deux = ecrire_partie(partie_type(2, "Finale", "Ann", "Bob"));
  EXPECT_EQ(deux.substr(0, 24), "<Finale       2 Ann Bob ");
}

// The names are UTF-8 in the game and Windows-1252 in the record, one byte per character, so that an
// accented name of 12 characters fills the 12 bytes of its field.
TEST(SavedGameRecord, ReadsBackWhatItWrote) {
  struct Case {
    int nb_joueurs;
    std::string nom, joueur1, joueur2;
    std::string joueurs_ecrits;  // the record's bytes after the name
  };
  const Case cases[] = {
      {1, "abc", "Jean", "", " 1 Jean 3"},
      {2, "Soirée du 12", "Zoé", "Benoît", " 2 Zo\xE9 Beno\xEEt 3"},
      {1, "Éàèùâêîôûëïç", "Œdipe€", "", " 1 \x8C" "dipe\x80 3"},
      {2, "", "Jean Luc", "Marie  Claire", " 2 Jean]Luc Marie]]Claire 3"},
      {2, "vide", "", "", " 2   3"},
      // A name that was never checked loses what a name may not hold, rather than break the record.
      {2, "marques", "Ana<Bob", "x]y\x81", " 2 AnaBob xy 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nom);
    PartieEnregistree partie = partie_type(c.nb_joueurs, c.nom, c.joueur1, c.joueur2);
    std::string record = ecrire_partie(partie);
    EXPECT_EQ(record.substr(1, 12), utf8_to_cp1252(partie.nom));
    EXPECT_EQ(record.substr(13, c.joueurs_ecrits.size()), c.joueurs_ecrits);
    std::optional<PartieEnregistree> lue = lire_partie(record + "<suivante");
    ASSERT_TRUE(lue.has_value());
    for (std::string& nom : partie.joueurs) nom = nom_permis(nom);
    EXPECT_EQ(*lue, partie);
  }
}

// A damaged record is refused as a whole: nothing of it may reach the replay, which indexes cells and
// dice by the values read.
TEST(SavedGameRecord, RefusesEveryTruncationEvenWhenAnotherGameFollows) {
  std::string record = ecrire_partie(partie_type(2, "abc", "Ann", "Bob"));
  ASSERT_TRUE(lire_partie(record + record).has_value());
  std::size_t fermeture = record.rfind('>');
  for (std::size_t n = 1; n <= fermeture; ++n) {
    std::string tronque = record.substr(0, n);
    EXPECT_FALSE(lire_partie(tronque).has_value()) << n;
    EXPECT_FALSE(lire_partie(tronque + record).has_value()) << n;
  }
}

TEST(SavedGameRecord, RefusesDamagedCharacters) {
  // One player "Jean": move 0 starts at 21 with "30013513", its roll 2 "1261" at 29, its roll 3
  // "231235" at 34.
  const std::string record = ecrire_partie(partie_type(1, "abc", "Jean"));
  ASSERT_EQ(record.substr(21, 20), "30013513" "1261 " "231235 ");
  struct Case {
    const char* quoi;
    std::size_t position, longueur;
    std::string par;
  };
  const Case cases[] = {
      {"header space", 13, 1, "x"},
      {"three players", 14, 1, "3"},
      {"no player", 14, 1, "0"},
      {"raw space in a player name", 18, 0, " "},
      {"no roll", 21, 1, "0"},
      {"four rolls", 21, 1, "4"},
      {"cell not a number", 22, 1, "x"},
      {"cell of a second player", 22, 2, "39"},
      {"die 0", 24, 1, "0"},
      {"die 7", 24, 1, "7"},
      {"mask 0", 29, 2, "00"},
      {"mask 32", 29, 2, "32"},
      {"thrown die 9", 31, 1, "9"},
      {"one value too many", 33, 0, "1"},
      {"one value too few", 32, 1, ""},
      {"roll 3 mask 0", 34, 2, "00"},
      {"no closing mark", record.size() - 3, 1, "x"},
  };
  for (const Case& c : cases) {
    std::string abime = record;
    abime.replace(c.position, c.longueur, c.par);
    EXPECT_FALSE(lire_partie(abime).has_value()) << c.quoi;
  }
}

TEST(SavedGameRecord, RefusesMovesThatCouldNotHaveBeenPlayed) {
  struct Case {
    const char* quoi;
    int nb_joueurs;
    void (*abimer)(PartieEnregistree&);
  };
  const Case cases[] = {
      {"cell used twice", 1, [](PartieEnregistree& p) { p.coups[5].case_jouee = p.coups[4].case_jouee; }},
      {"descending column out of order", 1,
       [](PartieEnregistree& p) { std::swap(p.coups[0].case_jouee, p.coups[3].case_jouee); }},
      {"ascending column out of order", 1,
       [](PartieEnregistree& p) { std::swap(p.coups[1].case_jouee, p.coups[4].case_jouee); }},
      {"move on the other player's sheet", 2,
       [](PartieEnregistree& p) { std::swap(p.coups[0].case_jouee, p.coups[1].case_jouee); }},
      {"cell beyond both sheets", 2, [](PartieEnregistree& p) { p.coups[1].case_jouee = 78; }},
  };
  for (const Case& c : cases) {
    PartieEnregistree partie = partie_type(c.nb_joueurs, "abc", "Ann", "Bob");
    c.abimer(partie);
    EXPECT_FALSE(lire_partie(ecrire_partie(partie)).has_value()) << c.quoi;
  }
}

}  // namespace
}  // namespace zok

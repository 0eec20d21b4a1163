// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start-up and shut-down, new games, the number of players and the names.

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "fixture.h"
#include "rules/data_file.h"
#include "rules/position.h"
#include "rules/system_reason.h"
#include "windows/feuille2/feuille2.h"
#include "windows/feuille3/feuille3.h"
#include "windows/feuille4/feuille4.h"
#include "windows/feuille5/feuille5.h"
#include "windows/feuille6/feuille6.h"
#include "windows/feuille7/feuille7.h"

namespace zok {
namespace {

using Shown = ScriptedPlatform::Shown;

using testing::avec;
using testing::champ;

const std::string partie_sauvee = "<partie 1     1 Ana 11212345 >  ";

class PlayersTest : public testing::ProgramTest {
 protected:
  // A data file with a given position, number of players and names, and one saved game.
  std::string fichier(const char* nbj, const char* nom1, const char* nom2, int left = 1500, int top = 900) {
    std::string t = contenu_initial();
    t = avec(t, "f.top ]", std::to_string(top));
    t = avec(t, "f.left]", std::to_string(left));
    t = avec(t, "nbj   ]", nbj);
    t = avec(t, "nom  1]", nom1);
    t = avec(t, "nom  2]", nom2);
    return t + partie_sauvee;
  }
  void demarrer(const std::string& contenu) {
    write_data_file(contenu);
    main_window();
  }
  Feuille1& f() { return program().feuille1(); }
  bool coche(std::string_view item) { return f().menu(item).checked; }
};

TEST(WindowPosition, SavedPlaceIsKeptUnlessTheWindowCannotBeReached) {
  const Platform::Area ecran{0, 0, 28800, 16200};
  struct Cas {
    long long left, top;
    Position attendu;
  } cas[] = {
      {1500, 900, {1500, 900}},          // on the screen
      {-1200, 900, {-1200, 900}},        // partly off the left edge, still in reach
      {28800 - 1440, 900, {27360, 900}}, // an inch of it still shows on the right
      {28800 - 1000, 900, {28800 - 7340, 900}},
      {-7000, 900, {0, 900}},            // all but a sliver off the left
      {90000, 50000, {28800 - 7340, 16200 - 6840}},
      {1500, -200, {1500, 0}},           // title bar above the screen
      {1500, 16000, {1500, 16200 - 6840}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(position_visible(c.left, c.top, 7340, 6840, ecran), c.attendu) << c.left << "," << c.top;
  // A second screen to the left of the first one.
  EXPECT_EQ(position_visible(-20000, 900, 7340, 6840, {-28800, 0, 57600, 16200}), (Position{-20000, 900}));
}

struct Demarrage {
  const char* nbj;
  int nb_joueurs, largeur;
  const char* jou1;
  friend void PrintTo(const Demarrage& d, std::ostream* os) { *os << "nbpart=" << d.nbj; }
};

class StartUpTest : public PlayersTest, public ::testing::WithParamInterface<Demarrage> {};

TEST_P(StartUpTest, RestoresPlayersNamesAndPlace) {
  const Demarrage& d = GetParam();
  demarrer(fichier(d.nbj, "Éloïse", " Jean Paul", -1200, 900));
  EXPECT_EQ(f().partie.nb_joueurs, d.nb_joueurs);
  EXPECT_EQ(f().width, d.largeur);
  EXPECT_EQ(f().vue_feuille.jou[0]->caption, "Éloïse");
  EXPECT_EQ(f().vue_feuille.jou[1]->caption, d.jou1);
  EXPECT_EQ(coche("M_Un"), d.nb_joueurs == 1);
  EXPECT_EQ(coche("M_Deux"), d.nb_joueurs == 2);
  EXPECT_EQ(f().msg->caption, "Éloïse : 1° coup");
  EXPECT_EQ(f().noms[1], "Jean Paul");
  EXPECT_EQ(f().left, -1200);
  EXPECT_EQ(f().top, 900);
  EXPECT_EQ(platform.writes, 0);  // start-up only reads
}

INSTANTIATE_TEST_SUITE_P(Players, StartUpTest,
                         ::testing::Values(Demarrage{"2", 2, 10000, "Jean Paul"}, Demarrage{"1", 1, 7340, ""},
                                           Demarrage{"", 1, 7340, ""}, Demarrage{"7", 1, 7340, ""}));

TEST_F(PlayersTest, StartUpBringsAnUnreachablePlaceBackOnTheScreen) {
  demarrer(fichier("1", "Ana", "", 90000, -3000));
  EXPECT_EQ(f().left, platform.area.width - 7340);
  EXPECT_EQ(f().top, 0);
}

TEST_F(PlayersTest, StartUpResetsTheGameStateOfTheWindow) {
  demarrer(fichier("1", "Ana", ""));
  f().partie.nb_carres = {2, 1};
  f().partie.compte_faces[3] = 5;
  f().joueurs.rejouer(1);
  f().partie.options.confirmer_valider = true;
  f().partie.nb_remplies = 39;
  program().app.unload(f());
  program().app.focus(f());
  EXPECT_EQ(f().partie.nb_carres, (std::array<std::int16_t, 2>{0, 0}));
  EXPECT_EQ(f().partie.compte_faces[3], 0);
  EXPECT_FALSE(f().joueurs.relecture());
  EXPECT_FALSE(f().partie.options.confirmer_valider);
  EXPECT_TRUE(f().partie.options.couleurs);
  EXPECT_EQ(f().partie.nb_remplies, 0);
  EXPECT_TRUE(f().menu("M_Ouvrir").enabled);
  EXPECT_EQ(f().vue_des.forme1[2]->back, f().vue_des.forme4[2]->back);
  EXPECT_EQ(f().vue_des.forme3[20]->border_color, f().vue_des.forme4[2]->back);
}

// Quitting adds the faces rolled in the game to the dice statistics and saves the place, the names
// and the number of players, in one write; the close box does exactly the same.
class ShutDownTest : public PlayersTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ShutDownTest, SavesFacesPlaceNamesAndPlayers) {
  std::string avant = avec(fichier("2", "Ana", "Bob"), "* 2***]", "40");
  demarrer(avant);
  f().partie.compte_faces = {0, 3, 1, 0, 0, 0, 7};
  f().left = 2400;
  f().top = -300;
  f().noms = {"Zoé", "Bob"};
  if (GetParam())
    f().request_close();
  else
    f().choose("M_Quitter");
  std::string attendu = avant;
  for (auto [cle, valeur] : {std::pair{"* 1***]", "3"}, {"* 2***]", "41"}, {"* 3***]", "0"}, {"* 4***]", "0"},
                             {"* 5***]", "0"}, {"* 6***]", "7"}, {"f.top ]", "-300"}, {"f.left]", "2400"},
                             {"nom  1]", "Zoé"}, {"nbj   ]", "2"}})
    attendu = avec(attendu, cle, valeur);
  EXPECT_EQ(data_file(), attendu);
  EXPECT_EQ(platform.writes, 1);
  EXPECT_TRUE(program().app.ended());
  EXPECT_EQ(f().partie.compte_faces, (std::array<int, 7>{}));
  EXPECT_EQ(program().session.gauche_fenetre, 2400);
  EXPECT_EQ(program().session.haut_fenetre, -300);
}

INSTANTIATE_TEST_SUITE_P(Players, ShutDownTest, ::testing::Values(false, true),
                         [](const auto& cas) { return cas.param ? "CloseBox" : "Quitter"; });

// A replay changes the number of players on the sheet, never the stored one.
TEST_F(PlayersTest, ShutDownAfterAReplayStoresThePlayersOfBefore) {
  demarrer(fichier("1", "Ana", ""));
  f().joueurs.rejouer(f().partie.nb_joueurs);
  f().partie.nb_joueurs = 2;
  f().choose("M_Quitter");
  EXPECT_EQ(champ(data_file(), "nbj   ]"), texte16("1"));
}

TEST_F(PlayersTest, MissingFileIsCreatedAndTheGameStarts) {
  main_window();
  EXPECT_EQ(data_file(), contenu_initial());
  EXPECT_EQ(f().width, 7340);
  EXPECT_EQ(f().msg->caption, " : 1° coup");
  EXPECT_TRUE(platform.shown.empty());
}

// An unreadable file: one message, the game runs on the defaults, the file is never overwritten.
TEST_F(PlayersTest, UnreadableFileIsReportedAndKept) {
  write_data_file(fichier("2", "Ana", "Bob"));
  platform.fail_reads = true;
  main_window();
  ASSERT_EQ(platform.shown.size(), 1u);
  EXPECT_EQ(platform.shown[0].type, Shown::Type::Message);
  EXPECT_EQ(platform.shown[0].title, "Zok");
  EXPECT_EQ(f().partie.nb_joueurs, 1);
  f().choose("M_Nouvelle");
  f().choose("M_Quitter");
  EXPECT_EQ(data_file(), fichier("2", "Ana", "Bob"));
  EXPECT_EQ(platform.shown.size(), 1u);
}

// A file that cannot be written: the message comes once for the action, the game goes on, and the
// changes reach the disk at the next chance.
TEST_F(PlayersTest, UnwritableFileIsReportedOnceAndWrittenLater) {
  demarrer(fichier("1", "Ana", ""));
  platform.fail_writes = true;
  f().left = 3000;
  f().choose("M_Nouvelle");
  ASSERT_EQ(platform.shown.size(), 1u);
  EXPECT_EQ(platform.shown[0].title, "Zok");
  EXPECT_EQ(f().left, 3000);
  EXPECT_EQ(data_file(), fichier("1", "Ana", ""));
  platform.fail_writes = false;
  f().choose("M_Quitter");
  EXPECT_EQ(champ(data_file(), "f.left]"), texte16("3000"));
  EXPECT_EQ(platform.shown.size(), 1u);
}

// A write that fails as the program ends is asked about before the end, with no promise of a later
// save: each Yes tries again, No ends the program with the old file left as it was.
TEST_F(PlayersTest, FailedWriteAtQuitAsksBeforeTheEnd) {
  const std::string question = "Impossible d'enregistrer le fichier de données\n" + data_path() +
                               "\n" + system_reason(EIO) + "\n\nLes changements de cette partie seront perdus si le jeu se ferme maintenant."
                               "\nVoulez-vous réessayer ?";
  for (int oui : {0, 2}) {
    platform.shown.clear();
    demarrer(fichier("1", "Ana", ""));
    f().partie.compte_faces[6] = 4;
    platform.fail_writes = true;
    platform.answers.assign(static_cast<std::size_t>(oui), true);
    platform.answers.push_back(false);
    f().choose("M_Quitter");
    EXPECT_EQ(platform.shown, std::vector<Shown>(static_cast<std::size_t>(oui) + 1, {Shown::Type::Question, question, "Zok"}));
    EXPECT_TRUE(program().app.ended());
    EXPECT_EQ(data_file(), fichier("1", "Ana", ""));
    platform.fail_writes = false;
    program().app.unload(f());
  }
}

// The case of a file whose trailing spaces an editor stripped: a roll and a quit keep every
// other value, and the next start reads them all.
TEST_F(PlayersTest, FileWithStrippedSpacesKeepsItsValuesThroughAGame) {
  std::string type = avec(avec(avec(fichier("2", "Ana", "Bob"), "nbpart]", "7"), "tot  1]", "21"), "* 1***]", "30");
  std::string rogne = type;
  for (std::size_t p; (p = rogne.find(" \r\n")) != std::string::npos;) rogne.erase(p, 1);
  demarrer(rogne);
  f().click("Lancer");
  f().choose("M_Quitter");
  std::string attendu = avec(type, "* 1***]", "35");
  for (int face = 2; face <= 6; ++face) attendu = avec(attendu, cle_face(face), "0");
  EXPECT_EQ(data_file(), attendu);
}

// A damaged file starts a game without trouble; its missing keys come back before the saved games,
// which stay byte for byte.
TEST_F(PlayersTest, DamagedFileStartsAndIsCompleted) {
  std::string complet = fichier("2", "Ana", "Bob");
  std::string sans_records = complet.substr(0, complet.find("rn   1]"));
  demarrer(sans_records + "\xFF\x01 garbage \r\n" + partie_sauvee);
  EXPECT_EQ(f().partie.nb_joueurs, 2);
  EXPECT_EQ(f().vue_feuille.jou[1]->caption, "Bob");
  std::string apres = data_file();
  EXPECT_EQ(apres.substr(0, sans_records.size()), sans_records);
  EXPECT_EQ(apres.substr(apres.size() - partie_sauvee.size()), partie_sauvee);
  EXPECT_EQ(champ(apres, "rv   1]"), texte16("775"));
  EXPECT_EQ(apres.find('<'), apres.size() - partie_sauvee.size());
}

struct NouvellePartie {
  const char* nom;
  int nb_joueurs, nb_remplies, pos_partie;
  std::int16_t score_du_jeu, score_garde;
  int pos_suivante;
  bool relecture = false;
  friend void PrintTo(const NouvellePartie& n, std::ostream* os) { *os << n.nom; }
};

class NewGameTest : public PlayersTest, public ::testing::WithParamInterface<NouvellePartie> {};

TEST_P(NewGameTest, CountsTheGameInTheSeriesAndReopensTheWindow) {
  const NouvellePartie& n = GetParam();
  demarrer(fichier(n.nb_joueurs == 2 ? "2" : "1", "Ana", "Bob"));
  program().session.pos_partie = n.pos_partie;
  program().session.dernieres_parties[n.pos_partie] = n.score_du_jeu;
  program().session.dernieres_parties[(n.pos_partie + 5) % 10] = 123;
  f().partie.nb_remplies = n.nb_remplies;
  if (n.relecture) f().joueurs.rejouer(n.nb_joueurs);
  f().menu("M_Barrer").checked = true;
  f().partie.compte_faces[4] = 2;
  f().left = 2000;
  f().choose("M_Nouvelle");
  EXPECT_EQ(program().session.dernieres_parties[n.pos_partie], n.score_garde);
  EXPECT_EQ(program().session.dernieres_parties[(n.pos_partie + 5) % 10], 123);
  EXPECT_EQ(program().session.pos_partie, n.pos_suivante);
  EXPECT_TRUE(f().loaded());
  EXPECT_FALSE(coche("M_Barrer"));
  EXPECT_EQ(f().relance, 0);
  EXPECT_EQ(f().partie.nb_joueurs, n.nb_joueurs);
  EXPECT_EQ(f().left, 2000);
  EXPECT_EQ(champ(data_file(), "f.left]"), texte16("2000"));
  EXPECT_EQ(champ(data_file(), "* 4***]"), texte16("2"));
  EXPECT_EQ(platform.writes, 1);
  EXPECT_FALSE(program().app.ended());
}

INSTANTIATE_TEST_SUITE_P(Players, NewGameTest,
                         // A two-player game is no game of the one-player series: it leaves the
                         // ring and its slot alone, finished or abandoned; so does a replay.
                         ::testing::Values(NouvellePartie{"FinishedOnePlayer", 1, 39, 3, 640, 640, 4},
                                           NouvellePartie{"AbandonedOnePlayer", 1, 12, 3, 640, 0, 4},
                                           NouvellePartie{"AbandonedOnePlayerAtTheLastSlot", 1, 0, 9, 640, 0, 0},
                                           NouvellePartie{"FinishedTwoPlayers", 2, 78, 9, 500, 500, 9},
                                           NouvellePartie{"AbandonedTwoPlayers", 2, 77, 9, 500, 500, 9},
                                           NouvellePartie{"ReplayStoppedHalfWay", 1, 20, 3, 640, 640, 3, true}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(PlayersTest, TwoPlayersThenOne) {
  demarrer(fichier("1", "Ana", "Bob"));
  f().vue_aides.liste_parties->visible = true;
  f().choose("M_Deux");
  EXPECT_EQ(f().partie.nb_joueurs, 2);
  EXPECT_EQ(f().width, 10000);
  EXPECT_EQ(f().vue_feuille.jou[1]->caption, "Bob");
  EXPECT_FALSE(f().vue_aides.liste_parties->visible);
  EXPECT_FALSE(f().cmd_liste_parties->enabled);
  EXPECT_TRUE(coche("M_Deux"));
  f().choose("M_Un");
  EXPECT_EQ(f().partie.nb_joueurs, 1);
  EXPECT_EQ(f().width, 7340);
  EXPECT_EQ(f().vue_feuille.jou[1]->caption, "");
  EXPECT_TRUE(f().cmd_liste_parties->enabled);
  EXPECT_TRUE(coche("M_Un"));
  EXPECT_FALSE(coche("M_Deux"));
  // Choosing the number in force changes nothing.
  f().vue_feuille.montrer_plaque(1, "x");
  f().choose("M_Un");
  EXPECT_EQ(f().vue_feuille.jou[1]->caption, "x");
}

TEST_F(PlayersTest, NameBoxesOpenWithTheNames) {
  demarrer(fichier("2", "Ana", "Bob"));
  f().choose("M_nom");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(f().texte[i]->left, 4380);
    EXPECT_EQ(f().texte[i]->top, 840 + 360 * i);
  }
  EXPECT_EQ(f().texte[1]->caption, "Bob");
}

// The series of the last ten scores belongs to the first player's name: opening the boxes, editing
// the second name or typing the same name again keeps it; a new first name, typed or swapped in,
// starts a new one.
TEST_F(PlayersTest, OnlyANewFirstNameStartsANewSeries) {
  struct Cas {
    const char* nom;
    std::function<void(Feuille1&)> action;
    bool garde;
  } cas[] = {
      {"opened", [](Feuille1&) {}, true},
      {"second name", [](Feuille1& w) { w.type(*w.texte[1], "Basile"); }, true},
      {"same first name", [](Feuille1& w) { w.type(*w.texte[0], "Ana"); }, true},
      {"new first name", [](Feuille1& w) { w.type(*w.texte[0], "Anabelle"); }, false},
      {"swapped", [](Feuille1& w) { w.dblclick(*w.texte[0]); }, false},
      {"swapped, equal names", [](Feuille1& w) {
         w.type(*w.texte[1], "Ana");
         w.dblclick(*w.texte[1]);
       }, true},
  };
  const std::array<std::int16_t, 10> serie{600, 610, 620, 0, 0, 0, 0, 0, 0, 650};
  demarrer(fichier("1", "Ana", "Bob"));
  for (const Cas& c : cas) {
    f().choose("M_nom");
    f().type(*f().texte[0], "Ana");
    f().type(*f().texte[1], "Bob");
    program().session.dernieres_parties = serie;
    c.action(f());
    EXPECT_EQ(program().session.dernieres_parties, (c.garde ? serie : std::array<std::int16_t, 10>{})) << c.nom;
  }
}

// Typed or pasted text: too long is cut to 14 characters with one message; "<", "]" and characters
// the file cannot hold are taken out with a message; the box keeps the rest, spaces included.
TEST_F(PlayersTest, EditedNameIsCheckedAndShown) {
  struct Cas {
    std::string saisi, garde;
    std::vector<const char*> messages;
  } cas[] = {
      {"Jean Paul", "Jean Paul", {}},
      {"Éloïse", "Éloïse", {}},
      {"Abcdefghijklmnopqrst", "Abcdefghijklmn", {"Le nom est trop long"}},
      {"Éléonore Œuvré", "Éléonore Œuvré", {}},
      {"Éléonore Œuvrée", "Éléonore Œuvré", {"Le nom est trop long"}},
      {"Zo€", "Zo€", {}},
      {"Ana<Bob", "AnaBob", {"Un nom ne peut pas contenir les caractères < et ]"}},
      {"rn   1]", "rn   1", {"Un nom ne peut pas contenir les caractères < et ]"}},
      {"Zoőé", "Zoé", {"Ce caractère ne peut pas être enregistré dans un nom"}},
      {"Zo\u0085é", "Zoé", {"Ce caractère ne peut pas être enregistré dans un nom"}},
      {"Ana\tBob", "AnaBob", {"Ce caractère ne peut pas être enregistré dans un nom"}},
      {"<<<<<Abcdefghijklmnopq", "Abcdefghijklmn",
       {"Un nom ne peut pas contenir les caractères < et ]", "Le nom est trop long"}},
  };
  demarrer(fichier("1", "Ana", "Bob"));
  f().choose("M_nom");
  for (const Cas& c : cas) {
    platform.shown.clear();
    f().type(*f().texte[0], c.saisi);
    std::vector<Shown> attendus;
    for (const char* m : c.messages) attendus.push_back({Shown::Type::Message, m, "Message d'erreur"});
    EXPECT_EQ(platform.shown, attendus) << c.saisi;
    EXPECT_EQ(f().texte[0]->caption, c.garde);
    EXPECT_EQ(f().noms[0], c.garde);
    EXPECT_EQ(f().vue_feuille.jou[0]->caption, c.garde);
    EXPECT_EQ(f().msg->caption, c.garde + " : 1° coup");
  }
  // In a one-player game the second name is kept but not shown.
  f().type(*f().texte[1], "Bea");
  EXPECT_EQ(f().noms[1], "Bea");
  EXPECT_EQ(f().vue_feuille.jou[1]->caption, "");
}

TEST_F(PlayersTest, PlayersNamesAndPlaceSurviveANewGameAndTheNextRun) {
  demarrer(fichier("1", "Ana", "Bob"));
  f().choose("M_Deux");
  f().choose("M_nom");
  f().type(*f().texte[0], "Jérôme Dupont");
  f().left = 4200;
  f().choose("M_Nouvelle");
  EXPECT_EQ(f().vue_feuille.jou[0]->caption, "Jérôme Dupont");
  EXPECT_EQ(f().width, 10000);
  f().top = 1800;
  f().choose("M_Quitter");

  Program suivant(platform, data_path());
  suivant.app.dispatch([&] { suivant.app.focus(suivant.feuille1()); });
  Feuille1& g = suivant.feuille1();
  EXPECT_EQ(g.vue_feuille.jou[0]->caption, "Jérôme Dupont");
  EXPECT_EQ(g.vue_feuille.jou[1]->caption, "Bob");
  EXPECT_EQ(g.partie.nb_joueurs, 2);
  EXPECT_EQ(g.left, 4200);
  EXPECT_EQ(g.top, 1800);
}

TEST_F(PlayersTest, ActivationClosesTheRecordStatisticsAndRulesWindows) {
  demarrer(fichier("1", "Ana", ""));
  Program& p = program();
  const std::vector<Form*> fermees = {&p.feuille2(), &p.feuille3(), &p.feuille4(), &p.feuille5()};
  for (Form* w : fermees) p.app.focus(*w);
  p.app.focus(p.feuille6());
  p.app.focus(p.feuille7());
  p.app.activated(f());
  for (Form* w : fermees) EXPECT_FALSE(w->loaded()) << w->name;
  EXPECT_TRUE(program().feuille6().loaded());
  EXPECT_TRUE(program().feuille7().loaded());
}

TEST_F(PlayersTest, DoubleClickSwapsTheNames) {
  for (const char* nbj : {"1", "2"}) {
    demarrer(fichier(nbj, "Ana", "Bob"));
    f().choose("M_nom");
    f().dblclick(*f().texte[1]);
    EXPECT_EQ(f().noms, (std::array<std::string, 2>{"Bob", "Ana"}));
    EXPECT_EQ(f().texte[0]->caption, "Bob");
    EXPECT_EQ(f().texte[1]->caption, "Ana");
    EXPECT_EQ(f().vue_feuille.jou[0]->caption, "Bob");
    EXPECT_EQ(f().vue_feuille.jou[1]->caption, nbj == std::string("2") ? "Ana" : "");
    EXPECT_EQ(f().msg->caption, "Bob : 1° coup");
    f().choose("M_Quitter");
    EXPECT_EQ(champ(data_file(), "nom  1]"), texte16("Bob"));
    end_program();
  }
}

}  // namespace
}  // namespace zok

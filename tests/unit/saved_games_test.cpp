// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <numeric>
#include <utility>

#include "rules/data_file.h"
#include "rules/saved_game_record.h"
#include "tests/unit/fixture.h"
#include "tests/unit/saved_test_games.h"

namespace zok {
namespace {

using testing::partie_type;
using Shown = ScriptedPlatform::Shown;

// What the two sheets show: every cell's text and colour, every total.
struct Feuilles {
  std::vector<std::string> textes;
  std::vector<Color> fonds;
  bool operator==(const Feuilles&) const = default;
};

Feuilles feuilles(Feuille1& w) {
  Feuilles f;
  for (Element* e : w.vue_feuille.cas) {
    f.textes.push_back(e->caption);
    f.fonds.push_back(e->back);
  }
  for (Element* e : w.vue_feuille.tot) f.textes.push_back(e->caption);
  for (Element* e : w.vue_feuille.total) f.textes.push_back(e->caption);
  for (Element* e : w.verdict) f.textes.push_back(e->caption);
  return f;
}

int pas_en_mode_1(const PartieEnregistree& partie) {
  return std::accumulate(partie.coups.begin(), partie.coups.end(), 0,
                         [](int n, const Coup& c) { return n + c.lancers + 1; });
}

class SavedGames : public testing::ProgramTest {
 protected:
  // A main window whose data file holds the given player names and number, then the saved games.
  Feuille1& fenetre(int nb_joueurs, const std::string& joueur1, const std::string& joueur2 = "",
                    const std::string& parties = "") {
    write_data_file(testing::avec(testing::avec(testing::avec(contenu_initial(), "nom  1]", joueur1), "nom  2]", joueur2),
                                  "nbj   ]", champ16(nb_joueurs)) +
                    parties);
    return main_window();
  }

  // A second run of the program on the same data file, for the replay.
  Feuille1& autre_partie() {
    autre_ = std::make_unique<Program>(platform, data_path());
    autre_->app.dispatch([this] { autre_->app.focus(autre_->feuille1()); });
    return autre_->feuille1();
  }
  Program& autre() { return *autre_; }

  // Plays a move through the click path, with the dice it shows.
  void jouer(Feuille1& w, const Coup& coup) {
    platform.dice.assign(coup.valeurs[0].begin(), coup.valeurs[0].end());
    w.click(*w.lancer_bouton);
    for (int r = 1; r < coup.lancers; ++r) {
      w.click(*w.vue_des.rouge);
      for (int d = 0; d < 5; ++d)
        if (coup.relances[r][d]) {
          w.click(*w.vue_des.interrupteur[d]);
          platform.dice.push_back(coup.valeurs[r][d]);
        }
      w.click(*w.lancer_bouton);
    }
    w.click(*w.vue_feuille.cas[coup.case_jouee]);
  }

  void jouer(Feuille1& w, const PartieEnregistree& partie) {
    for (const Coup& coup : partie.coups) jouer(w, coup);
  }

  void enregistrer(Feuille1& w, const std::string& nom) {
    w.choose("M_Enregistrer");
    w.type(*w.vue_sauvegardes.benregistrer, nom);
    w.click(*w.vue_sauvegardes.ok);
  }

  // Ann's game played and saved as "abc": its window, and the sheets a replay must reproduce.
  std::pair<Feuille1&, Feuilles> jouee_et_enregistree(const PartieEnregistree& partie) {
    Feuille1& w = fenetre(1, "Ann");
    jouer(w, partie);
    Feuilles attendues = feuilles(w);
    enregistrer(w, "abc");
    return {w, std::move(attendues)};
  }

  // Opens the list and loads the game it shows first.
  void charger(Feuille1& w) {
    w.choose("M_Ouvrir");
    w.click(*w.vue_sauvegardes.continuer);
  }

 private:
  std::unique_ptr<Program> autre_;
};

TEST_F(SavedGames, SaveAppendsExactlyTheRecordOfTheGame) {
  PartieEnregistree partie = partie_type(1, "abc", "Jean Luc");
  Feuille1& w = fenetre(1, "Jean Luc");
  jouer(w, partie);
  ASSERT_TRUE(w.partie_finie());
  ASSERT_TRUE(w.menu("M_Enregistrer").enabled);
  const std::string avant = data_file();
  const int ecritures = platform.writes;

  enregistrer(w, "abc");

  EXPECT_EQ(data_file(), avant + ecrire_partie(partie));
  EXPECT_EQ(platform.writes, ecritures + 1);
  EXPECT_NE(data_file().find("<abc" + std::string(10, ' ') + "1 Jean]Luc 3"), std::string::npos);
  EXPECT_FALSE(w.menu("M_Enregistrer").enabled);
  EXPECT_EQ(w.vue_sauvegardes.benregistrer->caption, "");
  for (Element* e : {w.vue_sauvegardes.ok, w.vue_sauvegardes.benregistrer}) EXPECT_FALSE(e->enabled) << e->name;
  EXPECT_EQ(w.vue_sauvegardes.ok->left, 5280);
  EXPECT_EQ(w.vue_sauvegardes.benregistrer->left, 5205);
}

// A name read from the data file with a "<" in it (the file edited by hand) loses it at start-up,
// with the name box's message, so that the game saved under it reads back and replays.
TEST_F(SavedGames, StoredNameWithAMarkIsCheckedAtStartUp) {
  Feuille1& w = fenetre(1, "Ana<Bob");
  EXPECT_EQ(platform.shown, (std::vector<Shown>{{Shown::Type::Message,
                                                 "Un nom ne peut pas contenir les caractères < et ]",
                                                 "Message d'erreur"}}));
  EXPECT_EQ(w.vue_feuille.jou[0]->caption, "AnaBob");
  const PartieEnregistree partie = partie_type(1, "abc", "AnaBob");
  jouer(w, partie);
  const std::string avant = data_file();
  enregistrer(w, "abc");
  EXPECT_EQ(data_file(), avant + ecrire_partie(partie));

  Feuille1& relue = autre_partie();
  charger(relue);
  EXPECT_TRUE(relue.joueurs.relecture());
  EXPECT_EQ(relue.vue_feuille.jou[0]->caption, "AnaBob ");
}

TEST_F(SavedGames, GameNameIsCheckedBeforeSaving) {
  Feuille1& w = fenetre(1, "Ann");
  jouer(w, partie_type(1, "", "Ann"));
  w.choose("M_Enregistrer");
  w.choose("M_Enregistrer");  // chosen again before saving: the controls stay where they are
  EXPECT_EQ(w.vue_sauvegardes.ok->left, 5280 + 1080);
  EXPECT_EQ(w.vue_sauvegardes.benregistrer->left, 5205 + 1080);
  EXPECT_TRUE(w.vue_sauvegardes.ok->enabled);

  platform.shown.clear();
  for (const auto& [saisi, coupe] :
       {std::pair{"Nom bien trop long", "Nom bien tro"}, {"Soirée à Noël", "Soirée à Noë"}}) {
    platform.shown.clear();
    w.type(*w.vue_sauvegardes.benregistrer, saisi);
    EXPECT_EQ(w.vue_sauvegardes.benregistrer->caption, coupe);
    EXPECT_EQ(platform.shown, (std::vector<Shown>{{Shown::Type::Message, "Le nom est trop long", "Message d'erreur"}}));
  }

  const std::string avant = data_file();
  const std::string marques = "Le nom ne peut pas contenir les caractères <, > ou ].";
  const std::string encodage = "Ce caractère ne peut pas être enregistré dans un nom";
  for (const auto& [nom, refus] : {std::pair{"a<b", marques}, {"a>b", marques}, {"a]b", marques},
                                   {"aőb", encodage}, {"a\tb", encodage}}) {
    platform.shown.clear();
    w.type(*w.vue_sauvegardes.benregistrer, nom);
    w.click(*w.vue_sauvegardes.ok);
    EXPECT_EQ(platform.shown, (std::vector<Shown>{{Shown::Type::Message, refus, "Message d'erreur"}})) << nom;
    EXPECT_EQ(data_file(), avant) << nom;
    EXPECT_TRUE(w.vue_sauvegardes.ok->enabled) << nom;
  }
}

// Names are UTF-8 in the window and Windows-1252 in the record, one byte per character: a game name
// of 12 accented characters fills its field, the list shows its first 10 characters.
TEST_F(SavedGames, AccentedNamesAreSavedListedAndReplayed) {
  const PartieEnregistree partie = partie_type(2, "Fête à Noël!", "Zoé", "Benoît");
  Feuille1& w = fenetre(2, "Zoé", "Benoît");
  jouer(w, partie);
  const std::string avant = data_file();
  enregistrer(w, "Fête à Noël!");
  EXPECT_EQ(data_file(), avant + ecrire_partie(partie));
  EXPECT_NE(data_file().find("<F\xEAte \xE0 No\xEBl! 2 Zo\xE9 Beno\xEEt 3"), std::string::npos);

  Feuille1& relue = autre_partie();
  relue.choose("M_Ouvrir");
  EXPECT_EQ(relue.vue_sauvegardes.benregistrer->caption, "Fête à Noë");
  relue.click(*relue.vue_sauvegardes.continuer);
  EXPECT_TRUE(relue.joueurs.relecture());
  EXPECT_EQ(relue.vue_feuille.jou[0]->caption, "Zoé ");
  EXPECT_EQ(relue.vue_feuille.jou[1]->caption, "Benoît ");
}

class SavedGamesList : public SavedGames, public ::testing::WithParamInterface<int> {};

TEST_P(SavedGamesList, ShowsTheLastGameAndBrowsesToEitherEnd) {
  const int nombre = GetParam();
  auto nom = [](int n) { return "Partie " + std::to_string(1000 + n).substr(1) + "xy"; };
  std::string parties;
  for (int n = 1; n <= nombre; ++n) parties += ecrire_partie(partie_type(1, nom(n), "Ann"));
  Feuille1& w = fenetre(1, "Ann", "", parties);
  w.choose("M_Ouvrir");

  // Every game is listed, by the first 10 characters of its name. The list opens on its last game,
  // or on its 48th when it holds 49 or more; "<<" goes on to each later game up to the last, ">>"
  // back to the first, and neither goes past its end.
  auto affiche = [&](int n) { return n == 0 ? std::string() : nom(n).substr(0, 10); };
  const int ouverture = std::min(nombre, 48);
  EXPECT_EQ(w.vue_sauvegardes.benregistrer->caption, affiche(ouverture));
  for (int n = ouverture + 1; n <= nombre; ++n) {
    w.click(*w.vue_sauvegardes.boutd);
    EXPECT_EQ(w.vue_sauvegardes.benregistrer->caption, affiche(n));
  }
  w.click(*w.vue_sauvegardes.boutd);
  EXPECT_EQ(w.vue_sauvegardes.benregistrer->caption, affiche(nombre));
  for (int n = nombre - 1; n >= 1; --n) {
    w.click(*w.vue_sauvegardes.boutg);
    EXPECT_EQ(w.vue_sauvegardes.benregistrer->caption, affiche(n));
  }
  w.click(*w.vue_sauvegardes.boutg);
  EXPECT_EQ(w.vue_sauvegardes.benregistrer->caption, affiche(std::min(nombre, 1)));
  for (int n = 2; n <= nombre; ++n) w.click(*w.vue_sauvegardes.boutd);
  EXPECT_EQ(w.vue_sauvegardes.benregistrer->caption, affiche(nombre));
}

INSTANTIATE_TEST_SUITE_P(SavedGames, SavedGamesList, ::testing::Values(0, 1, 3, 48, 49, 50, 52, 120));

TEST_F(SavedGames, OpeningMovesTheControlsOutOnce) {
  Feuille1& w = fenetre(1, "Ann", "", ecrire_partie(partie_type(1, "une", "Ann")));
  w.partie.options.confirmer_barrer = true;
  w.choose("M_Ouvrir");
  w.choose("M_Ouvrir");
  EXPECT_FALSE(w.partie.options.confirmer_barrer);
  EXPECT_FALSE(w.lancer_bouton->enabled);
  EXPECT_FALSE(w.vue_sauvegardes.ok->enabled);
  struct Place {
    Element* e;
    int left, top;
  };
  for (Place p : {Place{w.vue_sauvegardes.retour, 4080, 5940}, {w.vue_sauvegardes.mode, 4800, 5940}, {w.vue_sauvegardes.continuer, 5160, 5940},
                  {w.vue_sauvegardes.boutd, 5205 + 1080, 5580}, {w.vue_sauvegardes.boutg, 5640 + 1080, 5580}, {w.vue_sauvegardes.benregistrer, 5205 + 1080, 5280}}) {
    EXPECT_TRUE(p.e->enabled) << p.e->name;
    EXPECT_EQ(p.e->left, p.left) << p.e->name;
    EXPECT_EQ(p.e->top, p.top) << p.e->name;
  }
}

TEST_F(SavedGames, LoadingShowsTheSavedPlayersAndLocksTheGrid) {
  Feuille1& w = fenetre(1, "Ann", "", ecrire_partie(partie_type(1, "une", "Jean Luc")));
  charger(w);
  EXPECT_TRUE(w.joueurs.relecture());
  EXPECT_EQ(w.vue_feuille.jou[0]->caption, "Jean Luc ");
  EXPECT_EQ(w.msg->caption, "Jean Luc  :  1° coup");
  EXPECT_EQ(w.joueurs.nb_joueurs_choisis(w.partie.nb_joueurs), 1);
  for (int i = 0; i < 39; ++i) EXPECT_FALSE(w.vue_feuille.cas[i]->enabled) << i;
  EXPECT_EQ(w.vue_sauvegardes.benregistrer->caption, "");
  for (Element* e : {w.vue_sauvegardes.benregistrer, w.vue_sauvegardes.boutd, w.vue_sauvegardes.boutg}) EXPECT_FALSE(e->enabled) << e->name;
  EXPECT_EQ(w.vue_sauvegardes.boutd->left, 5205);
  EXPECT_TRUE(w.vue_sauvegardes.continuer->enabled);
  EXPECT_EQ(program().session.relecture.coup_relu, 0);
}

// A replay after a new game reproduces the sheets of the game that was saved, writes nothing to the
// data file and counts nothing.
TEST_F(SavedGames, ReplayInEitherModeReproducesTheSheets) {
  PartieEnregistree partie = partie_type(1, "abc", "Ann");
  const auto [w, attendues] = jouee_et_enregistree(partie);

  for (const char* mode : {"2", "1"}) {
    SCOPED_TRACE(mode);
    w.choose("M_Nouvelle");
    charger(w);
    if (std::string(mode) == "1") w.click(*w.vue_sauvegardes.mode);
    ASSERT_EQ(w.vue_sauvegardes.mode->caption, mode);
    const std::string fichier = data_file();
    const int ecritures = platform.writes;

    const int pas = std::string(mode) == "2" ? 39 : pas_en_mode_1(partie);
    for (int n = 0; n < pas; ++n) {
      ASSERT_FALSE(w.partie_finie()) << n;
      w.click(*w.vue_sauvegardes.continuer);
    }
    EXPECT_TRUE(w.partie_finie());
    EXPECT_EQ(feuilles(w), attendues);
    EXPECT_EQ(w.msg->caption, "Fin de partie.");
    EXPECT_FALSE(w.menu("M_Enregistrer").enabled);
    EXPECT_EQ(w.partie.compte_faces, (std::array<int, 7>{}));

    w.click(*w.vue_sauvegardes.continuer);
    w.click(*w.vue_sauvegardes.retour);
    EXPECT_EQ(feuilles(w), attendues);
    EXPECT_EQ(data_file(), fichier);
    EXPECT_EQ(platform.writes, ecritures);
  }
}

// The menus that stay usable during a replay leave it whole: the number of players chosen between
// the load and the first step (or later) is not that of the saved game's sheets, which play to the end.
TEST_F(SavedGames, ChoosingPlayersDuringAReplayLeavesItWhole) {
  PartieEnregistree partie = partie_type(1, "abc", "Ann");
  const auto [w, attendues] = jouee_et_enregistree(partie);
  for (const char* choix : {"M_Deux", "M_Ordinateur", "M_Un"}) {
    SCOPED_TRACE(choix);
    w.choose("M_Nouvelle");
    charger(w);
    w.choose(choix);
    for (int n = 0; n < 39; ++n) {
      w.click(*w.vue_sauvegardes.continuer);
      if (n == 0) w.choose(choix);
    }
    EXPECT_EQ(w.partie.nb_joueurs, 1);
    EXPECT_TRUE(w.partie_finie());
    EXPECT_EQ(feuilles(w), attendues);
  }
}

TEST_F(SavedGames, TwoPlayerGameReplaysInAOnePlayerRun) {
  PartieEnregistree partie = partie_type(2, "duo", "Ann", "Bob Lee");
  Feuille1& original = fenetre(2, "Ann", "Bob Lee");
  jouer(original, partie);
  const Feuilles attendues = feuilles(original);
  enregistrer(original, "duo");
  std::string fichier = data_file();
  fichier.replace(fichier.find("nbj   ]") + 8, 16, champ16(1));
  write_data_file(fichier);

  Feuille1& w = autre_partie();
  ASSERT_EQ(w.partie.nb_joueurs, 1);
  charger(w);
  EXPECT_EQ(w.partie.nb_joueurs, 2);
  EXPECT_EQ(w.joueurs.nb_joueurs_choisis(w.partie.nb_joueurs), 1);
  EXPECT_EQ(w.vue_feuille.jou[1]->caption, "Bob Lee ");
  for (int n = 0; n < 78; ++n) w.click(*w.vue_sauvegardes.continuer);
  EXPECT_EQ(feuilles(w), attendues);
  EXPECT_EQ(data_file(), fichier);
  // Retour at the end of a two-player replay empties the status line and takes no move back.
  EXPECT_EQ(w.msg->caption, "Fin de partie.");
  w.click(*w.vue_sauvegardes.retour);
  EXPECT_EQ(w.msg->caption, "");
  EXPECT_EQ(feuilles(w), attendues);
}

// The early-fill question is asked for the replayed moves; a move declined is offered again by the
// next step.
TEST_F(SavedGames, ConfirmationDuringAReplay) {
  PartieEnregistree partie = partie_type(1, "abc", "Ann");
  Feuille1& original = fenetre(1, "Ann", "", ecrire_partie(partie));
  jouer(original, partie);
  const Feuilles attendues = feuilles(original);

  for (const char* mode : {"2", "1"}) {
    SCOPED_TRACE(mode);
    Feuille1& w = autre_partie();
    charger(w);
    if (std::string(mode) == "1") w.click(*w.vue_sauvegardes.mode);
    w.partie.options.confirmer_valider = true;
    platform.shown.clear();
    platform.answers = {false};
    const int pas = std::string(mode) == "2" ? 39 : pas_en_mode_1(partie);
    for (int n = 0; n <= pas; ++n) w.click(*w.vue_sauvegardes.continuer);  // one more for the move declined
    EXPECT_EQ(feuilles(w), attendues);
    // In mode "2" the roll counter is 1 at every replayed click; in mode "1" it is the move's own.
    const int moves_asked = std::string(mode) == "2" ? 39 : 26;
    EXPECT_EQ(platform.shown.size(), moves_asked + 1u);
  }
}

TEST_F(SavedGames, ModeOneShowsOneRollPerStep) {
  PartieEnregistree partie = partie_type(1, "abc", "Ann");
  Feuille1& w = fenetre(1, "Ann", "", ecrire_partie(partie));
  charger(w);
  w.click(*w.vue_sauvegardes.mode);
  // The first replay of a run stands at no end of a move before its first step: mode "1" stays.
  w.click(*w.vue_sauvegardes.mode);
  EXPECT_EQ(w.vue_sauvegardes.mode->caption, "1");
  const Coup& premier = partie.coups[0];  // three rolls
  for (int r = 0; r < premier.lancers; ++r) {
    w.click(*w.vue_sauvegardes.continuer);
    EXPECT_EQ(w.partie.lancers, r + 1);
    EXPECT_EQ(w.partie.des, premier.valeurs[r]);
    // The bars show the dice that the next roll throws.
    for (int d = 0; r + 1 < premier.lancers && d < 5; ++d)
      EXPECT_EQ(w.vue_des.indic[d]->back, w.vue_des.inv_rv[premier.relances[r + 1][d]]->back) << r << d;
    EXPECT_EQ(w.vue_feuille.cas[premier.case_jouee]->caption, " ");
    w.click(*w.vue_sauvegardes.mode);  // in the middle of a move the mode stays "1"
    EXPECT_EQ(w.vue_sauvegardes.mode->caption, "1");
  }
  w.click(*w.vue_sauvegardes.continuer);
  EXPECT_EQ(w.partie.nb_remplies, 1);
  EXPECT_NE(w.vue_feuille.cas[premier.case_jouee]->caption, " ");
  EXPECT_TRUE(w.vue_feuille.cas[premier.case_jouee]->enabled);
  w.click(*w.vue_sauvegardes.mode);
  EXPECT_EQ(w.vue_sauvegardes.mode->caption, "2");
}

TEST_F(SavedGames, ReturnTakesBackTheLastReplayedMove) {
  PartieEnregistree partie = partie_type(1, "abc", "Ann");
  Feuille1& w = fenetre(1, "Ann", "", ecrire_partie(partie));
  charger(w);
  w.click(*w.vue_sauvegardes.continuer);
  w.click(*w.vue_sauvegardes.continuer);
  const Feuilles apres_deux = feuilles(w);
  w.click(*w.vue_sauvegardes.continuer);
  const Feuilles apres_trois = feuilles(w);

  w.click(*w.vue_sauvegardes.retour);
  EXPECT_EQ(w.partie.nb_remplies, 2);
  EXPECT_EQ(feuilles(w), apres_deux);
  EXPECT_EQ(w.msg->caption, "");
  w.click(*w.vue_sauvegardes.continuer);
  EXPECT_EQ(feuilles(w), apres_trois);

  w.click(*w.vue_sauvegardes.retour);
  w.click(*w.vue_sauvegardes.retour);
  EXPECT_EQ(w.partie.nb_remplies, 1);
  w.click(*w.vue_sauvegardes.mode);
  w.click(*w.vue_sauvegardes.retour);  // only in mode "2"
  EXPECT_EQ(w.partie.nb_remplies, 1);
}

TEST_F(SavedGames, DamagedGameIsRefusedAndTheListStays) {
  std::string record = ecrire_partie(partie_type(1, "abime", "Ann"));
  record.replace(20, 1, "4");  // four rolls in the first move, after "<abime" + 7 spaces + " 1 Ann "
  Feuille1& w = fenetre(1, "Ann", "", record);
  const Feuilles avant = feuilles(w);
  platform.shown.clear();
  charger(w);
  EXPECT_EQ(platform.shown,
            (std::vector<Shown>{{Shown::Type::Message,
                                 "Cette partie enregistrée est endommagée : elle ne peut pas être rejouée.", "Zok"}}));
  EXPECT_FALSE(w.joueurs.relecture());
  EXPECT_EQ(w.vue_sauvegardes.benregistrer->caption, "abime     ");
  EXPECT_TRUE(w.vue_sauvegardes.boutd->enabled);
  w.click(*w.vue_sauvegardes.continuer);
  EXPECT_EQ(feuilles(w), avant);
}

TEST_F(SavedGames, ContinueWithoutASavedGameDoesNothing) {
  Feuille1& w = fenetre(1, "Ann");
  const Feuilles avant = feuilles(w);
  charger(w);
  w.click(*w.vue_sauvegardes.continuer);
  w.click(*w.vue_sauvegardes.retour);
  EXPECT_FALSE(w.joueurs.relecture());
  EXPECT_EQ(w.partie.nb_remplies, 0);
  EXPECT_EQ(feuilles(w), avant);
}

// A replayed click on a cell that is not free is refused with a beep, and the next step tries it
// again.
TEST_F(SavedGames, ReplayedClickOnAUsedCellBeeps) {
  PartieEnregistree partie = partie_type(1, "abc", "Ann");
  Feuille1& w = fenetre(1, "Ann", "", ecrire_partie(partie));
  charger(w);
  w.click(*w.vue_sauvegardes.mode);
  for (int r = 0; r < partie.coups[0].lancers; ++r) w.click(*w.vue_sauvegardes.continuer);
  w.partie.cases[partie.coups[0].case_jouee].etat = Etat::barree;
  w.click(*w.vue_sauvegardes.continuer);
  EXPECT_EQ(platform.beeps, 1);
  EXPECT_EQ(w.partie.nb_remplies, 0);
  w.click(*w.vue_sauvegardes.continuer);
  EXPECT_EQ(platform.beeps, 2);
}

}  // namespace
}  // namespace zok

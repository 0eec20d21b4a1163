#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Feuille1, the main window "Zok (Jeu)": the two score sheets, the dice and the menu bar.
//
// The window is a view of the game value `partie`: its handlers turn clicks into the rules engine's
// operations, ask the player's questions through the platform, and show the result. The logic is
// split by concern; each group of members below names the file that defines it.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "forms/model.h"
#include "game/partie.h"
#include "game/relecture.h"
#include "strategy/coach.h"
#include "strategy/maitre.h"

namespace zok {

class Program;

class Feuille1 : public Form {
 public:
  explicit Feuille1(Program& program);
  Program& prog;

  // ---- Elements (bound by feuille1_layout.cpp when the window is built) ----
  std::array<Element*, 78> cas{};          // the cells: 39 × player + 13 × column + line
  std::array<Element*, 12> tot{};          // column totals: 6 × player + 3 × row + column
  std::array<Element*, 2> total{};         // grand totals
  std::array<Element*, 32> etiquette1{};   // row labels, 16 × player + row
  std::array<Element*, 6> couleur_col{};   // default colour of each column (index cell / 13)
  std::array<Element*, 2> jou{};           // name plates
  std::array<Element*, 2> jou_vali{};      // turn marks
  std::array<Element*, 3> verdict{};
  std::array<Element*, 2> aid{};           // combinations text, dice sum
  std::array<Element*, 5> interrupteur{};  // click targets over the dice
  std::array<Element*, 5> forme1{};        // die faces
  std::array<Element*, 5> forme4{};        // die bodies (reference colours)
  std::array<Element*, 35> forme3{};       // pips: 7 × die + pip
  std::array<Element*, 5> indic{};         // kept / to-roll bars
  std::array<Element*, 2> inv_rv{};
  std::array<Element*, 2> texte{};         // name boxes
  Element* msg = nullptr;
  Element* cassh = nullptr;
  Element* lancer_bouton = nullptr;        // "Lancer", the roll button
  Element* rouge = nullptr;
  Element* vert = nullptr;
  Element* liste_parties = nullptr;
  Element* cmd_liste_parties = nullptr;
  Element* dessin1 = nullptr;
  Element* benregistrer = nullptr;
  Element* ok = nullptr;
  Element* boutd = nullptr;
  Element* boutg = nullptr;
  Element* continuer = nullptr;
  Element* retour = nullptr;
  Element* mode = nullptr;

  // ---- The game, and the window's own state ----
  Partie partie;                   // the game in progress, shown by afficher_feuille
  std::array<std::string, 2> noms;
  bool relecture = false;          // a saved game is open and being replayed
  int relance = 0;
  int nbj_avant_relecture = 0;
  int sans_confirmation = 0;

  bool partie_finie() const { return partie.partie_finie(); }
  // The game takes a slot in the series of the last ten scores: the first player's sheet is counted
  // alone (one player, or against the computer) and it is not a replay.
  bool compte_dans_la_serie() const { return (partie.nb_joueurs == 1 || contre_ordinateur) && !relecture; }
  bool affiche_jeu() const;  // false while a replay in mode "2" runs without showing its moves

  // ---- feuille1_vue.cpp: the sheets, their totals and the turn marks, shown from the game ----
  void afficher_feuille();

  // ---- feuille1_des.cpp: the roll button, the choice of dice to keep, how the dice are drawn ----
  void lancer();
  void interrupteur_click(int k);
  void interrupteur_dblclick(int k);
  void inv_rv_click();
  void rouge_click();
  void vert_click();
  Lancer lancer_des();                 // the game's dice thrown by the platform's random source
  void montrer_lancer(Lancer lancer);  // what the window shows after a roll
  void afficher_des();
  void effacer_des();
  void colorer_des();  // the kept / to-roll bars from the game's choice
  void bloquer_menus();

  // ---- feuille1_cases.cpp: cell choice, striking and taking a move back ----
  void cas_click(int i);
  // Uses free cell i with the window's questions; false when a question was answered No.
  bool utiliser_case(int i);
  void reprendre(int i, Reprise reprise);

  // ---- feuille1_totaux.cpp: the sums shown by the row labels, the last ten games ----
  void etiquette1_click(int n);
  void cmd_liste_parties_click();
  void liste_parties_click();

  // ---- feuille1_aides.cpp: assistance texts, possible-score hint, the sheet picture ----
  void construire_aides();
  void cas_mouse_move(int i, int buttons);
  void cacher_indication();
  void dessin1_click();
  void ranger_noms();  // puts the name boxes away when they are open

  // ---- startup.cpp: start-up, shut-down, activation, position ----
  void demarrage();  // the window's load
  std::string nom_lu(std::string_view champ);  // a name read from the data file
  void arret();      // the window's unload
  void activation();
  void memorise_position();
  void largeur_fenetre();
  void m_quitter();

  // ---- new_game.cpp: new game, players and names ----
  void m_nouvelle();
  void m_un();
  void m_deux();
  void choisir_nb_joueurs(int n);
  void m_nom();
  void texte_change(int i);
  void texte_dblclick(int i);

  // ---- options.cpp ----
  void m_comptes();
  void m_combinaisons();
  void m_couleurs();
  void m_resultats();
  void m_barrer();
  void m_valider();

  // ---- resets.cpp ----
  void m_eparties();
  void m_e3pc();
  void m_e1pc();
  void m_e1gc();
  void m_emaxmin();
  void m_enbzc();
  void m_cinqdix();
  void m_etoutes();
  void m_estatp();
  void m_estatd();
  void m_erepartition();
  void m_etout();

  // ---- saved_games.cpp ----
  void m_enregistrer();
  void benregistrer_change();
  void ok_click();
  void m_ouvrir();
  void boutd_click();
  void boutg_click();
  void continuer_click();
  void retour_click();
  void mode_click();
  void rejouer_lancer(const LancerRelu& lancer);
  void montrer_sauvegarde();
  void cacher_sauvegarde();
  void montrer_ouverture();
  void cacher_ouverture();
  void charger_partie();      // Continuer while the list shows a game
  void avancer_relecture();   // Continuer once a game is loaded
  bool rejouer_case(int i);   // the cell of a replayed move; false when it was not used
  void choisir_mode(bool lancer_par_lancer);  // the replay mode and its button

  // ---- end_of_game.cpp ----
  void bilan_partie();

  // ---- records_commands.cpp: the commands that open the statistics windows ----
  void m_stat();
  void m_repartition();
  void m_score();

  // ---- commands.cpp: the rules window and printing ----
  void m_regle();
  void m_ip1();
  void m_ip2();
  // Copies player p's sheet into the print data and shows it in the print window.
  void imprimer(int p);

  // ---- keyboard.cpp: play by keyboard and the cell frame ----
  std::array<int, 2> cadre{0, 39};    // the framed cell of each player's sheet
  int cadre_reprise = Partie::aucune;  // a cell Enter has just used, framed until the next event
  bool reprise_neuve = false;          // cadre_reprise was set by the event that runs now
  bool clavier_utilise = false;        // the frame shows once a play key was pressed
  std::array<Element*, 2> cadre_traits{};  // the frame: an outer dark and an inner light outline
  void construire_cadre();             // the frame's elements (a new game frames line 0 again)
  int feuille_cadre() const;           // the sheet the frame stands on
  void suivre_souris(int i);           // the mouse used or pointed at cell i
  void placer_cadre();
  bool touche(std::string_view nom);
  void m_clavier();

  // ---- feuille1_conseils.cpp: the coach's advice after each roll, the cost of each choice ----
  std::array<Element*, 2> conseil{};       // "Espérance : 612", then the cost of the last choice
  std::array<Element*, 5> marque_de{};     // frames of the dice the coach would keep
  Element* marque_case = nullptr;          // frame of the cell the coach would use now
  Element* minuterie_ordinateur = nullptr; // paces the computer's turn
  MenuItem* menu_conseils = nullptr;       // "Co&nseils", checked while the coach is on
  void concevoir_strategie();              // the elements above, built with the window
  void menus_strategie();                  // "Co&nseils" and the items of the computer opponent
  void m_conseils();
  void lire_conseils();                    // at the window's load, from the data file
  void ecrire_conseils();                  // at its unload, once the coach has been used
  bool conseils_actifs();                  // the coach advises the player whose turn it is
  // After a roll, or a move taken back (whose cost is no longer said).
  void conseiller(bool reprise = false);
  void conseil_case(int i);                // before cell i is used
  void effacer_marques();
  void tables_pretes();                    // the advice on screen is given again, by the expert policy
  // The engine's policy now: the expert one once the tables are ready (their build starts at the
  // first call), the greedy one before and for the beginner level.
  strategie::Evaluateur evaluateur(bool expert = true);
  void m_analyse();  // feuille1_analyse.cpp: the analysis window of the game ended or replayed
  bool analyse_attendue = false;  // asked for before the tables were ready: it opens once they are

  // ---- feuille1_accessible.cpp: what a screen reader says of each element ----
  void concevoir_accessibilite();  // the roles and the sheet's table, once the elements are built
  void decrire();                  // names, states and descriptions from what the window shows
  bool nommer_colonnes();             // the sheet's columns, with the players; true when they changed
  std::string nom_case(int i) const;  // "Full, colonne libre"
  std::array<Case, 78> cases_decrites{};  // the cells as their names last told them
  std::array<char, 5> faces_decrites{};   // the faces of the dice as their names last told them
  std::array<std::string, 14> totaux_decrits;  // the totals' figures, likewise
  bool tout_a_decrire = true;             // a new window: every element is named
  int joueurs_decrits = 0;
  std::array<std::string, 2> noms_decrits;
  const MenuItem* resultats = nullptr;  // "Résultats éventuels"
  bool resultats_decrits = false;       // the cells' descriptions hold their possible scores

  // ---- feuille1_ordinateur.cpp: the game against the computer ----
  bool contre_ordinateur = false;  // the second sheet is played by the engine
  enum class Niveau { debutant, expert, maitre };  // greedy, instant expert, expert and games played on
  Niveau niveau = Niveau::expert;
  std::optional<strategie::SolutionTour> tour_calcule;  // the computer's turn, solved at its start
  std::unique_ptr<strategie::Reflexion> reflexion;      // the master thinking over a decision
  bool garde_montree = false;      // the computer's last step showed a keep: the next one rolls
  void m_ordinateur();
  void m_debutant();
  void m_expert();
  void m_maitre();
  void choisir_niveau(Niveau n);
  void arreter_ordinateur();       // the turn under way is dropped, its thinking stopped at once
  void lire_mode_ordinateur();     // at the window's load, from the data file
  void ecrire_mode_ordinateur();   // at its unload, once the mode or the level has been chosen
  bool tour_ordinateur() const;    // the computer is to play now
  // The expert policy is asked for while its tables are still being built (the build starts now):
  // the computer then waits before it moves, and the coach, saying so.
  bool en_preparation(bool expert = true);
  static constexpr const char* texte_preparation = "L'ordinateur se prépare…";
  // The player's input is ignored while the computer plays, and on the computer's sheet (cell i;
  // -1 for the dice and the roll button).
  bool entree_ignoree(int i = -1) const;
  void commencer_tour_ordinateur();  // after each move, when the computer plays next
  void pas_ordinateur();           // one roll, keep or cell of the computer
  const std::string& nom_affiche(int p) const;  // the name plate of player p in play

 protected:
  // ---- feuille1_layout.cpp: every element and menu with its design properties ----
  void design() override;
  void on_load() override { demarrage(); }
  void on_unload() override { arret(); }
  void on_activate() override { activation(); }
  bool on_key(std::string_view nom) override { return touche(nom); }
  void after_event() override {
    placer_cadre();
    decrire();
  }
};

}  // namespace zok

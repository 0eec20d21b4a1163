#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Feuille1, the main window "Zok (Jeu)": the two score sheets, the dice and the menu bar.
//
// The window is a view of the game value `partie`: it composes views of its own (the sheets, the
// dice, the aids, the coach, the saved-game controls, the keyboard's frame, the Effacer menu), and
// its handlers turn clicks into the rules engine's operations, ask the player's questions through
// the platform, and have the views show the result. Each sheet's player (`joueurs`) says what
// follows from it. The window is handed the data file, the session (what outlives a game) and the
// windows it opens. The handlers are split by concern; each group below names the file that
// defines it.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "forms/model.h"
#include "game/partie.h"
#include "game/relecture.h"
#include "rules/data_file.h"
#include "strategy/analyse_partie.h"
#include "strategy/coach.h"
#include "strategy/cout_joue.h"
#include "windows/conseil.h"
#include "windows/fenetres.h"
#include "windows/session.h"
#include "windows/feuille1/cadre.h"
#include "windows/feuille1/feuille1_accessible.h"
#include "windows/feuille1/feuille1_nouvelles.h"
#include "windows/feuille1/joueurs.h"
#include "windows/feuille1/menu_effacer.h"
#include "windows/feuille1/ordinateur.h"
#include "windows/feuille1/vue_aides.h"
#include "windows/feuille1/vue_conseils.h"
#include "windows/feuille1/vue_des.h"
#include "windows/feuille1/vue_feuille.h"
#include "windows/feuille1/vue_sauvegardes.h"

namespace zok {

class Feuille1 : public Form {
 public:
  // The windows the main window opens.
  struct Fenetres {
    Feuille2& record;
    Feuille3& meilleurs_scores;
    Feuille4& statistiques;
    Feuille5& regle;
    Feuille6& impression;
    Feuille7& repartition;
    Feuille8& analyse;
    Feuille9& premiers_pas;
  };
  struct Liens {
    DataFile& ini;
    Session& session;
    const int& pas_ordinateur;  // milliseconds between two steps of the computer's turn
    Fenetres fenetres;
  };
  Feuille1(App& app, Liens liens);
  DataFile& ini;
  Session& session;

  // ---- Elements (laid out by the views and feuille1_layout.cpp when the window is built) ----
  VueFeuille vue_feuille;                  // the two sheets, their totals, name plates and turn marks
  std::array<Element*, 3> verdict{};
  VueAides vue_aides;                      // the combinations, the dice sum, the hint, the last ten scores
  VueDes vue_des;                          // the dice, their bars and the squares beside them
  VueConseils vue_conseils;                // the coach's two lines and its frames
  std::array<Element*, 2> texte{};         // name boxes
  bool noms_ouverts = false;               // they stand under the name plates, to be typed in
  Element* msg = nullptr;
  Element* lancer_bouton = nullptr;        // "Lancer", the roll button
  Element* cmd_liste_parties = nullptr;
  Element* dessin1 = nullptr;
  VueSauvegardes vue_sauvegardes;          // saving, the saved-game list and the replay's buttons

  // ---- The game, and the window's own state ----
  Partie partie;                   // the game in progress, shown by the views below
  std::array<std::string, 2> noms;
  Joueurs joueurs;                 // who plays each sheet: people, the computer, or the replay
  int relance = 0;

  bool partie_finie() const { return partie.partie_finie(); }
  Joueur au_trait() const { return joueurs.de(partie.joueur); }  // the player of the sheet to play
  // The player's click on the dice or the roll button (i = -1), or on cell i, is taken: neither
  // during the computer's turn nor on its sheet.
  bool clic_pris(int i = -1) const;
  bool affiche_jeu() const;  // false while a replay in mode "2" runs without showing its moves

  // The options of the assistance, shown by the check marks of their menu items.
  struct Assistance {
    bool comptes = true;       // the sum of the dice
    bool combinaisons = true;  // the combinations on the dice
    bool resultats = false;    // the score a cell would get, under the pointer
    bool conseils = false;     // the coach
  };
  Assistance assistance;
  Ordinateur ordinateur;                   // the second sheet's player when it is the computer
  Element* minuterie_ordinateur = nullptr; // paces the computer's turn

  // ---- The commands the program and the tests run from outside ----
  void lancer();                              // the roll button (feuille1_des.cpp)
  void montrer_lancer(Lancer lancer);         // what the window shows after a roll (feuille1_des.cpp)
  void pas_ordinateur();                      // the computer's next step (feuille1_ordinateur.cpp)
  void choisir_mode(bool lancer_par_lancer);  // the replay mode and its button (saved_games.cpp)
  void bilan_partie();                        // the end of a game (end_of_game.cpp)
  void m_quitter();                           // Quitter (startup.cpp)
  void m_stat();                              // the statistics windows (records_commands.cpp)
  void m_repartition();
  void m_score();
  std::string nom_case(int i) const;          // "Full, colonne libre" (feuille1_accessible.cpp)
  const std::string& nom_affiche(int p) const;  // the name plate of player p in play (feuille1_ordinateur.cpp)
  std::string nom_parle(int p) const;           // the same for a screen reader: "joueur 1" when blank
  void montrer_nom(int p);                      // shows it, the computer's level beside its name

 private:
  // ---- feuille1_des.cpp: the roll button, the choice of dice to keep, how the dice are drawn ----
  void interrupteur_click(int k);
  std::string refus_jeu() const;  // why the player may not play now (the game over, the computer, a replay)
  std::string refus_des() const;  // why the dice and the roll take no click now
  void choisir_des(bool change);
  void interrupteur_dblclick(int k);
  void inv_rv_click();
  void rouge_click();
  void vert_click();
  Lancer lancer_des();                 // the game's dice thrown by the platform's random source
  void bloquer_menus();

  // ---- feuille1_cases.cpp: cell choice, striking and taking a move back ----
  void cas_click(int i);
  std::string refus_case(int i) const;  // why a click on cell i is not taken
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
  void dessin1_click();
  void ranger_noms();  // puts the name boxes away when they are open

  // ---- startup.cpp: start-up, shut-down, activation, position ----
  void demarrage();  // the window's load
  std::string nom_lu(std::string_view champ);  // a name read from the data file
  void arret();      // the window's unload
  void activation();
  void memorise_position();
  void largeur_fenetre();

  // ---- new_game.cpp: new game, players and names ----
  void m_nouvelle();
  void m_un();
  void m_deux();
  void choisir_nb_joueurs(int n);
  void cocher_personnes(int n);  // the item of n people is ticked, the other one not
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

  // ---- saved_games.cpp ----
  void m_enregistrer();
  void benregistrer_change();
  void ok_click();
  void m_ouvrir();
  void boutd_click();
  void boutg_click();
  void montrer_partie(int k);  // the list shows its game k, when it has one
  void continuer_click();
  void retour_click();
  void mode_click();
  void rejouer_lancer(const LancerRelu& lancer);
  void charger_partie();      // Continuer while the list shows a game
  void avancer_relecture();   // Continuer once a game is loaded
  bool rejouer_case(int i);   // the cell of a replayed move; false when it was not used

  // ---- commands.cpp: the rules window and printing ----
  void m_regle();
  void m_premiers_pas();
  void m_ip1();
  void m_ip2();
  // Copies player p's sheet into the print data and shows it in the print window.
  void imprimer(int p);

  // ---- keyboard.cpp: play by keyboard and the cell frame ----
  Cadre cadre;                         // the cell Enter uses on each sheet
  int feuille_cadre() const;           // the sheet the frame stands on
  void suivre_souris(int i);           // the mouse used or pointed at cell i
  void placer_cadre();
  bool touche(std::string_view nom);
  void m_clavier();

  // ---- feuille1_conseils.cpp: the coach's advice after each roll, the cost of each choice ----
  void m_conseils();
  void lire_conseils();                    // at the window's load, from the data file
  void ecrire_conseils();                  // at its unload, once the coach has been used
  bool conseils_actifs();                  // the coach advises the player whose turn it is
  // After a roll, or a move taken back: what was said of the decision before goes, the advice for
  // this one comes, and the keep that led to this roll is priced.
  void conseiller();
  void marquer_jouables();                 // the cells the player may use now
  void conseil_case(int i);                // before cell i is used
  void refuser_case(int i);                // a click on cell i is ignored: why
  // The cost of these decisions of player `joueur` (one, or a replayed move's), what was best, and
  // their estimated figures refined in the background: each played on, what is said replaced once
  // they all are, while the line still says it.
  void dire_choix(int joueur, std::vector<strategie::ChoixJoue> choix);
  std::string texte_mieux(int joueur, const std::vector<strategie::ChoixJoue>& choix) const;
  std::string dit() const;  // the lines that speak of the last decision
  void cout_affine(int numero, std::size_t k, double cout);
  void arreter_affinage();  // a refinement under way is dropped at once
  struct CoutEnCours {
    std::unique_ptr<strategie::Affinage> travail;
    int numero = 0;                         // the refinement whose figures are awaited
    int joueur = 0;
    std::string instant;                    // the text it replaces
    std::vector<strategie::ChoixJoue> choix;  // the decisions said, with the figures come so far
    std::vector<std::size_t> indices;       // those refined, by figure
    std::size_t restants = 0;               // figures still to come
  } affinage_;
  void tables_pretes();                    // the advice on screen is given again, by the expert policy
  // After every event: the tables built that the cache could not keep (every start prepares them
  // again) are said once, with the system's reason, on the coach's lines.
  void dire_refus_du_cache();
  // The engine's policy now: the expert one once the tables are ready (their build starts at the
  // first call), the greedy one before and for the beginner level.
  strategie::Evaluateur evaluateur(bool expert = true);
  void m_analyse();  // feuille1_analyse.cpp: the analysis window of the game ended or replayed
  bool analyse_attendue = false;  // asked for before the tables were ready: it opens once they are

  // ---- feuille1_accessible.*: what a screen reader says of each element, and what it last said ----
  Feuille1Accessible accessible_{*this};
  Feuille1Nouvelles nouvelles_{*this};  // what each event did, told to the screen reader

  // ---- feuille1_ordinateur.cpp: the game against the computer ----
  void m_ordinateur();
  void m_debutant();
  void m_expert();
  void m_maitre();
  void choisir_niveau(Niveau n);
  void arreter_ordinateur();       // the turn under way is dropped, its thinking stopped at once
  void lire_mode_ordinateur();     // at the window's load, from the data file
  void ecrire_mode_ordinateur();   // at its unload, once the mode or the level has been chosen
  bool tour_ordinateur() const { return !partie_finie() && au_trait().est_ordinateur(); }
  // The expert policy is asked for while its tables are still being built (the build starts now):
  // the computer then waits before it moves, and the coach, saying so.
  bool en_preparation(bool expert = true);
  void commencer_tour_ordinateur();  // after each move, when the computer plays next

  const int& pas_ordinateur_;
  const Fenetres fenetres_;
  MenuEffacer menu_effacer;

 protected:
  // ---- feuille1_layout.cpp: the views' elements in stacking order, what their events call, the menus ----
  void design() override;
  void brancher();
  void concevoir_menus();
  void on_load() override { demarrage(); }
  void on_unload() override { arret(); }
  void on_activate() override { activation(); }
  bool on_key(std::string_view nom) override { return touche(nom); }
  void after_event() override {
    dire_refus_du_cache();
    placer_cadre();
    nouvelles_.raconter();
    accessible_.decrire();
  }
};

}  // namespace zok

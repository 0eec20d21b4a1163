#pragma once
// Feuille1, the main window "Zok (Jeu)": the two score sheets, the dice and the menu bar.
//
// The window's logic is split by concern; each group of members below names the file that defines
// it. The game state lives partly in element properties (a cell's caption is its score, its
// background its state) and partly in the members here, exactly as the game rules describe it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/model.h"
#include "game/scoring.h"

namespace zok {

class Program;

class Feuille1 : public Form {
 public:
  explicit Feuille1(Program& program);
  Program& prog;

  // ---- Elements (bound by ui/feuille1_layout.cpp when the window is built) ----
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

  // ---- Game state ----
  int nb_joueurs = 1;
  std::array<std::string, 2> noms;
  int joueur = 0;
  std::array<int, 5> des{1, 1, 1, 1, 1};
  std::array<int, 5> a_relancer{1, 1, 1, 1, 1};
  std::array<int, 5> a_relancer_sauve{1, 1, 1, 1, 1};
  int lancers = 0;
  int lancers_avant = 0;
  int somme_des = 0;
  std::array<std::string, 2> textes_aide;
  int nb_remplies = 0;
  static constexpr int aucune = -1;
  int derniere_case = aucune;
  std::array<std::int16_t, 2> nb_carres{};
  std::array<std::int16_t, 2> nb_zoks{};
  std::array<int, 7> compte_faces{};  // faces 1..6
  Tables tables;                      // combination tables, built at start-up
  Cascade cascade;                    // occurrence cascade of the last roll
  bool couleurs = true;
  bool confirmer_barrer = false;
  bool confirmer_valider = false;
  bool relecture = false;
  bool clic_invalide = false;
  std::string texte_voisine = " ";
  int relance = 0;
  int nbj_avant_relecture = 0;
  int sans_confirmation = 0;
  std::array<int, 2> qualifie{};

  int base_grille() const { return 39 * joueur; }
  int base_tot() const { return 6 * joueur; }
  bool partie_finie() const { return nb_remplies == 39 * nb_joueurs; }

  // ---- game/dice.cpp: rolls and the choice of dice to keep ----
  void lancer();
  void interrupteur_click(int k);
  void interrupteur_dblclick(int k);
  void inv_rv_click();
  void rouge_click();
  void vert_click();
  void afficher_des();
  void effacer_des();
  void colorer_des(int k);
  void bloquer_menus();
  bool affiche_jeu() const;       // false while a replay in mode "2" runs without showing its moves
  bool choix_des_permis() const;  // dice may be kept or released: after the first roll, before the third

  // ---- game/cells.cpp: cell choice, column order, striking and taking a move back ----
  void cas_click(int i);
  void changer_joueur();
  void reprendre_coup(int i);  // takes the last move, on cell i, back
  bool libre(int i) const;
  bool autre_feuille(int i) const { return joueur == 1 ? i < 39 : i > 38; }
  int score_case(int i) const;  // what cell i would score with the current dice, 0 for a strike

  // ---- game/totals.cpp: totals, row-label sums and the last ten games ----
  int valeur_case(int i) const;
  int valeur_tot(int i) const;
  int valeur_total(int p) const;
  void calculer_totaux(int p, int i);
  void etiquette1_click(int n);
  void cmd_liste_parties_click();
  void liste_parties_click();

  // ---- game/assistance.cpp: assistance texts, possible-score hint, the sheet picture ----
  void construire_aides();
  void cas_mouse_move(int i, int buttons);
  void cacher_indication();
  void dessin1_click();
  void ranger_noms();  // puts the name boxes away when they are open

  // ---- players/startup.cpp: start-up, shut-down, activation, position ----
  void demarrage();  // the window's load
  void arret();      // the window's unload
  void activation();
  void memorise_position();
  void largeur_fenetre();
  void m_quitter();

  // ---- players/new_game.cpp: new game, players and names ----
  void m_nouvelle();
  void m_un();
  void m_deux();
  void choisir_nb_joueurs(int n);
  void m_nom();
  void texte_change(int i);
  void texte_dblclick(int i);

  // ---- players/options.cpp ----
  void m_comptes();
  void m_combinaisons();
  void m_couleurs();
  void m_resultats();
  void m_barrer();
  void m_valider();

  // ---- players/resets.cpp ----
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

  // ---- players/saved_games.cpp ----
  void m_enregistrer();
  void benregistrer_change();
  void ok_click();
  void m_ouvrir();
  void boutd_click();
  void boutg_click();
  void continuer_click();
  void retour_click();
  void mode_click();
  void rejouer_lancer();
  void montrer_sauvegarde();
  void cacher_sauvegarde();
  void montrer_ouverture();
  void cacher_ouverture();
  void charger_partie();      // Continuer while the list shows a game
  void avancer_relecture();   // Continuer once a game is loaded
  void rejouer_case(int i);   // the replayed click on the cell of a move
  bool relecture_par_lancer() const { return mode->caption == "1"; }  // the replay mode "1"

  // ---- records/end_of_game.cpp ----
  void bilan_partie();

  // ---- records/commands.cpp: the commands that open the statistics windows ----
  void m_stat();
  void m_repartition();
  void m_score();

  // ---- ui/commands.cpp: the rules window and printing ----
  void m_regle();
  void m_ip1();
  void m_ip2();
  // Copies player p's sheet into the print data and shows it in the print window.
  void imprimer(int p);

  // ---- ui/keyboard.cpp: play by keyboard and the cell frame ----
  std::array<int, 2> cadre{0, 39};    // the framed cell of each player's sheet
  int cadre_reprise = aucune;          // a cell Enter has just used, framed until the next event
  bool reprise_neuve = false;          // cadre_reprise was set by the event that runs now
  bool clavier_utilise = false;        // the frame shows once a play key was pressed
  std::array<Element*, 2> cadre_traits{};  // the frame: an outer dark and an inner light outline
  void construire_cadre();             // the frame's elements (a new game frames line 0 again)
  void placer_cadre();
  bool touche(std::string_view nom);
  void m_clavier();

 protected:
  // ---- ui/feuille1_layout.cpp: every element and menu with its design properties ----
  void design() override;
  void on_load() override { demarrage(); }
  void on_unload() override { arret(); }
  void on_activate() override { activation(); }
  bool on_key(std::string_view nom) override { return touche(nom); }
  void after_event() override { placer_cadre(); }
};

}  // namespace zok

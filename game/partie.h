#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in progress as a value, and the rules of play as functions on it: rolls and the dice kept
// between them, the use of a cell with its column order, scoring, striking and counters, taking the
// last move back, totals. Nothing here knows a window: an operation returns what happened, and the
// caller shows it, asks the player's questions, and records what must be kept.
//
// The value is a few hundred bytes with no heap, so a search can copy it freely.

#include <array>
#include <cstdint>

#include "game/coup.h"
#include "game/scoring.h"
#include "game/sheet.h"

namespace zok {

enum class Etat : std::uint8_t {
  bloquee,  // in an ordered column, a line that may not be used yet
  libre,    // may be used now
  remplie,  // used, with a score 1..50
  barree,   // used without a score
};

struct Case {
  Etat etat = Etat::bloquee;
  std::int8_t score = 0;   // the score of a filled cell, 0 otherwise
  std::int8_t teinte = -1; // palette colour of a used cell; -1: its column's own colour
  bool operator==(const Case&) const = default;
};

// The options that change how a move is played.
struct Options {
  bool couleurs = true;            // used cells take the colour of the combination on the dice
  bool confirmer_barrer = false;   // ask before striking a cell
  bool confirmer_valider = false;  // ask before using a cell while rolls are left
};

struct Partie {
  static constexpr int aucune = -1;

  int nb_joueurs = 1;
  int joueur = 0;  // whose turn it is
  std::array<Case, 78> cases{};
  Des des{1, 1, 1, 1, 1};
  std::array<int, 5> a_relancer{1, 1, 1, 1, 1};  // 1: thrown at the next roll; 0: kept
  std::array<int, 5> a_relancer_sauve{1, 1, 1, 1, 1};
  int lancers = 0;        // rolls made in this turn
  int lancers_avant = 0;  // rolls of the turn whose move may be taken back
  int nb_remplies = 0;    // cells used, both sheets
  int derniere_case = aucune;  // the move that may still be taken back
  int face_carre = 0, face_zok = 0;  // faces of four and five of a kind after the last roll, 0 without
  Lecture lecture;                   // the combinations on the dice
  std::array<std::int16_t, 2> nb_carres{};
  std::array<std::int16_t, 2> nb_zoks{};
  std::array<bool, 2> totaux_montres{};  // a player's totals show from his first move on
  std::array<int, 7> compte_faces{};     // faces 1..6 rolled, until added to the statistics
  Coup coup;  // the rolls of the move being played (also of the last move, until the next roll)
  Options options;

  bool partie_finie() const { return nb_remplies == 39 * nb_joueurs; }
  bool libre(int i) const { return cases[i].etat == Etat::libre; }
  int valeur_case(int i) const { return cases[i].score; }
  bool autre_feuille(int i) const { return joueur == 1 ? i < 39 : i > 38; }
  // Dice may be kept or released: after the first roll of a turn, before the third.
  bool choix_des_permis() const { return lancers > 0 && lancers < 3; }
  bool lancer_possible() const { return lancers < 3 && !partie_finie(); }
  // The player of the last move (the one who may take it back).
  int auteur_dernier_coup() const { return nb_joueurs == 2 ? 1 - joueur : joueur; }
};

// A new game of n players: every cell in its starting state, nobody has rolled.
Partie nouvelle_partie(int nb_joueurs, Options options = {});

// ---- Rolls ----

// Where thrown dice come from.
class SourceDes {
 public:
  virtual ~SourceDes() = default;
  virtual void nouveau_lancer() {}  // before the dice of one roll are drawn
  virtual int tirer() = 0;          // one die, 1..6
};

enum class Lancer {
  impossible,  // three rolls made, or the game is over: nothing changes
  aucun_de,    // every die is kept: nothing is rolled (the last move can no longer be taken back)
  fait,
};
// Throws the dice marked to roll (all of them at the turn's first roll), counts their faces and
// notes the roll in the move.
Lancer lancer(Partie& p, SourceDes& source);
// A roll of a saved game: the dice take the recorded values; nothing is counted or noted, and the
// four and five of a kind are not looked for.
Lancer rejouer_lancer(Partie& p, const Des& des);

// The choice of dice between rolls; false (and no change) when no choice is open.
bool basculer_de(Partie& p, int k);
bool basculer_face(Partie& p, int k);  // die k's choice given to every die of its face
bool garder_tout(Partie& p);
bool relancer_tout(Partie& p);
bool inverser(Partie& p);

// ---- Cells ----

// What a click on cell i asks for.
enum class Clic {
  ignore,     // another player's sheet, no roll yet, a cell not free
  reprise,    // the cell of the last move: it is taken back
  a_jouer,    // the cell can be used: filled, or struck when score_case is 0
};
Clic examiner_case(const Partie& p, int i);
// The score cell i gets with the current dice, 0 when it would be struck.
int score_case(const Partie& p, int i);
// Palette colour that the combination on the current dice gives a cell used with them, -1 without.
int teinte_du_coup(const Partie& p);

// Uses free cell i of the player whose turn it is: fills or strikes it, opens the next cell of an
// ordered column, counts the four and five of a kind, passes the turn, and notes the cell in the move.
void jouer_case(Partie& p, int i);

// Takes the last move (on cell i) back. With the turn given back, the dice, their choice and the
// roll count return to what they were before the cell was used; otherwise only the sheet and the
// turn do (a replay steps back move by move).
enum class Reprise { tour_rendu, feuille_seule };
void reprendre_coup(Partie& p, int i, Reprise reprise = Reprise::tour_rendu);

// ---- Totals ----

Totaux totaux_joueur(const Partie& p, int joueur);
// The sum of the Maxi and Mini cells of a player's three columns.
int somme_maxis_minis(const Partie& p, int joueur);

}  // namespace zok

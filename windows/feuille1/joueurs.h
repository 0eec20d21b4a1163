#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Who plays each sheet of the main window: a person at the mouse and keys, the computer at its
// level, or the replay of a saved game. The window asks the player of a sheet what follows from it
// (whether its input is taken, whether it is asked questions, whether its moves are recorded and
// counted, whether the coach advises it) instead of testing modes; the computer and the replay yield
// the moves the window plays (`Ordinateur`, `Relecture`).

#include <array>

namespace zok {

// The computer's level: greedy, the expert policy, the expert settling close cells by games played on.
enum class Niveau { debutant, expert, maitre };

class Joueur {
 public:
  enum class Genre { humain, ordinateur, relecture };

  static constexpr Joueur humain() { return Joueur(Genre::humain, Niveau::expert); }
  static constexpr Joueur ordinateur(Niveau n) { return Joueur(Genre::ordinateur, n); }
  static constexpr Joueur relu() { return Joueur(Genre::relecture, Niveau::expert); }

  Genre genre() const { return genre_; }
  Niveau niveau() const { return niveau_; }
  bool est_ordinateur() const { return genre_ == Genre::ordinateur; }
  bool est_relu() const { return genre_ == Genre::relecture; }

  // The clicks and keys on the dice, the roll button and the sheet: the computer's are its own.
  bool prend_les_clics() const { return genre_ != Genre::ordinateur; }
  // The questions before a cell is used; the computer is asked nothing.
  bool questionne() const { return genre_ != Genre::ordinateur; }
  // A replay records nothing, counts nothing and writes nothing to the data file.
  bool enregistre() const { return genre_ != Genre::relecture; }
  // The coach advises a person playing; the cost of a replayed move is told as it is stepped.
  bool conseille() const { return genre_ == Genre::humain; }
  // The keyboard's frame stands on a person's sheet while the game is played.
  bool encadre() const { return genre_ == Genre::humain; }
  // The computer's level is the expert's policy, or the greedy one of the beginner.
  bool expert() const { return niveau_ != Niveau::debutant; }

  bool operator==(const Joueur&) const = default;

 private:
  constexpr Joueur(Genre g, Niveau n) : genre_(g), niveau_(n) {}
  Genre genre_;
  Niveau niveau_;
};

// The players of the game. The menus choose one or two people, or one against the computer at a
// level; a saved game opened for replay sets both sheets to the replay until the next game, and the
// menus' choice stays, to be written to the data file at the window's unload.
class Joueurs {
 public:
  // The menus' choice.
  bool contre_ordinateur() const { return contre_ordinateur_; }
  Niveau niveau() const { return niveau_; }
  void choisir_ordinateur(bool contre) {
    contre_ordinateur_ = contre;
    if (contre) personnes_ = 0;
  }
  // The item of one or two people ticked in the menus (1 or 2), or 0 once the computer's is.
  int personnes() const { return personnes_; }
  void cocher_personnes(int n) { personnes_ = n; }
  void choisir_niveau(Niveau n) { niveau_ = n; }
  // One or two people are chosen: the computer leaves, except in a replay, which sets the number of
  // sheets itself and keeps the choice to come back to.
  void choisir_personnes() {
    if (!relecture_) contre_ordinateur_ = false;
  }

  // A saved game is being replayed; the first one loaded keeps the number of players of the game
  // before it.
  bool relecture() const { return relecture_; }
  void rejouer(int nb_joueurs) {
    if (!relecture_) nb_joueurs_choisis_ = nb_joueurs;
    relecture_ = true;
  }
  // The number of players the menus chose, with nb_joueurs sheets in play now.
  int nb_joueurs_choisis(int nb_joueurs) const { return relecture_ ? nb_joueurs_choisis_ : nb_joueurs; }

  // The player of sheet p.
  Joueur de(int p) const {
    if (relecture_) return Joueur::relu();
    return p == 1 && contre_ordinateur_ ? Joueur::ordinateur(niveau_) : Joueur::humain();
  }
  // The sheet the keyboard's frame stands on: the current one, but the person's own against the
  // computer.
  int feuille_encadree(int joueur) const { return de(1).est_ordinateur() ? 0 : joueur; }
  // The game takes a slot in the series of the last ten scores: the first player's sheet is counted
  // alone (one player, or against the computer) and it is not a replay.
  bool compte_dans_la_serie(int nb_joueurs) const {
    return (nb_joueurs == 1 || contre_ordinateur_) && !relecture_;
  }

 private:
  bool contre_ordinateur_ = false;
  int personnes_ = 1;
  Niveau niveau_ = Niveau::expert;
  bool relecture_ = false;
  int nb_joueurs_choisis_ = 0;
};

}  // namespace zok

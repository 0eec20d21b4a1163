#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's frame on the main window: on each sheet the cell that Enter uses, drawn as a dark
// outer and a light inner outline around it. It follows the cell the mouse last used or pointed at
// and the arrow keys; after Enter has passed the turn it stays on the cell just used until the next
// event, so that Enter again takes the move back. It shows from the first play key on.

#include <array>

#include "forms/model.h"
#include "game/partie.h"

namespace zok {

class Plan;

class Cadre {
 public:
  // The frame's two outlines, built with the window, hidden until a play key is pressed.
  void construire(Plan& plan);

  // The framed cell of a sheet, which the mouse and the arrow keys move.
  int& case_de(int feuille) { return cases_[static_cast<std::size_t>(feuille)]; }
  void suivre(int i) { case_de(joueur_de(i)) = i; }

  // A play key was pressed: the frame shows from now on. Returns the cell Enter has just used, if
  // any, which is no longer framed.
  int touche();
  // Enter passed the turn by using cell i: the frame stays on it until the next event.
  void garder(int i);

  // After each event: the frame stands around its cell of the given sheet, or around the cell Enter
  // has just used; shown only when `jeu` (a game is played, not replayed). The framed cell's element
  // when the frame shows, for the screen reader's focus.
  Element* placer(const std::array<Element*, 78>& cas, int feuille, bool jeu);

 private:
  std::array<int, 2> cases_{0, 39};
  int reprise_ = Partie::aucune;  // a cell Enter has just used, framed until the next event
  bool reprise_neuve_ = false;    // reprise_ was set by the event that runs now
  bool utilise_ = false;          // a play key was pressed
  std::array<Element*, 2> traits_{};
};

}  // namespace zok

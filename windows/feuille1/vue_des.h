#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's five dice as they are drawn: each die's body, face and pips, the bar under it in
// the kept or the to-roll colour, the click target over it, and the keep-all, roll-all and invert
// squares beside them. The view lays out its own elements, in the groups the window stacks them in,
// and the window shows the game's dice and choice through it.

#include <array>

#include "forms/model.h"
#include "game/coup.h"

namespace zok {

class Plan;

class VueDes {
 public:
  std::array<Element*, 5> interrupteur{};  // click targets over the dice
  std::array<Element*, 5> forme1{};        // die faces
  std::array<Element*, 5> forme4{};        // die bodies
  std::array<Element*, 35> forme3{};       // pips: 7 × die + pip
  std::array<Element*, 5> indic{};         // kept / to-roll bars
  std::array<Element*, 2> inv_rv{};        // the invert squares, in the kept and the to-roll colour
  Element* rouge = nullptr;                // keep every die
  Element* vert = nullptr;                 // roll every die

  // The dice's elements, in the groups the window stacks them in, each topmost first.
  void construire_interrupteurs(Plan& plan);
  void construire_corps(Plan& plan);        // the pips, then the bodies under them
  void construire_carres(Plan& plan);       // keep every die, roll every die
  void construire_inversion(Plan& plan);    // the invert control: its double arrow over its halves
  void construire_faces(Plan& plan);
  void construire_indicateurs(Plan& plan);  // the bars, then the tray's outline

  // At a game's start: the faces and the pips' outlines take the face colour.
  void peindre_faces();
  void montrer(const Des& des);  // the pips of the dice
  void effacer();                // no pip
  // The bars from the choice of the dice to roll (1) or keep (0).
  void colorer(const std::array<int, 5>& a_relancer);
  int points(int k) const;  // the pips shown on die k
};

}  // namespace zok

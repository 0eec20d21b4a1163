#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window says to assistive technology, and what it last said: the elements' roles and
// the sheet's tables are set once the elements are built; after every event the names, states and
// descriptions are read from what the window shows, and a name is rewritten only when what it tells
// changed, so that the click path stays cheap.

#include <array>
#include <string>

#include "forms/model.h"
#include "game/partie.h"

namespace zok {

class Feuille1;

class Feuille1Accessible {
 public:
  explicit Feuille1Accessible(Feuille1& fenetre) : f_(fenetre) {}

  void concevoir();  // the roles and the sheet's tables; every element is named at the next event
  void decrire();    // names, states and descriptions from what the window shows

 private:
  bool nommer_colonnes();  // the sheet's columns, with the players; true when they changed
  std::array<Element*, 12> textes() const;  // the texts read as they are shown, but the status bar

  Feuille1& f_;
  std::array<Case, 78> cases_{};         // the cells as their names last told them
  std::array<char, 5> faces_{};          // the faces of the dice, likewise
  std::array<std::string, 14> totaux_;   // the totals' figures, likewise
  bool tout_ = true;                     // every element is to be named
  int joueurs_ = 0;                      // the players the sheet's columns name
  std::array<std::string, 2> noms_;      // and their names
  bool resultats_ = false;               // the cells' descriptions hold their possible scores
};

}  // namespace zok

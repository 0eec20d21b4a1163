#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window ready for a game, driven through its elements as a player's mouse drives it, with
// the dice scripted.

#include <initializer_list>
#include <string>
#include <utility>

#include "tests/unit/fixture.h"

namespace zok::testing {

class GameTest : public ProgramTest {
 protected:
  // Opens the main window for a new game of n players named "Alice" and "Bruno".
  Feuille1& start(int players = 1) {
    Feuille1& f = main_window();
    f.partie.nb_joueurs = players;
    f.noms = {"Alice", "Bruno"};
    f.msg->caption = "Alice : 1° coup";
    return f;
  }

  Feuille1& f() { return program().feuille1(); }

  // Clicks the roll button; the dice rolled show these faces, in order.
  void roll(std::initializer_list<int> faces) {
    platform.dice.insert(platform.dice.end(), faces);
    f().click(*f().lancer_bouton);
  }
  // Cells are clicked and hovered near their lower right corner: the hint covers their upper left.
  void click_cell(int i) { f().click_at(corner(i).first, corner(i).second); }
  void click_die(int k) { f().click(*f().vue_des.interrupteur[k]); }
  // A double-click delivers the click first, then the double-click.
  void dblclick_die(int k) {
    f().click(*f().vue_des.interrupteur[k]);
    f().dblclick(*f().vue_des.interrupteur[k]);
  }
  void hover(int i, int buttons = 0) { f().mouse_move_at(corner(i).first, corner(i).second, buttons); }
  std::pair<int, int> corner(int i) {
    const Element& e = *f().vue_feuille.cas[i];
    return {e.left + e.width - 20, e.top + e.height - 20};
  }

  std::string cell(int i) { return f().vue_feuille.cas[i]->caption; }
  Color back(int i) { return f().vue_feuille.cas[i]->back; }
  static Color column_colour(int i) {
    constexpr Color colours[] = {rgb(255, 224, 192), rgb(255, 192, 192), rgb(192, 192, 255)};
    return colours[i / 13 % 3];
  }
};

}  // namespace zok::testing

#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's aids as they are drawn: the combinations on the dice and their sum after each
// roll (white while their option is on, green while it is off), the hint that shows a number over a
// cell or a row label, and the list of the last ten one-player scores. The view lays out its own
// elements, in the groups the window stacks them in.

#include <array>
#include <string>

#include "forms/model.h"

namespace zok {

class Plan;

class VueAides {
 public:
  std::array<Element*, 2> aid{};     // combinations text, dice sum
  Element* cassh = nullptr;          // the hint
  Element* liste_parties = nullptr;  // the last ten one-player scores

  // The aids' elements, in the groups the window stacks them in.
  void construire_liste(Plan& plan);
  void construire_aides(Plan& plan);  // the combinations and the sum, then the list button's background
  void construire_indication(Plan& plan);

  void montrer(std::string combinaisons, int somme);
  void effacer();
  // The combinations' (k = 0) or the sum's (k = 1) option is on or off.
  void activer(int k, bool active);

  // The hint stands over this element.
  bool indique(const Element& e) const { return cassh->left == e.left && cassh->top == e.top; }
  void indiquer(const Element& e, std::string texte);
  void cacher_indication();  // the hint rests, empty, out of the way

  void basculer_liste(std::string texte);  // shows the list with this text, or hides it
  void cacher_liste() { liste_parties->visible = false; }
};

}  // namespace zok

#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// What the coach shows on the main window: three lines of green text above the dice box (the
// expected final total after a roll; what the last decision cost; which one was best, or why a click
// was refused), a green badge on each die it would keep, a green frame around the cell it would use
// and a green dot in each cell that can be used now. The view lays out its own elements; a line shows
// only while it has something to say, so that it takes no click the rest of the time.

#include <array>
#include <string>
#include <vector>

#include "forms/model.h"

namespace zok {

class Plan;

class VueConseils {
 public:
  // "Espérance : 612"; the cost of the last decision; the best one, or why a click was refused.
  std::array<Element*, 3> conseil{};
  std::array<Element*, 5> marque_de{};  // badges of the dice the coach would keep
  Element* marque_case = nullptr;       // frame of the cell the coach would use now
  std::array<Element*, 39> jouable{};   // dots in the cells that can be used now

  // The lines, then the marks, above the dice box.
  void construire(Plan& plan);
  void dire(int ligne, std::string texte);
  void taire();  // every line
  void effacer_marques();
  // Frames this cell, named for the screen reader.
  void marquer_case(const Element& cellule, std::string nom);
  // A badge on the corner of each die kept, so that it reads as advice and not as a kept die.
  void marquer_des(const std::array<bool, 5>& garde, const std::array<Element*, 5>& faces);
  // A dot in each of these cells (up to 39).
  void marquer_jouables(const std::vector<const Element*>& cellules);
};

}  // namespace zok

#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// What the coach shows on the main window: two lines of green text above the dice box (the expected
// final total after a roll, then what the last choice cost), and green frames around the dice it
// would keep or the cell it would use. The view lays out its own elements; a line shows only while
// it has something to say, so that it takes no click the rest of the time.

#include <array>
#include <string>

#include "forms/model.h"

namespace zok {

class Plan;

class VueConseils {
 public:
  std::array<Element*, 2> conseil{};    // "Espérance : 612", then the cost of the last choice
  std::array<Element*, 5> marque_de{};  // frames of the dice the coach would keep
  Element* marque_case = nullptr;       // frame of the cell the coach would use now

  // The two lines, then the frames, above the dice box.
  void construire(Plan& plan);
  void dire(int ligne, std::string texte);
  void taire();  // both lines
  void effacer_marques();
  // Frames this cell, named for the screen reader.
  void marquer_case(const Element& cellule, std::string nom);
  // Frames the dice kept, over their faces.
  void marquer_des(const std::array<bool, 5>& garde, const std::array<Element*, 5>& faces);
};

// The cost in tenths of a point: none once rounded is the best choice. Below 2 the unit is singular.
std::string texte_cout(double cout, char separateur);

}  // namespace zok

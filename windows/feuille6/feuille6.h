#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Feuille6, the print window "Zok/I": a copy of one score sheet (values, colours, totals and the
// player's name, without the row labels) and a button that prints the window's picture.

#include <array>

#include "forms/model.h"

namespace zok {

class Program;

class Feuille6 : public Form {
 public:
  explicit Feuille6(Program& program);
  Program& prog;

  // Shows the sheet held in the print data (prog.impression).
  void afficher_impression();
  void bimprime_click();

 protected:
  void design() override;
  void on_load() override { afficher_impression(); }

 private:
  Element* nom = nullptr;
  std::array<Element*, 39> cas{};
  std::array<Element*, 6> tot{};
  Element* total = nullptr;
};

}  // namespace zok

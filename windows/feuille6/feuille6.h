#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Feuille6, the print window "Zok/I": a copy of one score sheet (values, colours, totals and the
// player's name, without the row labels) and a button that prints the window's picture.

#include <array>

#include "forms/model.h"
#include "windows/hand_offs.h"

namespace zok {

class Feuille6 : public Form {
 public:
  Feuille6(App& app, const PrintData& impression);

  // Shows the sheet held in the print data.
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
  const PrintData& impression_;
};

}  // namespace zok

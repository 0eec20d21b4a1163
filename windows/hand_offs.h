#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program hands to the auxiliary windows besides the app: the main window's recorded
// position, the look and the print data. Each window takes only the few of these it uses.

#include <array>
#include <string>

#include "rules/color.h"

namespace zok {

// The main window's position as it recorded it last; a window reads it when it opens, to place
// itself beside the main window where it stands now.
struct PositionJeu {
  const int& haut;
  const int& gauche;
};

// Which look the statistics and distribution windows have: the program's own, or the second build's.
enum class Look { Standard, Contraste };

// The sheet handed to the print window.
struct PrintData {
  std::array<int, 39> imp_valeurs{};
  std::array<Color, 39> imp_couleurs{};
  std::array<int, 6> imp_totaux{};
  std::string imp_nom;
};

}  // namespace zok

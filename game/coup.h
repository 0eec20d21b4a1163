#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// One move of a game: its rolls (the five dice after each, and which dice each roll threw) and the
// cell it used. The move history, the saved games, the replay and the strategy engine all speak it.

#include <array>

namespace zok {

using Des = std::array<int, 5>;  // the five dice, faces 1..6

struct Coup {
  int lancers = 1;     // rolls used, 1..3
  int case_jouee = 0;  // cell used, 0..77
  std::array<Des, 3> valeurs{};                   // die d after roll r + 1; 0 for rolls not made
  std::array<std::array<int, 5>, 3> relances{};  // 1 when die d was thrown at roll r + 1 (roll 1 throws all)
  bool operator==(const Coup&) const = default;
};

// Every move of a game, numbered by the count of cells used before it.
using Historique = std::array<Coup, 78>;

}  // namespace zok

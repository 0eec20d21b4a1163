#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The moves of the game and the replay that steps through them. The moves are recorded as the game
// is played, or loaded from a saved game to be replayed; the cursor tells which move and which roll
// the replay shows next, and the mode whether a step shows one roll or a whole move. A step says what
// the window must show; the window plays it through the ordinary roll and cell routines and tells
// the replay whether the cell was used.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "game/coup.h"

namespace zok {

// One roll to show: the dice after it, and in the roll-by-roll mode the dice to mark as thrown next.
struct LancerRelu {
  Des des{};
  std::optional<std::array<int, 5>> a_relancer;
  bool operator==(const LancerRelu&) const = default;
};

// What one step shows: rolls in order, then the cell to click. Neither at the end of the game (the
// cursor then stays), nor where the move has nothing more to show.
struct Pas {
  bool coup_entier = false;  // the whole move, from its first roll
  std::vector<LancerRelu> lancers;
  std::optional<int> case_jouee;
  bool operator==(const Pas&) const = default;
};

struct Relecture {
  Historique coups{};
  int coup_relu = -1;   // the move being replayed; -1 from the opening of the list until a load
  int lancer_relu = 0;  // the next roll of that move to show, from 1
  int fin_de_coup = 0;  // 1 when the replay stands between two moves
  bool par_lancer = false;  // mode "1": a step shows one roll; else ("2") one whole move

  // The list of saved games is opened: no game is loaded yet.
  void ouvrir();
  // A saved game's moves replace the recorded ones; the replay stands before its first move.
  void charger(std::span<const Coup> enregistres);
  // The next step, with nb_remplies cells used on the sheets of nb_joueurs players.
  Pas avancer(int nb_remplies, int nb_joueurs);
  // After the step's cell was clicked: nb_remplies cells are now used; utilisee when the click used it.
  void case_rejouee(int nb_remplies, bool utilisee);
  // Steps back one move: the cell to take back, or nothing when the mode or the sheets refuse it.
  std::optional<int> reculer(int nb_remplies, int joueur);
  // Whether the mode may switch now, with nb_joueurs players in the replayed game.
  bool mode_modifiable(int nb_joueurs) const;
};

}  // namespace zok

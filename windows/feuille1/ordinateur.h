#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer as a player: asked step by step, it yields what the window plays next on its sheet
// (a roll, the dice it keeps, the cell it uses), or that it waits for the engine's tables or for the
// master's thinking. It solves its turn once at the turn's first step (the master looking one turn
// further); the master settles its close cells on a thread of its own, and the step after the
// thinking is ready yields its decision.

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "game/partie.h"
#include "strategy/coach.h"
#include "strategy/maitre.h"
#include "windows/feuille1/joueurs.h"

namespace zok {

// One step of the computer's turn. After waiting for its tables, the turn first says that it starts
// (`debut`), so that its first roll is announced as a turn's first roll always is.
struct Action {
  enum class Genre { preparation, debut, reflexion, lancer, garder, case_jouee };
  Genre genre = Genre::preparation;
  std::array<bool, 5> garde{};  // garder: the dice kept; the others are rolled at the next step
  int cellule = -1;             // case_jouee: the game's cell

  bool operator==(const Action&) const = default;
};

class Ordinateur {
 public:
  // The engine's policy for the level: the expert's once its tables are ready, the greedy one for the
  // beginner; nothing while the expert's tables are still being built.
  using Politique = std::function<std::optional<strategie::Evaluateur>(bool expert)>;

  // The next step of sheet 1's turn in the game. After a cell the turn is over and the next step
  // starts a new one.
  Action pas(const Partie& partie, Niveau niveau, const Politique& politique);
  // The turn under way is dropped, the thinking stopped at once.
  void arreter();

  const strategie::Reflexion* reflexion() const { return reflexion_.get(); }

 private:
  Action jouer(int cellule);

  std::optional<strategie::SolutionTour> tour_;        // solved at the turn's first step
  std::unique_ptr<strategie::Reflexion> reflexion_;    // the master thinking over a decision
  bool garde_montree_ = false;  // the last step showed a keep: the next one rolls
  bool en_attente_ = false;     // the turn has waited for the engine's tables
};

}  // namespace zok

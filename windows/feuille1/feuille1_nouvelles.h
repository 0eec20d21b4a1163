#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window tells a screen reader after each event, without being asked: the dice of a
// roll with those kept, a die kept or released, the cell used with its score and the totals it
// changed, the next player, the end of the game, the coach's lines. It is read from what the window
// shows, compared with what it showed after the last event, so the mouse, the keys, the computer
// and a replay are told alike; a refused click is told by its handler, which knows why. The
// computer's turn is told whole with its move.

#include <array>
#include <string>

#include "game/partie.h"

namespace zok {

class Feuille1;

class Feuille1Nouvelles {
 public:
  explicit Feuille1Nouvelles(Feuille1& fenetre) : f_(fenetre) {}

  void concevoir() { neuf_ = true; }  // the window was built: what it shows is known, not news
  void raconter();                    // after every event, the news of what changed

  // "4, 2, 6 gardé, 6 gardé, 6": the faces shown, each kept die marked so.
  std::string des() const;

 private:
  struct Vu {
    int lancers = 0, joueur = 0;
    bool finie = false;
    std::array<Case, 78> cases{};
    std::array<int, 5> faces{}, a_relancer{};
    std::array<std::string, 14> totaux;  // tot(0..11), then total(0..1)
    std::array<std::string, 3> conseils;  // the coach's lines
    std::string marques;  // what the coach's frames advise
  };
  Vu lire() const;
  void case_jouee(const Vu& maintenant, int i);
  void fin_de_partie();

  Feuille1& f_;
  Vu vu_;
  bool neuf_ = true;
  std::string tour_ordinateur_;  // the computer's rolls in the turn it plays
};

}  // namespace zok

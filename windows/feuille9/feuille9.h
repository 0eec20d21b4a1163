#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Feuille9, "Zok (Premiers pas)": a newcomer's page, in the look of the rules window, that tells how
// a turn goes, the three columns and their orders, the bonus, the keys, the coach and the analysis.
// It shows the same text whatever the state of the game; its only behaviour is placing itself beside
// the main window and closing. It stays open while the game is played.

#include "forms/model.h"
#include "windows/hand_offs.h"

namespace zok {

class Feuille9 : public Form {
 public:
  Feuille9(App& app, PositionJeu position);

 protected:
  void design() override;
  // Beside the main window's position recorded just before the window opens.
  void on_load() override;

 private:
  const PositionJeu position_;
};

}  // namespace zok

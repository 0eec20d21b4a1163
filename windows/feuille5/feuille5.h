#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Feuille5, the rules window "Zok (Règle du jeu)": one sample sheet in blue shades with short notes
// joined to it by pointer lines. It shows the same picture whatever the state of the game; its only
// behaviour is placing itself beside the main window and closing.

#include "forms/model.h"
#include "windows/hand_offs.h"

namespace zok {

class Feuille5 : public Form {
 public:
  Feuille5(App& app, PositionJeu position);

 protected:
  void design() override;
  // Placed at the main window's position recorded just before the window opens.
  void on_load() override;

 private:
  void dessiner_feuille();
  void dessiner_commentaires(bool reperes);
  void dessiner_traits();
  const PositionJeu position_;
};

}  // namespace zok

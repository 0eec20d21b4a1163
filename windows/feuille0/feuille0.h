#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Feuille0, the splash window "Zok (Présentation)": the title over a dark blue design, a rotating
// wire-frame demonstration in the black drawing area, and a click almost anywhere opens the game.
// The demonstration runs one frame per tick of a timer, so the window answers the player meanwhile:
// a click that opens the game does so at once, even during a demonstration.

#include <functional>
#include <string_view>
#include <vector>

#include "forms/model.h"
#include "rules/splash_model.h"

namespace zok {

class Feuille0 : public Form {
 public:
  // jeu gives the focus to the main window.
  Feuille0(App& app, std::function<void()> jeu);

  // One pause unit between frames, in milliseconds; a frame waits v + 1 units.
  static constexpr int pause_unit_ms = 5;
  // The demonstration stops after this long even when frames remain.
  static constexpr double demo_seconds = 20;

  Element* rapidite = nullptr;
  Element* minuterie1 = nullptr;
  // Paces the frames of a running demonstration; not a design element of the window.
  Element* cadence = nullptr;
  Element* image1 = nullptr;

  // The demonstration: the model parsed at load, the screen position of every vertex, the frame
  // counter j (the last frame drawn), the last frame of the run, its speed v and start time t0.
  WireModel modele;
  std::vector<ScreenPoint> ecran;
  int j = 0;
  int j_fin = 0;
  int v = 0;
  double t0 = 0;
  bool demo_en_cours = false;

  // Starts the demonstration from the first frame.
  void demonstration();
  // Projects the model for frame j and draws it in Image1.
  void dessine_image();

 protected:
  void design() override;
  void on_load() override;
  bool on_key(std::string_view nom) override;

 private:
  enum class Clic { Jouer, Presentation };
  // Clicks on présentation made while the demonstration runs: each runs it again once it ends.
  int demos_retenues = 0;
  const std::function<void()> jeu_;

  void centre_sur_ecran();
  void clic(Clic c);
  void image_suivante();
  void fin_demo();
  void jouer();
};

}  // namespace zok

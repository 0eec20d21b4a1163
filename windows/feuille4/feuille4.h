#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Feuille4, the statistics window: averages over every game counted in the data file.

#include <array>
#include <functional>

#include "forms/model.h"
#include "rules/data_file.h"
#include "windows/hand_offs.h"

namespace zok {

class Feuille4 : public Form {
 public:
  // What the window uses: the data file it reads, its look, where to place itself and the way back
  // to the game.
  struct Liens {
    DataFile& ini;
    Look look;
    PositionJeu position;
    std::function<void()> jeu;
  };
  Feuille4(App& app, Liens liens);

 protected:
  void design() override;
  void on_load() override;

 private:
  void decrire();  // the figures as a screen reader reads them
  std::array<Element*, 13> etim_{}, etis_{};
  std::array<Element*, 6> pourcent_{};
  Element* colm_ = nullptr;
  Element* cols_ = nullptr;
  Element* etitm_ = nullptr;
  Element* nbpartie_ = nullptr;
  const Liens liens_;
};

}  // namespace zok

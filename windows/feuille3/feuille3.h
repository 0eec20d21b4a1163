#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Feuille3, the best-scores window: the nine record tables of the data file, as they were when the
// window was opened.

#include <array>
#include <functional>

#include "forms/model.h"
#include "rules/tables.h"
#include "windows/hand_offs.h"

namespace zok {

class Feuille3 : public Form {
 public:
  // What the window uses: where to place itself and the way back to the game.
  struct Liens {
    PositionJeu position;
    std::function<void()> jeu;
  };
  Feuille3(App& app, Liens liens);

  // The tables to show, by category and rank (holder name as its 16-character field); the command
  // that opens the window reads them from the data file.
  std::array<std::array<EntreeRecord, plus_grand_record>, nb_categories> tableaux{};

 protected:
  void design() override;
  void on_load() override;

 private:
  std::array<std::array<Element*, plus_grand_record>, nb_categories> noms_{};
  std::array<std::array<Element*, plus_grand_record>, nb_categories> valeurs_{};
  const Liens liens_;
};

}  // namespace zok

#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Feuille8, the analysis window: for each player of a finished or saved game, what his moves cost
// against the best play by the coach's figures, the points lost, the share of best choices and the
// three costliest moves.

#include <array>
#include <string>
#include <vector>

#include "forms/model.h"
#include "strategy/analyse_partie.h"
#include "windows/hand_offs.h"

namespace zok {

class Feuille8 : public Form {
 public:
  Feuille8(App& app, PositionJeu position);

  struct Joueur {
    std::string nom;
    strategie::AnalysePartie analyse;
  };
  std::vector<Joueur> joueurs;  // one or two, set before the window is shown

 protected:
  void design() override;
  void on_load() override;

 private:
  struct Bloc {
    Element* nom = nullptr;
    Element* perdu = nullptr;
    Element* precision = nullptr;
    std::array<Element*, 2> entetes{};
    std::array<Element*, 3> pires{};
    std::array<Element*, 39> coups{};
  };
  std::array<Bloc, 2> blocs_{};
  Element* ok_ = nullptr;
  const PositionJeu position_;
};

}  // namespace zok

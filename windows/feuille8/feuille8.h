#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Feuille8, the analysis window: for each player of a finished or saved game, what his moves cost
// against the best play by the coach's figures, the points lost, the share of best choices and the
// three costliest moves. The costs the tables only estimate are refined in the background by games
// played on once the window is open, and the figures replaced as they come.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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
  std::optional<strategie::Evaluateur> expert;  // with them: the policy whose games refine the costs
  strategie::ReglageCout affinage;              // and how finely

 protected:
  void design() override;
  void on_load() override;
  void on_unload() override;

 private:
  void montrer();  // the figures of `joueurs` as they stand
  void affine(int numero, std::size_t i, double cout);
  std::vector<std::pair<std::size_t, std::size_t>> estimes_;  // by choice refined: player, estimate
  std::unique_ptr<strategie::Affinage> affinage_;
  int numero_ = 0;  // the refinement whose figures are awaited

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

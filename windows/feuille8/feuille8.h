#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Feuille8, the analysis window: for each player of a finished or saved game, what his decisions
// cost against the best play by the coach's figures, the points lost, the share of best choices and
// each move that cost something, named by the decision that lost the points. The costs the tables
// only estimate are refined in the background by games played on while the window is open, and the
// figures replaced as they come. Opened before the engine's tables are ready, it says so and fills
// itself once they are.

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
  // The analyses to show, one or two, and the policy whose games refine their costs; no policy while
  // the engine's tables are being built (the names alone, and that they are). Shown at once when the
  // window is open, else when it opens.
  void analyser(std::vector<Joueur> joueurs, std::optional<strategie::Evaluateur> expert,
                const strategie::ReglageCout& affinage);
  int largeur_jeu = 0;  // the main window's width as it opens: it stands beside it

 protected:
  void design() override;
  void on_load() override;
  void on_unload() override;

 private:
  void affiner();  // the estimated costs, played on one after the other
  void montrer();  // the figures of `joueurs_` as they stand
  void affine(int numero, std::size_t i, double cout);
  std::vector<Joueur> joueurs_;
  std::optional<strategie::Evaluateur> expert_;
  strategie::ReglageCout reglage_;
  std::vector<std::pair<std::size_t, std::size_t>> estimes_;  // by choice refined: player, estimate
  std::unique_ptr<strategie::Affinage> affinage_;
  int numero_ = 0;  // the refinement whose figures are awaited

  static constexpr std::size_t nb_lignes = 20;  // moves listed by name, at most
  struct Bloc {
    Element* nom = nullptr;
    Element* perdu = nullptr;
    Element* precision = nullptr;
    Element* definition = nullptr;
    Element* entete = nullptr;
    std::array<Element*, nb_lignes> coups{};
    Element* autres = nullptr;  // the rest, summed
  };
  std::array<Bloc, 2> blocs_{};
  Element* ok_ = nullptr;
  const PositionJeu position_;
};

}  // namespace zok

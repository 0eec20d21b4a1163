#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's two score sheets as they are drawn: the cells, the totals, the row labels, the
// name plates and the turn marks. The view lays out its own elements, in the groups the window
// stacks them in; the sheets are shown again from the game after every move, and the name plates
// keep the text they show.

#include <array>
#include <string>
#include <string_view>

#include "forms/model.h"
#include "game/partie.h"

namespace zok {

class Plan;

class VueFeuille {
 public:
  std::array<Element*, 78> cas{};         // the cells: 39 × player + 13 × column + line
  std::array<Element*, 12> tot{};         // column totals: 6 × player + 3 × row + column
  std::array<Element*, 2> total{};        // grand totals
  std::array<Element*, 32> etiquette1{};  // row labels, 16 × player + row
  std::array<Element*, 6> couleur_col{};  // default colour of each column (index cell / 13)
  std::array<Element*, 2> jou{};          // name plates
  std::array<Element*, 2> jou_vali{};     // turn marks
  Element* jouee = nullptr;               // frame of the cell the computer has just used

  // The sheets' elements, in the groups the window stacks them in, each topmost first.
  void construire_couleurs(Plan& plan);  // the column colours, below the window's client area
  void construire_marques(Plan& plan);   // the turn marks and the computer's cell
  void construire_titres(Plan& plan);    // "TOTAL" over the grand totals
  void construire_plaques(Plan& plan);
  // The sheet lines, then the row labels, the grand totals, the cells and the column totals.
  void construire_grille(Plan& plan);
  void construire_caches(Plan& plan);    // the frame each sheet's cells stand in
  void construire_entetes(Plan& plan);   // the column headers, under their white arrows
  void construire_fonds(Plan& plan);     // the white background of each sheet

  // Each cell with the text and colour of its state, the totals from the player's first move, the
  // turn mark of the player to play.
  void montrer(const Partie& partie);
  // What name plate p shows: a name, "Ordinateur", a saved game's player, or nothing; the computer's
  // level beside its name, which is no part of the name kept.
  void montrer_plaque(int p, std::string nom, std::string_view niveau = {});
  // The computer's cell stays framed until the player's first roll.
  void marquer_jouee(int i);
  const std::string& plaque(int p) const { return plaques_[static_cast<std::size_t>(p)]; }

 private:
  std::array<std::string, 2> plaques_;
};

}  // namespace zok

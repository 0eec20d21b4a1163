// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille1/cadre.h"

#include <utility>

#include "windows/feuille1/plan.h"

namespace zok {

namespace {

// How far each outline of the frame lies outside the cell, and its width, in twips (15 a pixel):
// both stay outside the cell, so that its colours and text are not touched.
constexpr int bord_ext = 75, trait_ext = 45;
constexpr int bord_int = 30, trait_int = 30;

}  // namespace

void Cadre::construire(Plan& plan) {
  cases_ = {0, 39};
  reprise_ = Partie::aucune;
  const struct {
    Color couleur;
    int trait;
  } looks[2] = {{rgb(0, 0, 0), trait_ext}, {rgb(255, 255, 255), trait_int}};
  for (int k = 0; k < 2; ++k)
    traits_[static_cast<std::size_t>(k)] = &plan.poser(
        {"cadre", k, 0, 0, 0, 0}, {.kind = Kind::Shape, .bord = looks[k].couleur, .trait = looks[k].trait / 15,
                                   .visible = false});
}

int Cadre::touche() {
  utilise_ = true;
  return std::exchange(reprise_, Partie::aucune);
}

void Cadre::garder(int i) {
  reprise_ = i;
  reprise_neuve_ = true;
}

Element* Cadre::placer(const std::array<Element*, 78>& cas, int feuille, bool jeu) {
  if (!std::exchange(reprise_neuve_, false)) reprise_ = Partie::aucune;
  const int i = reprise_ != Partie::aucune ? reprise_ : case_de(feuille);
  Element* cellule = cas[static_cast<std::size_t>(i)];
  const bool montre = utilise_ && jeu;
  const int marges[2] = {bord_ext, bord_int};
  for (std::size_t k = 0; k < 2; ++k) {
    Element& e = *traits_[k];
    const int m = marges[k];
    e.move(cellule->left - m, cellule->top - m);
    e.width = cellule->width + 2 * m;
    e.height = cellule->height + 2 * m;
    e.visible = montre;
  }
  return montre ? cellule : nullptr;
}

}  // namespace zok

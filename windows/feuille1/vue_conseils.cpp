// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille1/vue_conseils.h"

#include <cmath>

#include "rules/display.h"
#include "windows/feuille1/plan.h"

namespace zok {

namespace {

constexpr Color vert_conseil = rgb(0, 128, 0);

}  // namespace

std::string texte_cout(double cout, char separateur) {
  // Rounding comes before both tests, so the words agree with the number shown: 0.04 becomes 0 and
  // reads as the best choice, 1.94 becomes 1.9 with "point", and 1.96 becomes 2 with "points".
  const double dixiemes = std::round(cout * 10) / 10;
  if (dixiemes <= 0) return "Meilleur choix";
  return "Ce choix coûte " + affichage(dixiemes, separateur) + (dixiemes < 2 ? " point" : " points");
}

void VueConseils::construire(Plan& plan) {
  for (int k = 0; k < 2; ++k)
    conseil[k] = &plan.poser({"conseil", k, 2880, 2040 + 330 * k, 4200, 300},
                             {.fore = vert_conseil, .police = police("MS Sans Serif", 12, true), .align = Align::Center,
                              .transparent = true, .visible = false});
  // The marks are built without a size, since each takes the box of the die or cell it marks when
  // it is shown.
  for (int k = 0; k < 5; ++k)
    marque_de[k] = &plan.poser({"marque_de", k, 0, 0, 0, 0}, {.kind = Kind::Shape, .bord = vert_conseil, .trait = 3,
                                                              .visible = false, .forme = ShapeForm::RoundedSquare});
  marque_case = &plan.poser({"marque_case", -1, 0, 0, 0, 0},
                            {.kind = Kind::Shape, .bord = vert_conseil, .trait = 3, .visible = false});
}

void VueConseils::dire(int ligne, std::string texte) {
  Element& e = *conseil[static_cast<std::size_t>(ligne)];
  // The test must come before the move below, which leaves the string's content unspecified. An
  // empty text hides the line.
  e.visible = !texte.empty();
  e.caption = std::move(texte);
}

void VueConseils::taire() {
  for (int ligne = 0; ligne < 2; ++ligne) dire(ligne, "");
}

// Only the visibility changes; the boxes stay until the next marking overwrites them.
void VueConseils::effacer_marques() {
  for (Element* e : marque_de) e->visible = false;
  marque_case->visible = false;
}

// The box is copied at the time of the call, so the mark does not follow a cell that moves later.
void VueConseils::marquer_case(const Element& c, std::string nom) {
  marque_case->left = c.left, marque_case->top = c.top, marque_case->width = c.width, marque_case->height = c.height;
  marque_case->visible = true;
  marque_case->accessible.name = std::move(nom);
}

void VueConseils::marquer_des(const std::array<bool, 5>& garde, const std::array<Element*, 5>& faces) {
  for (std::size_t k = 0; k < 5; ++k) {
    const Element& de = *faces[k];
    Element& m = *marque_de[k];
    m.left = de.left, m.top = de.top, m.width = de.width, m.height = de.height;
    // Each of the five marks is set, shown or hidden, so a new keep replaces the one before
    // without a call to effacer_marques.
    m.visible = garde[k];
  }
}

}  // namespace zok

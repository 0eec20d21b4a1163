// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille1/vue_conseils.h"

#include "windows/feuille1/plan.h"

namespace zok {

namespace {

// Places the advice elements on the window once, all hidden, and from then on only moves, shows,
// hides and relabels them. construire must run first, since the other methods follow the pointers
// it stores without a check. Text and marks are independent: taire clears the lines,
// effacer_marques the marks. A mark takes its place from the cell or die passed in at the call, so
// it does not follow an element that moves later.
constexpr Color vert_conseil = rgb(0, 128, 0);
constexpr int cote_badge = 180, cote_point = 90;

}  // namespace

void VueConseils::construire(Plan& plan) {
  const Style ligne{.fore = vert_conseil, .police = police("MS Sans Serif", 12, true), .align = Align::Center,
                    .transparent = true, .visible = false};
  for (int k = 0; k < 2; ++k) conseil[k] = &plan.poser({"conseil", k, 2880, 1560 + 330 * k, 4200, 300}, ligne);
  // The third line says more and may take two lines of a smaller type.
  Style detail = ligne;
  detail.police = police("MS Sans Serif", 9.75, true);
  conseil[2] = &plan.poser({"conseil", 2, 2760, 2220, 4440, 510}, detail);
  for (int k = 0; k < 5; ++k)
    marque_de[k] = &plan.poser({"marque_de", k, 0, 0, cote_badge, cote_badge},
                               {.kind = Kind::Shape, .back = vert_conseil, .bord = rgb(255, 255, 255), .visible = false,
                                .forme = ShapeForm::Circle, .filled = true});
  marque_case = &plan.poser({"marque_case", -1, 0, 0, 0, 0},
                            {.kind = Kind::Shape, .bord = vert_conseil, .trait = 3, .visible = false});
  for (int k = 0; k < 39; ++k)
    jouable[k] = &plan.poser({"jouable", k, 0, 0, cote_point, cote_point},
                             {.kind = Kind::Shape, .back = vert_conseil, .trait = 0, .visible = false,
                              .forme = ShapeForm::Circle, .filled = true});
}

void VueConseils::dire(int ligne, std::string texte) {
  Element& e = *conseil[static_cast<std::size_t>(ligne)];
  // Tested before the move below, which leaves texte in an unspecified state.
  e.visible = !texte.empty();
  e.caption = std::move(texte);
}

void VueConseils::taire() {
  for (int ligne = 0; ligne < 3; ++ligne) dire(ligne, "");
}

void VueConseils::effacer_marques() {
  for (Element* e : marque_de) e->visible = false;
  for (Element* e : jouable) e->visible = false;
  marque_case->visible = false;
}

void VueConseils::marquer_case(const Element& c, std::string nom) {
  marque_case->left = c.left, marque_case->top = c.top, marque_case->width = c.width, marque_case->height = c.height;
  marque_case->visible = true;
  marque_case->accessible.name = std::move(nom);
}

void VueConseils::marquer_des(const std::array<bool, 5>& garde, const std::array<Element*, 5>& faces) {
  for (std::size_t k = 0; k < 5; ++k) {
    const Element& de = *faces[k];
    Element& m = *marque_de[k];
    // Two thirds of the badge lie over the die and one third sticks out: with a side of 180, it
    // starts 120 before the die's right edge and 60 above its top.
    m.left = de.left + de.width - cote_badge * 2 / 3;
    m.top = de.top - cote_badge / 3;
    m.visible = garde[k];
  }
}

void VueConseils::marquer_jouables(const std::vector<const Element*>& cellules) {
  for (std::size_t k = 0; k < jouable.size(); ++k) {
    Element& m = *jouable[k];
    // Every call sets all the dots, so a shorter list hides those left from a longer one; cells
    // past the last dot are ignored.
    m.visible = k < cellules.size();
    if (!m.visible) continue;
    const Element& c = *cellules[k];
    // Leaves 45 between the dot and the cell's right edge: in a cell 495 wide the dot starts at
    // 360 and ends at 450.
    m.left = c.left + c.width - cote_point - 45;
    m.top = c.top + (c.height - cote_point) / 2;
  }
}

}  // namespace zok

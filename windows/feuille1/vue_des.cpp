// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille1/vue_des.h"

#include "windows/feuille1/couleurs_des.h"

namespace zok {

namespace {

// Pips of a die: 0 1 2 on the top row, 3 4 5 on the bottom row, 6 in the centre.
bool pip_visible(int pip, int face) {
  switch (pip) {
    case 6: return face % 2 == 1;
    case 2: case 3: return face > 1;
    case 0: case 5: return face > 3;
    default: return face == 6;
  }
}

}  // namespace

void VueDes::peindre_faces() {
  for (int k = 0; k < 5; ++k) {
    forme1[k]->back = couleur_face;
    for (int n = 0; n < 7; ++n) forme3[7 * k + n]->border_color = couleur_face;
  }
}

void VueDes::montrer(const Des& des) {
  for (int k = 0; k < 5; ++k)
    for (int pip = 0; pip < 7; ++pip) forme3[7 * k + pip]->visible = pip_visible(pip, des[k]);
}

void VueDes::effacer() {
  for (Element* pip : forme3) pip->visible = false;
}

void VueDes::colorer(const std::array<int, 5>& a_relancer) {
  for (int k = 0; k < 5; ++k) indic[k]->back = a_relancer[k] == 0 ? couleur_garde : couleur_relance;
}

int VueDes::points(int k) const {
  int n = 0;
  for (int pip = 0; pip < 7; ++pip) n += forme3[7 * k + pip]->visible;
  return n;
}

}  // namespace zok

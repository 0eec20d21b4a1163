// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille1/vue_des.h"

#include "windows/feuille1/couleurs_des.h"
#include "windows/feuille1/plan.h"

namespace zok {

namespace {

// Dice stand 870 apart and are 855 wide, which leaves a gap of 15, and odd dice sit 135 lower than
// even ones. Die 1 is therefore at 3705, 3615.
constexpr int taille_de = 855;
int de_left(int k) { return 2835 + 870 * k; }
int de_top(int k) { return k % 2 == 0 ? 3480 : 3615; }
Piece de(const char* nom, int k) { return {nom, k, de_left(k), de_top(k), taille_de, taille_de}; }

// Pip n of a die, as offsets from its top left: two rows of three (n = 0..2 at the top, 3..5 at the
// bottom, left to right) and the centre (n = 6).
constexpr int taille_point = 135;
// A pip is centred by the middle offset, as 360 + 135 / 2 is 427.5, half of 855. The outer offsets
// leave the same margin of 150 on both sides.
constexpr int pas_point[3] = {150, 360, 570};
// The centre pip needs its own case, because 6 % 3 is 0 and would put it in the left column.
int point_dx(int n) { return n == 6 ? pas_point[1] : pas_point[n % 3]; }
int point_dy(int n) { return n == 6 ? pas_point[1] : n < 3 ? pas_point[0] : pas_point[2]; }

// Each bar is centred under its die: die 1 runs from 3705 to 4560 and its bar from 3885 to 4380,
// both around 4132.5. Changing the pitch in de_left means changing these too.
constexpr int indic_left[5] = {3000, 3885, 4755, 5625, 6495};

// Pips of a die: 0 1 2 on the top row, 3 4 5 on the bottom row, 6 in the centre.
bool pip_visible(int pip, int face) {
  // Pips 2 and 3 make one diagonal, 0 and 5 the other, and 1 and 4 show on a six alone. A three is
  // thus 6, 2 and 3. A face of 0 shows no pip.
  switch (pip) {
    case 6: return face % 2 == 1;
    case 2: case 3: return face > 1;
    case 0: case 5: return face > 3;
    default: return face == 6;
  }
}

}  // namespace

void VueDes::construire_interrupteurs(Plan& plan) {
  for (int k = 0; k < 5; ++k) interrupteur[k] = &plan.poser(de("interrupteur", k), {.transparent = true});
}

void VueDes::construire_corps(Plan& plan) {
  // Pip 17 is pip 3 of die 2, at 4575 + 150 and 3480 + 570. Pips start hidden until montrer is
  // called, and are laid before the bodies so that they lie above them.
  for (int i = 0; i < 35; ++i) {
    const int k = i / 7, n = i % 7;
    const Piece point{"Forme3", i, de_left(k) + point_dx(n), de_top(k) + point_dy(n), taille_point, taille_point};
    forme3[i] = &plan.poser(point, {.kind = Kind::Shape, .back = rgb(0, 0, 0), .visible = false,
                                    .forme = ShapeForm::Circle, .filled = true});
  }
  for (int k = 0; k < 5; ++k)
    forme4[k] = &plan.poser(de("Forme4", k), {.kind = Kind::Shape, .back = couleur_face,
                                              .forme = ShapeForm::RoundedRectangle, .filled = true});
}

void VueDes::construire_carres(Plan& plan) {
  rouge = &plan.poser({"rouge", -1, 4200, 4680, 495, 435}, {.back = couleur_garde, .bordered = true});
  vert = &plan.poser({"vert", -1, 5400, 4680, 510, 435}, {.back = couleur_relance, .bordered = true});
}

void VueDes::construire_inversion(Plan& plan) {
  // The arrow shares the centre of the two halves, which together run from 4800 to 5295: its ends
  // at 4850 and 5245 are each 50 inside.
  const int y = 4897, gauche = 4850, droite = 5245, pointe = 90;
  const Color noir = rgb(0, 0, 0);
  plan.trait(gauche, y, droite, y, noir);
  // One pass draws the upper stroke of both heads, the other the lower.
  for (int s : {-1, 1}) {
    plan.trait(gauche, y, gauche + pointe, y + s * pointe, noir);
    plan.trait(droite, y, droite - pointe, y + s * pointe, noir);
  }
  inv_rv[0] = &plan.poser({"inv_rv", 0, 4800, 4680, 240, 435}, {.back = couleur_garde, .bordered = true});
  inv_rv[1] = &plan.poser({"inv_rv", 1, 5025, 4680, 270, 435}, {.back = couleur_relance, .bordered = true});
}

void VueDes::construire_faces(Plan& plan) {
  for (int k = 0; k < 5; ++k)
    forme1[k] = &plan.poser(de("Forme1", k), {.kind = Kind::Shape, .back = couleur_face,
                                              .forme = ShapeForm::RoundedSquare, .filled = true});
}

void VueDes::construire_indicateurs(Plan& plan) {
  for (int k = 0; k < 5; ++k)
    indic[k] = &plan.poser({"indic", k, indic_left[k], k % 2 == 0 ? 4290 : 4425, k == 0 ? 525 : 495, 135},
                           {.back = couleur_relance, .bordered = true});
  plan.poser({"Forme5", -1, 3120, 2760, 3735, 3495}, {.kind = Kind::Shape, .forme = ShapeForm::RoundedRectangle});
}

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
  // Any value other than 0 counts as a die to roll.
  for (int k = 0; k < 5; ++k) indic[k]->back = a_relancer[k] == 0 ? couleur_garde : couleur_relance;
}

// Reads the count back from what is drawn rather than from the game, so it gives 0 after effacer
// and the face itself after montrer for faces 1 to 6.
int VueDes::points(int k) const {
  int n = 0;
  for (int pip = 0; pip < 7; ++pip) n += forme3[7 * k + pip]->visible;
  return n;
}

}  // namespace zok

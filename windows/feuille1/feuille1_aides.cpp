// SPDX-License-Identifier: GPL-3.0-or-later
// The aids of the main window: the combinations and the sum of the dice after each roll, the score a
// cell would get under the pointer, and the click on the sheet picture that closes the pop-ups.

#include "windows/feuille1/feuille1.h"

namespace zok {

void Feuille1::construire_aides() {
  const int somme_des = partie.lecture.somme;
  vue_aides.montrer(
      texte_combinaisons(Tables::communes(), partie.lecture.signature, somme_des, partie.face_carre, partie.face_zok),
      somme_des);
}

// The hint stays where it is until the pointer reaches another cell, so it does not follow a roll
// by itself. It is not shown while the left button alone is held.
void Feuille1::cas_mouse_move(int i, int buttons) {
  suivre_souris(i);
  if (partie.autre_feuille(i)) return;
  const Element& cellule = *vue_feuille.cas[i];
  const bool deja_la = vue_aides.indique(cellule);
  if (!partie.libre(i) || partie.lancers == 0 || buttons == 1 || !assistance.resultats || deja_la) return;
  vue_aides.indiquer(cellule, std::to_string(score_case(partie, i)));
}

void Feuille1::dessin1_click() {
  vue_aides.cacher_indication();
  vue_aides.cacher_liste();
  ranger_noms();
}

void Feuille1::ranger_noms() {
  if (!noms_ouverts) return;
  for (int k = 0; k < 2; ++k) texte[k]->move(4380, 7000 + 360 * k);
  noms_ouverts = false;
}

}  // namespace zok

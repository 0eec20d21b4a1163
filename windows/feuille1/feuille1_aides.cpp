// SPDX-License-Identifier: GPL-3.0-or-later
// The aids of the main window: the combinations and the sum of the dice after each roll, the score a
// cell would get under the pointer, and the click on the sheet picture that closes the pop-ups.

#include "windows/feuille1/feuille1.h"

namespace zok {

void Feuille1::construire_aides() {
  const int somme_des = partie.lecture.somme;
  aid[0]->caption = texte_combinaisons(Tables::communes(), partie.lecture.signature, somme_des, partie.face_carre, partie.face_zok);
  aid[1]->caption = std::to_string(somme_des);
}

// The hint stays where it is until the pointer reaches another cell, so it does not follow a roll
// by itself. It is not shown while the left button alone is held.
void Feuille1::cas_mouse_move(int i, int buttons) {
  suivre_souris(i);
  if (partie.autre_feuille(i)) return;
  const Element& cellule = *vue_feuille.cas[i];
  const bool deja_la = cassh->left == cellule.left && cassh->top == cellule.top;
  if (!partie.libre(i) || partie.lancers == 0 || buttons == 1 || !assistance.resultats || deja_la) return;
  cassh->move(cellule.left, cellule.top);
  cassh->caption = std::to_string(score_case(partie, i));
}

void Feuille1::cacher_indication() {
  cassh->caption.clear();
  cassh->move(5220, 5400);
}

void Feuille1::dessin1_click() {
  cacher_indication();
  liste_parties->visible = false;
  ranger_noms();
}

void Feuille1::ranger_noms() {
  if (texte[0]->top != 840) return;
  for (int k = 0; k < 2; ++k) texte[k]->move(4380, 7000 + 360 * k);
}

}  // namespace zok

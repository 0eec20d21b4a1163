// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille1/vue_sauvegardes.h"

#include <initializer_list>

namespace zok {

namespace {

constexpr int decalage_droite = 1080;
constexpr int decalage_bas = 360;

// Moved out (right or down) the controls are enabled; moved back they are disabled.
void deplacer(std::initializer_list<Element*> elements, int dx, int dy) {
  for (Element* e : elements) {
    e->enabled = dx > 0 || dy > 0;
    e->move(e->left + dx, e->top + dy);
  }
}

}  // namespace

void VueSauvegardes::montrer_sauvegarde() {
  if (ok->enabled) return;  // already out
  deplacer({ok, benregistrer}, decalage_droite, 0);
}

void VueSauvegardes::cacher_sauvegarde() { deplacer({ok, benregistrer}, -decalage_droite, 0); }

void VueSauvegardes::montrer_ouverture() {
  if (!continuer->enabled) deplacer({retour, mode, continuer}, 0, decalage_bas);
  if (!boutd->enabled) deplacer({boutd, boutg, benregistrer}, decalage_droite, 0);
}

void VueSauvegardes::cacher_ouverture() { deplacer({boutd, boutg, benregistrer}, -decalage_droite, 0); }

}  // namespace zok

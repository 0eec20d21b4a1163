// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille1/vue_aides.h"

namespace zok {

void VueAides::montrer(std::string combinaisons, int somme) {
  aid[0]->caption = std::move(combinaisons);
  aid[1]->caption = std::to_string(somme);
}

void VueAides::effacer() {
  for (Element* e : aid) e->caption.clear();
}

void VueAides::activer(int k, bool active) { aid[static_cast<std::size_t>(k)]->fore = palette(active ? 15 : 2); }

void VueAides::indiquer(const Element& e, std::string texte) {
  cassh->move(e.left, e.top);
  cassh->caption = std::move(texte);
}

void VueAides::cacher_indication() {
  cassh->caption.clear();
  cassh->move(5220, 5400);
}

void VueAides::basculer_liste(std::string texte) {
  if (liste_parties->visible) {
    liste_parties->visible = false;
    return;
  }
  liste_parties->caption = std::move(texte);
  liste_parties->visible = true;
}

}  // namespace zok

// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille1/vue_aides.h"

#include "windows/couleurs.h"
#include "windows/feuille1/plan.h"

namespace zok {

// Built hidden, so the first call of `basculer_liste` shows it.
void VueAides::construire_liste(Plan& plan) {
  liste_parties = &plan.poser({"liste_parties", -1, 4725, 180, 330, 2400},
                              {.back = gris_fonce, .fore = blanc, .police = police("Arial", 9.75, false, true),
                               .visible = false});
}

// The indices are the `k` of `activer`: 0 for the combinations, 1 for the sum.
void VueAides::construire_aides(Plan& plan) {
  aid[0] = &plan.poser({"aid", 0, 3120, 4680, 975, 1455},
                       {.police = police("MS Sans Serif", 12, true), .align = Align::Center, .transparent = true});
  aid[1] = &plan.poser({"aid", 1, 6120, 4680, 735, 555},
                       {.police = police("MS Sans Serif", 18, true), .align = Align::Center, .transparent = true});
  plan.poser({"Forme2", -1, 4755, 0, 375, 495}, {.kind = Kind::Shape, .back = gris_fonce, .bord = gris_fonce,
                                                 .filled = true});
}

void VueAides::construire_indication(Plan& plan) {
  // A click on the hint is one on the cell or row label beneath.
  cassh = &plan.poser({"cassh", -1, 4905, 5280, 300, 270},
                      {.back = blanc, .fore = rgb(255, 0, 0), .police = police("Times New Roman", 8.25, false),
                       .bordered = true, .mouse_through = true});
}

// Both texts are set whether or not their options are on; only `activer` changes their colours.
void VueAides::montrer(std::string combinaisons, int somme) {
  aid[0]->caption = std::move(combinaisons);
  aid[1]->caption = std::to_string(somme);
}

// The colours stay, so the next roll's texts still show which options are on.
void VueAides::effacer() {
  for (Element* e : aid) e->caption.clear();
}

void VueAides::activer(int k, bool active) { aid[static_cast<std::size_t>(k)]->fore = palette(active ? 15 : 2); }

// The hint takes the element's exact corner because `indique` compares left and top for equality;
// an offset here would make it answer no.
void VueAides::indiquer(const Element& e, std::string texte) {
  cassh->move(e.left, e.top);
  cassh->caption = std::move(texte);
}

// Emptying the caption is not enough: left in place, the hint would still count as standing over
// its last element for `indique`.
void VueAides::cacher_indication() {
  cassh->caption.clear();
  cassh->move(5220, 5400);
}

// The list's visibility is the only state, shared with `cacher_liste`: after that call, the next
// one here shows the list again. When the list is showing, the text passed is dropped and the old
// caption stays until the next showing replaces it.
void VueAides::basculer_liste(std::string texte) {
  if (liste_parties->visible) {
    liste_parties->visible = false;
    return;
  }
  liste_parties->caption = std::move(texte);
  liste_parties->visible = true;
}

}  // namespace zok

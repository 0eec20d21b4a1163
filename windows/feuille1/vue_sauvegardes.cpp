// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille1/vue_sauvegardes.h"

#include <initializer_list>

#include "windows/feuille1/plan.h"

namespace zok {

namespace {

// Each shift exceeds the size of the controls it moves, 915 wide at most to the right and 255 high
// downwards, so they clear the place where they rested.
constexpr int decalage_droite = 1080;
constexpr int decalage_bas = 360;

// Moved out (right or down) the controls are enabled; moved back they are disabled. Returns whether
// they are out.
bool deplacer(std::initializer_list<Element*> elements, int dx, int dy) {
  // The sign of the shift decides the state. Shifts are relative to the current place, so moving
  // out twice would go twice as far; the montrer methods test their flag first for this reason.
  const bool dehors = dx > 0 || dy > 0;
  for (Element* e : elements) {
    e->enabled = dehors;
    e->move(e->left + dx, e->top + dy);
  }
  return dehors;
}

}  // namespace

void VueSauvegardes::construire_boite(Plan& plan) {
  benregistrer = &plan.poser({"Benregistrer", -1, 5205, 5280, 915, 315},
                             {.kind = Kind::TextBox, .police = police("MS Sans Serif", 8.25, true), .bordered = true,
                              .enabled = false});
}

void VueSauvegardes::construire_commandes(Plan& plan) {
  const Style style{.back = rgb(255, 255, 255), .police = police("MS Sans Serif", 8.25, true), .align = Align::Center,
                    .bordered = true, .enabled = false};
  // Each entry refers to the member pointer itself, so the loop below fills the members while it
  // lays the elements in this order.
  const struct {
    Element*& element;
    Piece piece;
  } commandes[] = {
      {mode, {"mode", -1, 4800, 5580, 255, 255, "2"}},
      {retour, {"Retour", -1, 4080, 5580, 675, 255, "Retour"}},
      {continuer, {"Continuer", -1, 5160, 5580, 915, 255, "Continuer"}},
      {ok, {"ok", -1, 5280, 5580, 780, 255, "OK"}},
      {boutd, {"Boutd", -1, 5205, 5580, 450, 255, "<<"}},
      {boutg, {"Boutg", -1, 5640, 5580, 480, 255, ">>"}},
  };
  for (const auto& c : commandes) c.element = &plan.poser(c.piece, style);
  // The elements have just been laid at rest, so the flags must say so or the next montrer call
  // would not move them.
  sauvegarde_ = liste_ = relecture_ = false;
}

void VueSauvegardes::montrer_sauvegarde() {
  if (sauvegarde_) return;
  sauvegarde_ = deplacer({ok, benregistrer}, decalage_droite, 0);
}

void VueSauvegardes::cacher_sauvegarde() { sauvegarde_ = deplacer({ok, benregistrer}, -decalage_droite, 0); }

void VueSauvegardes::fermer_sauvegarde() {
  ok->enabled = false;
  sauvegarde_ = false;
}

void VueSauvegardes::montrer_ouverture() {
  // The two groups have separate flags because cacher_ouverture takes back the list alone. Opening
  // again then moves the list out without pushing the replay's buttons down a second time.
  if (!relecture_) relecture_ = deplacer({retour, mode, continuer}, 0, decalage_bas);
  if (!liste_) liste_ = deplacer({boutd, boutg, benregistrer}, decalage_droite, 0);
}

void VueSauvegardes::cacher_ouverture() { liste_ = deplacer({boutd, boutg, benregistrer}, -decalage_droite, 0); }

}  // namespace zok

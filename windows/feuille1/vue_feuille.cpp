// SPDX-License-Identifier: GPL-3.0-or-later
// The sheets as the game holds them: each cell shows the text and colour of its state, the totals
// show from the player's first move, and the turn marks light the player to play.

#include <charconv>

#include "windows/feuille1/vue_feuille.h"

namespace zok {

namespace {

// Written in place, with no text made on the way: the whole sheet is shown again after every move.
void montrer_case(std::string& caption, const Case& c) {
  switch (c.etat) {
    case Etat::libre: caption.assign(1, ' '); return;
    case Etat::remplie: {
      char chiffres[8];
      const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, c.score).ptr;
      caption.assign(chiffres, fin);
      return;
    }
    default: caption.clear();
  }
}

}  // namespace

void VueFeuille::montrer(const Partie& partie) {
  for (int i = 0; i < 78; ++i) {
    const Case& c = partie.cases[i];
    Element& e = *cas[i];
    montrer_case(e.caption, c);
    e.back = c.teinte < 0 ? couleur_col[i / 13]->back : palette(c.teinte);
  }
  for (int p = 0; p < 2; ++p) {
    if (!partie.totaux_montres[p]) continue;
    const Totaux t = totaux_joueur(partie, p);
    for (int c = 0; c < 3; ++c) {
      tot[6 * p + c]->caption = std::to_string(t.petite[c]);
      tot[6 * p + 3 + c]->caption = std::to_string(t.grande[c]);
    }
    total[p]->caption = std::to_string(t.total);
  }
  for (int p = 0; p < 2; ++p) jou_vali[p]->back = palette(p == partie.joueur ? 10 : 12);
}

void VueFeuille::montrer_plaque(int p, std::string nom) {
  plaques_[static_cast<std::size_t>(p)] = std::move(nom);
  jou[static_cast<std::size_t>(p)]->caption = plaques_[static_cast<std::size_t>(p)];
}

}  // namespace zok

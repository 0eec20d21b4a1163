// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Options menu: each check item turns its option over.

#include "windows/feuille1/feuille1.h"

namespace zok {

namespace {

// Turns the item's check mark over and returns the new state.
bool basculer(MenuItem& item) {
  item.checked = !item.checked;
  return item.checked;
}

// The assistance texts show white while their option is on, green while it is off.
Color couleur_aide(bool active) { return palette(active ? 15 : 2); }

}  // namespace

void Feuille1::m_comptes() { aid[1]->fore = couleur_aide(basculer(menu("M_Comptes"))); }

void Feuille1::m_combinaisons() { aid[0]->fore = couleur_aide(basculer(menu("M_Combinaisons"))); }

void Feuille1::m_couleurs() { partie.options.couleurs = basculer(menu("M_Couleurs")); }

void Feuille1::m_resultats() { basculer(menu("M_Résultats")); }

void Feuille1::m_barrer() { partie.options.confirmer_barrer = basculer(menu("M_Barrer")); }

void Feuille1::m_valider() { partie.options.confirmer_valider = basculer(menu("M_Valider")); }

}  // namespace zok

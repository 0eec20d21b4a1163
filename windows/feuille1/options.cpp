// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Options menu: each check item turns its option over and shows it.

#include "windows/feuille1/feuille1.h"

namespace zok {

namespace {

// Turns the option over, shows it by the item's check mark, and returns it.
bool basculer(bool& option, MenuItem& item) {
  option = !option;
  item.checked = option;
  return option;
}

// The game's own options follow the check mark: opening a saved game turns the confirmation of a
// struck cell off for the replay and leaves the mark as it was, so the next click sets both again.
bool basculer(MenuItem& item) {
  item.checked = !item.checked;
  return item.checked;
}

}  // namespace

void Feuille1::m_comptes() { vue_aides.activer(1, basculer(assistance.comptes, menu("M_Comptes"))); }

void Feuille1::m_combinaisons() {
  vue_aides.activer(0, basculer(assistance.combinaisons, menu("M_Combinaisons")));
}

void Feuille1::m_couleurs() { partie.options.couleurs = basculer(menu("M_Couleurs")); }

void Feuille1::m_resultats() { basculer(assistance.resultats, menu("M_Résultats")); }

void Feuille1::m_barrer() { partie.options.confirmer_barrer = basculer(menu("M_Barrer")); }

void Feuille1::m_valider() { partie.options.confirmer_valider = basculer(menu("M_Valider")); }

}  // namespace zok

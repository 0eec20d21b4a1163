// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands that open other windows: the rules, the newcomer's page, and printing a
// sheet.

#include "windows/feuille1/feuille1.h"
#include "windows/feuille5/feuille5.h"
#include "windows/feuille6/feuille6.h"
#include "windows/feuille9/feuille9.h"

namespace zok {

void Feuille1::m_regle() {
  memorise_position();
  app.focus(fenetres_.regle);
}

void Feuille1::m_premiers_pas() {
  memorise_position();
  app.focus(fenetres_.premiers_pas);
}

void Feuille1::m_ip1() { imprimer(0); }

void Feuille1::m_ip2() { imprimer(1); }

void Feuille1::imprimer(int p) {
  PrintData& d = session.impression;
  for (int i = 0; i < 39; ++i) {
    d.imp_valeurs[i] = partie.valeur_case(39 * p + i);
    d.imp_couleurs[i] = vue_feuille.cas[39 * p + i]->back;
  }
  // Totals print as the sheet shows them: nothing before the player's first move counts 0.
  const Totaux t = totaux_joueur(partie, p);
  const bool montres = partie.totaux_montres[p];
  for (int c = 0; c < 3; ++c) {
    d.imp_totaux[c] = montres ? t.petite[c] : 0;
    d.imp_totaux[3 + c] = montres ? t.grande[c] : 0;
  }
  d.imp_nom = vue_feuille.plaque(p);

  Feuille6& feuille = fenetres_.impression;
  app.focus(feuille);
  // A window already open shows the sheet of the latest command.
  feuille.afficher_impression();
}

}  // namespace zok

// SPDX-License-Identifier: GPL-3.0-or-later
// The sums shown by a click on a row label, and the list of the last ten one-player games.

#include "windows/feuille1/feuille1.h"

namespace zok {

void Feuille1::etiquette1_click(int n) {
  const Element& etiquette = *vue_feuille.etiquette1[n];
  if (vue_aides.indique(etiquette)) {
    vue_aides.cacher_indication();
    return;
  }
  vue_aides.cassh->caption.clear();
  const int p = n / 16;
  int valeur;
  switch (n % 16) {
    case rangee_t1: {
      const Totaux t = totaux_joueur(partie, p);
      valeur = partie.totaux_montres[p] ? t.petite[0] + t.petite[1] + t.petite[2] : 0;
      break;
    }
    case rangee_de_ligne(ligne_maxi):
    case rangee_de_ligne(ligne_mini):
      valeur = somme_maxis_minis(partie, p);
      break;
    case rangee_de_ligne(ligne_carre):
      valeur = partie.nb_carres[p];
      break;
    case rangee_de_ligne(ligne_zok):
      valeur = partie.nb_zoks[p];
      break;
    case rangee_total:
      return;  // the grand total has nothing more to show
    default:
      vue_aides.cacher_indication();
      return;
  }
  vue_aides.indiquer(etiquette, std::to_string(valeur));
}

void Feuille1::cmd_liste_parties_click() {
  if (partie.nb_joueurs == 2) return;
  vue_aides.basculer_liste(texte_dernieres_parties(session.dernieres_parties, session.pos_partie));
}

void Feuille1::liste_parties_click() { vue_aides.cacher_liste(); }

}  // namespace zok

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands that open the statistics windows. Each records the main window's
// position first: the windows place themselves from it when they load.

#include "windows/feuille1/feuille1.h"
#include "windows/feuille3/feuille3.h"
#include "windows/feuille4/feuille4.h"
#include "windows/feuille7/feuille7.h"

namespace zok {

void Feuille1::m_stat() {
  memorise_position();
  app.focus(fenetres_.statistiques);
}

void Feuille1::m_repartition() {
  memorise_position();
  app.focus(fenetres_.repartition);
}

void Feuille1::m_score() {
  memorise_position();
  ini.lire_ini_si_besoin();
  Feuille3& f = fenetres_.meilleurs_scores;
  for (int k = 0; k < nb_categories; ++k)
    for (int j = 1; j <= categorie[k].taille_record; ++j)
      f.tableaux[k][j - 1] = {ini.lire_champ(cle_rang(categorie[k].cle_nom, j)),
                              ini.lire_nombre(cle_rang(categorie[k].cle_valeur, j))};
  app.focus(f);
}

}  // namespace zok

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands that open the statistics windows. Each records the main window's
// position first: the windows place themselves from it when they load.

#include "windows/feuille1/feuille1.h"
#include "windows/feuille3/feuille3.h"
#include "windows/feuille4/feuille4.h"
#include "windows/feuille7/feuille7.h"
#include "windows/program.h"

namespace zok {

void Feuille1::m_stat() {
  memorise_position();
  prog.app.focus(prog.feuille4());
}

void Feuille1::m_repartition() {
  memorise_position();
  prog.app.focus(prog.feuille7());
}

void Feuille1::m_score() {
  memorise_position();
  DataFile& ini = prog.ini;
  ini.lire_ini_si_besoin();
  Feuille3& f = prog.feuille3();
  for (int k = 0; k < nb_categories; ++k)
    for (int j = 1; j <= categorie[k].taille_record; ++j)
      f.tableaux[k][j - 1] = {ini.lire_champ(cle_rang(categorie[k].cle_nom, j)),
                              ini.lire_nombre(cle_rang(categorie[k].cle_valeur, j))};
  prog.app.focus(f);
}

}  // namespace zok

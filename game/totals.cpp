#include "ui/feuille1.h"

#include "app/program.h"

namespace zok {

int Feuille1::valeur_case(int) const { return 0; }

int Feuille1::valeur_tot(int) const { return 0; }

int Feuille1::valeur_total(int) const { return 0; }

void Feuille1::calculer_totaux(int, int) {}

void Feuille1::etiquette1_click(int) {}

void Feuille1::cmd_liste_parties_click() {}

void Feuille1::liste_parties_click() {}

}  // namespace zok

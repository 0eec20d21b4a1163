#include "ui/feuille1.h"

#include "app/program.h"

namespace zok {

void Feuille1::lancer() {}

void Feuille1::interrupteur_click(int) {}

void Feuille1::interrupteur_dblclick(int) {}

void Feuille1::inv_rv_click() {}

void Feuille1::rouge_click() {}

void Feuille1::vert_click() {}

void Feuille1::afficher_des() {}

void Feuille1::effacer_des() {}

void Feuille1::colorer_des(int) {}

void Feuille1::bloquer_menus() {}

}  // namespace zok

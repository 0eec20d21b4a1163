#include "ui/feuille1.h"

#include "app/program.h"

namespace zok {

void Feuille1::cas_click(int) {}

void Feuille1::changer_joueur() {}

}  // namespace zok

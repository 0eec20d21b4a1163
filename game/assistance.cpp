/*
 * Empty bodies for five window methods, so calls to them have no effect.
 */
#include "ui/feuille1.h"

#include "app/program.h"

namespace zok {

void Feuille1::construire_aides() {}

void Feuille1::cas_mouse_move(int, int) {}

void Feuille1::cacher_indication() {}

void Feuille1::dessin1_click() {}

void Feuille1::ranger_noms() {}

}  // namespace zok

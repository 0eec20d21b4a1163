/*
 * Defines ten Feuille1 handlers with empty bodies: each returns at once, leaving the form and the
 * data file as they were.
 */
#include "ui/feuille1.h"

#include "app/program.h"

namespace zok {

void Feuille1::m_enregistrer() {}

void Feuille1::benregistrer_change() {}

void Feuille1::ok_click() {}

void Feuille1::m_ouvrir() {}

void Feuille1::boutd_click() {}

void Feuille1::boutg_click() {}

void Feuille1::continuer_click() {}

void Feuille1::retour_click() {}

void Feuille1::mode_click() {}

void Feuille1::rejouer_lancer() {}

}  // namespace zok

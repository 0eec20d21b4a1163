/*
 * Defines six Feuille1 methods with empty bodies: calling one has no effect.
 */
#include "ui/feuille1.h"

#include "app/program.h"

namespace zok {

void Feuille1::demarrage() {}

void Feuille1::arret() {}

void Feuille1::activation() {}

void Feuille1::memorise_position() {}

void Feuille1::largeur_fenetre() {}

void Feuille1::m_quitter() {}

}  // namespace zok

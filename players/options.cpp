/*
 * Defines six Feuille1 commands with empty bodies: running one changes no state.
 */
#include "ui/feuille1.h"

#include "app/program.h"

namespace zok {

void Feuille1::m_comptes() {}

void Feuille1::m_combinaisons() {}

void Feuille1::m_couleurs() {}

void Feuille1::m_resultats() {}

void Feuille1::m_barrer() {}

void Feuille1::m_valider() {}

}  // namespace zok

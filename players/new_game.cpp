/*
 * Defines six Feuille1 handlers with empty bodies: a call to one changes nothing.
 */
#include "ui/feuille1.h"

#include "app/program.h"

namespace zok {

void Feuille1::m_nouvelle() {}

void Feuille1::m_un() {}

void Feuille1::m_deux() {}

void Feuille1::m_nom() {}

void Feuille1::texte_change(int) {}

void Feuille1::texte_dblclick(int) {}

}  // namespace zok

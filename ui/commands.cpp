/*
 * Gives three Feuille1 member functions empty bodies: calling them does nothing.
 */
#include "ui/feuille1.h"

#include "app/program.h"

namespace zok {

void Feuille1::m_regle() {}

void Feuille1::m_ip1() {}

void Feuille1::m_ip2() {}

}  // namespace zok

#include "ui/feuille1.h"

#include "app/program.h"

namespace zok {

void Feuille1::m_eparties() {}

void Feuille1::m_e3pc() {}

void Feuille1::m_e1pc() {}

void Feuille1::m_e1gc() {}

void Feuille1::m_emaxmin() {}

void Feuille1::m_enbzc() {}

void Feuille1::m_cinqdix() {}

void Feuille1::m_etoutes() {}

void Feuille1::m_estatp() {}

void Feuille1::m_estatd() {}

void Feuille1::m_erepartition() {}

void Feuille1::m_etout() {}

}  // namespace zok

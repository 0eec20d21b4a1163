/*
 * Defines three Feuille1 member functions whose bodies do nothing.
 */
#include "ui/feuille1.h"

#include "app/program.h"

namespace zok {

void Feuille1::m_stat() {}

void Feuille1::m_repartition() {}

void Feuille1::m_score() {}

}  // namespace zok

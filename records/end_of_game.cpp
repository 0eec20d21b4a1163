#include "ui/feuille1.h"

#include "app/program.h"

namespace zok {

void Feuille1::bilan_partie() {}

}  // namespace zok

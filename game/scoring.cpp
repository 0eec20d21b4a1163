#include "game/scoring.h"

namespace zok {

void Tables::construire() {}

void Cascade::raz_combinaisons() {}

void Cascade::compter_face(int) {}

}  // namespace zok

// The learned correction table (none yet: every entry 0).
#include "strategy/correction.h"

namespace zok::strategie {

float correction(int, int, int) { return 0.0f; }

}  // namespace zok::strategie

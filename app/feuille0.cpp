/*
 * Builds a form on the program's app, with an empty design.
 */
#include "app/feuille0.h"

#include "app/program.h"

namespace zok {

Feuille0::Feuille0(Program& program) : Form(program.app, "Feuille0"), prog(program) {}

void Feuille0::design() {}

}  // namespace zok

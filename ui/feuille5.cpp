/*
 * Sets up the rules window on the app taken from Program, which its header only forward-declares.
 */
#include "ui/feuille5.h"

#include "app/program.h"

namespace zok {

Feuille5::Feuille5(Program& program) : Form(program.app, "Feuille5"), prog(program) {}

void Feuille5::design() {}

}  // namespace zok

/*
 * Hands the program's app to the Form base, then keeps a non-owning reference to the program.
 */
#include "ui/feuille6.h"

#include "app/program.h"

namespace zok {

Feuille6::Feuille6(Program& program) : Form(program.app, "Feuille6"), prog(program) {}

void Feuille6::design() {}

}  // namespace zok

/*
 * Ties the game window to its Program, held by reference, so the Program must outlive it.
 */
#include "app/program.h"
#include "ui/feuille1.h"

namespace zok {

Feuille1::Feuille1(Program& program) : Form(program.app, "Feuille1"), prog(program) {}

void Feuille1::design() {}

}  // namespace zok

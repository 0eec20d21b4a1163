/*
 * Hands Form the name Feuille7; the Program must outlive this form.
 */
#include "records/feuille7.h"

#include "app/program.h"

namespace zok {

Feuille7::Feuille7(Program& program) : Form(program.app, "Feuille7"), prog(program) {}

void Feuille7::design() {}

}  // namespace zok

/*
 * Hands Form the name Feuille2; the Program must outlive this form.
 */
#include "records/feuille2.h"

#include "app/program.h"

namespace zok {

Feuille2::Feuille2(Program& program) : Form(program.app, "Feuille2"), prog(program) {}

void Feuille2::design() {}

}  // namespace zok

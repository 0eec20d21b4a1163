/*
 * Hands Form the name Feuille4; the Program must outlive this form.
 */
#include "records/feuille4.h"

#include "app/program.h"

namespace zok {

Feuille4::Feuille4(Program& program) : Form(program.app, "Feuille4"), prog(program) {}

void Feuille4::design() {}

}  // namespace zok

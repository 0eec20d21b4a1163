/*
 * Hands Form the name Feuille3; the Program must outlive this form.
 */
#include "records/feuille3.h"

#include "app/program.h"

namespace zok {

Feuille3::Feuille3(Program& program) : Form(program.app, "Feuille3"), prog(program) {}

void Feuille3::design() {}

}  // namespace zok

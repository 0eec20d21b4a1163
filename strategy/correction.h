#pragma once
// The correction the expert policy adds to the sum of the columns' single-column values: what the
// columns' competition for the remaining turns is worth, by the number of cells each column has left.

namespace zok::strategie {

float correction(int restantes_descendante, int restantes_montante, int restantes_libre);

}  // namespace zok::strategie

// SPDX-License-Identifier: GPL-3.0-or-later
// The learned correction of the expert policy: its traits and its value for a state.
#include "strategy/correction.h"

namespace zok::strategie {

int traits(const Etats& e, std::array<std::int16_t, 39>& actifs) {
  const int tours = e.restantes[0] + e.restantes[1] + e.restantes[2];
  const int bande = tours * nb_bandes / 39;
  int n = 0;
  for (int l = 0; l < 13; ++l) {
    if (e.masque >> l & 1) continue;
    actifs[static_cast<std::size_t>(n++)] = static_cast<std::int16_t>(l * nb_bandes + bande);
    for (int c : {descendante, montante})
      if (e.k[static_cast<std::size_t>(c)] <= rang_de_ligne(c, l))
        actifs[static_cast<std::size_t>(n++)] = static_cast<std::int16_t>(13 * nb_bandes + 13 * c + l);
  }
  return n;
}

float correction(const Etats& e) {
  std::array<std::int16_t, 39> actifs;
  const int n = traits(e, actifs);
  float x = table_correction[case_correction(e.restantes)];
  for (int i = 0; i < n; ++i) x += poids_correction[static_cast<std::size_t>(actifs[static_cast<std::size_t>(i)])];
  return x;
}

Etats apres_case(Etats e, int c) {
  const int colonne = c / 13;
  --e.restantes[static_cast<std::size_t>(colonne)];
  if (colonne == libre) e.masque |= 1 << (c % 13);
  else ++e.k[static_cast<std::size_t>(colonne)];
  return e;
}

}  // namespace zok::strategie

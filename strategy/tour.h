#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact computation of one turn: from the value of ending the turn with each of the 252 throws,
// the value of every keep before the second and the third roll, of every throw after the first and
// the second roll, and of the whole turn before its first roll.

#include <array>

#include "strategy/des.h"

namespace zok::strategie {

struct Tour {
  // k3: a keep's value before roll 3, k2 before roll 2 (a keep of five dice is a throw kept whole).
  std::array<float, nb_gardes> k3{}, k2{};
  // e2, e1: the best value with a throw after roll 2, after roll 1.
  std::array<float, nb_jets> e2{}, e1{};
  float debut = 0;  // before roll 1

  // fin[j]: the best value of using a cell with throw j.
  void calculer(const float* fin);
  // Only what the decisions after a roll need (k3, e2, k2), not e1 nor debut.
  void calculer_gardes(const float* fin);
};

// The expected value of keeping each keep and rolling the others: the average over one more die,
// from the five-dice keeps (k[0..251], given) down to the empty keep.
void moyennes(float* k);
// The best value of each throw: the best of its distinct keeps. `m` (nb_gardes + 1 values) is working space:
// the best over the sub-keeps of every keep, from the empty keep up.
void meilleures(const float* k, float* e, float* m);

}  // namespace zok::strategie

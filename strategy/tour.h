#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact computation of one turn: from the value of ending the turn with each of the 252 throws,
// the value of every keep before the second and the third roll, of every throw after the first and
// the second roll, and of the whole turn before its first roll. Over one value per throw, or over
// `nb_voies` at once, one per lane of a vector, for independent turns solved side by side.

#include <array>

#include "strategy/des.h"

namespace zok::strategie {

inline constexpr int nb_voies = 4;
using Voies = float __attribute__((vector_size(nb_voies * sizeof(float))));

template <class Valeur>
struct TourDe {
  // k3: a keep's value before roll 3, k2 before roll 2 (a keep of five dice is a throw kept whole).
  std::array<Valeur, nb_gardes> k3{}, k2{};
  // e2, e1: the best value with a throw after roll 2, after roll 1.
  std::array<Valeur, nb_jets> e2{}, e1{};
  Valeur debut{};  // before roll 1

  // fin[j]: the best value of using a cell with throw j.
  void calculer(const Valeur* fin);
  // Only what the decisions after a roll need (k3, e2, k2), not e1 nor debut.
  void calculer_gardes(const Valeur* fin);
};
using Tour = TourDe<float>;
extern template struct TourDe<float>;
extern template struct TourDe<Voies>;

}  // namespace zok::strategie

// SPDX-License-Identifier: GPL-3.0-or-later
// The exact computation of one turn over the distinct throws and keeps.
#include "strategy/tour.h"

#include <algorithm>
#include <limits>

namespace zok::strategie {

namespace {

// The links of the keeps in fixed-size arrays: one more die of each face, and one die fewer of each
// face shown (the missing ones point at a slot that holds minus infinity).
struct Liens {
  std::array<std::array<std::int16_t, 6>, nb_gardes> plus{}, moins{};
  Liens() {
    const Combinatoire& c = Combinatoire::instance();
    for (int g = 0; g < nb_gardes; ++g) {
      const auto sg = static_cast<std::size_t>(g);
      moins[sg].fill(nb_gardes);
      for (int i = 0; i < c.nb_moins(g); ++i) moins[sg][static_cast<std::size_t>(i)] = c.moins(g)[i];
      if (c.taille(g) < 5)
        for (int f = 1; f <= 6; ++f) plus[sg][static_cast<std::size_t>(f - 1)] = static_cast<std::int16_t>(c.plus(g, f));
    }
  }
};

const Liens& liens() {
  static const Liens l;
  return l;
}

// A maximum by value, which compiles to one instruction where std::max of references may branch; lane
// by lane for vectors.
template <class Valeur>
Valeur maxf(Valeur a, Valeur b) {
  return a < b ? b : a;
}

// The lanes of a value, one for a float.
float voie(float x, int) { return x; }
void ecrire_voie(float& x, int, float y) { x = y; }
float voie(const Voies& x, int i) { return x[i]; }
void ecrire_voie(Voies& x, int i, float y) { x[i] = y; }

// The expected value of keeping each keep and rolling the others: the average over one more die,
// from the five-dice keeps (k[0..251], given) down to the empty keep.
template <class Valeur>
void moyennes(Valeur* k) {
  const auto& plus = liens().plus;
  for (std::size_t g = nb_jets; g < nb_gardes; ++g) {
    const auto& p = plus[g];
    k[g] = (k[p[0]] + k[p[1]] + k[p[2]] + k[p[3]] + k[p[4]] + k[p[5]]) * (1.0f / 6.0f);
  }
}

// The best value of each throw: the best of its distinct keeps. `m` (nb_gardes + 1 values) is working
// space: the best over the sub-keeps of every keep, from the empty keep up.
template <class Valeur>
void meilleures(const Valeur* k, Valeur* e, Valeur* m) {
  const auto& moins = liens().moins;
  m[nb_gardes] = Valeur{} - std::numeric_limits<float>::infinity();
  for (std::size_t g = nb_gardes; g-- > 0;) {
    const auto& s = moins[g];
    const Valeur a = maxf(m[s[0]], m[s[1]]), b = maxf(m[s[2]], m[s[3]]), c = maxf(m[s[4]], m[s[5]]);
    m[g] = maxf(maxf(k[g], a), maxf(b, c));
  }
  std::copy(m, m + nb_jets, e);
}

}  // namespace

template <class Valeur>
void TourDe<Valeur>::calculer_gardes(const Valeur* fin) {
  std::copy(fin, fin + nb_jets, k3.begin());
  moyennes(k3.data());
  std::array<Valeur, nb_gardes + 1> m;
  meilleures(k3.data(), e2.data(), m.data());
  std::copy(e2.begin(), e2.end(), k2.begin());
  moyennes(k2.data());
}

template <class Valeur>
void TourDe<Valeur>::calculer(const Valeur* fin) {
  const Combinatoire& c = Combinatoire::instance();
  calculer_gardes(fin);
  std::array<Valeur, nb_gardes + 1> m;
  meilleures(k2.data(), e1.data(), m.data());
  // Lane by lane, each sum in the order of the throws.
  constexpr int n = sizeof(Valeur) / sizeof(float);
  std::array<double, n> s{};
  for (int j = 0; j < nb_jets; ++j)
    for (int i = 0; i < n; ++i) s[static_cast<std::size_t>(i)] += c.probabilite(j) * voie(e1[static_cast<std::size_t>(j)], i);
  for (int i = 0; i < n; ++i) ecrire_voie(debut, i, static_cast<float>(s[static_cast<std::size_t>(i)]));
}

template struct TourDe<float>;
template struct TourDe<Voies>;

}  // namespace zok::strategie

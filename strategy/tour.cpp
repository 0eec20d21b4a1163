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

}  // namespace

// A maximum by value, which compiles to one instruction where std::max of references may branch.
inline float maxf(float a, float b) { return a < b ? b : a; }

void moyennes(float* k) {
  const auto& plus = liens().plus;
  for (std::size_t g = nb_jets; g < nb_gardes; ++g) {
    const auto& p = plus[g];
    k[g] = (k[p[0]] + k[p[1]] + k[p[2]] + k[p[3]] + k[p[4]] + k[p[5]]) * (1.0f / 6.0f);
  }
}

void meilleures(const float* k, float* e, float* m) {
  const auto& moins = liens().moins;
  m[nb_gardes] = -std::numeric_limits<float>::infinity();
  for (std::size_t g = nb_gardes; g-- > 0;) {
    const auto& s = moins[g];
    const float a = maxf(m[s[0]], m[s[1]]), b = maxf(m[s[2]], m[s[3]]), c = maxf(m[s[4]], m[s[5]]);
    m[g] = maxf(maxf(k[g], a), maxf(b, c));
  }
  std::copy(m, m + nb_jets, e);
}

void Tour::calculer_gardes(const float* fin) {
  std::copy(fin, fin + nb_jets, k3.begin());
  moyennes(k3.data());
  std::array<float, nb_gardes + 1> m;
  meilleures(k3.data(), e2.data(), m.data());
  std::copy(e2.begin(), e2.end(), k2.begin());
  moyennes(k2.data());
}

void Tour::calculer(const float* fin) {
  const Combinatoire& c = Combinatoire::instance();
  calculer_gardes(fin);
  std::array<float, nb_gardes + 1> m;
  meilleures(k2.data(), e1.data(), m.data());
  double s = 0;
  for (int j = 0; j < nb_jets; ++j) s += c.probabilite(j) * e1[static_cast<std::size_t>(j)];
  debut = static_cast<float>(s);
}

}  // namespace zok::strategie

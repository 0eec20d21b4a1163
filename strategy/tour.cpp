// The exact computation of one turn over the distinct throws and keeps.
#include "strategy/tour.h"

#include <algorithm>

namespace zok::strategie {

void moyennes(float* k) {
  const Combinatoire& c = Combinatoire::instance();
  for (int g = nb_jets; g < nb_gardes; ++g) {
    float s = 0;
    for (int f = 1; f <= 6; ++f) s += k[c.plus(g, f)];
    k[g] = s * (1.0f / 6.0f);
  }
}

void meilleures(const float* k, float* e) {
  const Combinatoire& c = Combinatoire::instance();
  for (int j = 0; j < nb_jets; ++j) {
    const std::int16_t* s = c.sous_gardes(j);
    const int n = c.nb_sous_gardes(j);
    float m = k[s[0]];
    for (int i = 1; i < n; ++i) m = std::max(m, k[s[i]]);
    e[j] = m;
  }
}

void Tour::calculer(const float* fin) {
  const Combinatoire& c = Combinatoire::instance();
  std::copy(fin, fin + nb_jets, k3.begin());
  moyennes(k3.data());
  meilleures(k3.data(), e2.data());
  std::copy(e2.begin(), e2.end(), k2.begin());
  moyennes(k2.data());
  meilleures(k2.data(), e1.data());
  double s = 0;
  for (int j = 0; j < nb_jets; ++j) s += c.probabilite(j) * e1[static_cast<std::size_t>(j)];
  debut = static_cast<float>(s);
}

}  // namespace zok::strategie

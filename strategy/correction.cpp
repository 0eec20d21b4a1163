// SPDX-License-Identifier: GPL-3.0-or-later
// The learned correction of the expert policy: its traits and its value for a state.
#include "strategy/correction.h"

#include <algorithm>
#include <bit>

namespace zok::strategie {
namespace {

// The face lines (bit f - 1 for face f) of a column with these lines used.
int faces_utilisees(int colonne, const Resume& r) {
  if (colonne == libre) return r.masque & 63;
  int faces = 0;
  for (int rang = 0; rang < r.k[static_cast<std::size_t>(colonne)]; ++rang)
    if (const int l = ligne_de_rang(colonne, rang); l < 6) faces |= 1 << l;
  return faces;
}

int distance(int d) { return d == 0 ? 0 : d <= 2 ? 1 : d <= 5 ? 2 : 3; }

// The bonus trait of a column whose face lines are partly used: by face lines left, by the lead of
// its sum on three of each face (a sum of 60 needs 3 points less) and by band of turns left, -1 when
// there is none.
int trait_bonus(int colonne, const Resume& r) {
  const int faces = faces_utilisees(colonne, r);
  if (faces == 0 || faces == 63) return -1;
  const int u = r.u[static_cast<std::size_t>(colonne)];
  int reste = 0;
  for (int f = 1; f <= 6; ++f)
    if (!(faces >> (f - 1) & 1)) reste += 3 * f;
  const int avance = u >= 60 ? nb_avances - 1 : std::clamp((u + reste - 60 + 12) / 3, 0, nb_avances - 2);
  const int ouvertes = 6 - std::popcount(static_cast<unsigned>(faces));
  const int bande =
      std::min(nb_bandes_bonus - 1, (r.restantes[0] + r.restantes[1] + r.restantes[2]) * nb_bandes_bonus / 39);
  return traits_bandes + traits_distances + ((colonne * 5 + ouvertes - 1) * nb_avances + avance) * nb_bandes_bonus +
         bande;
}

}  // namespace

Resume resume(const Etats& e) {
  Resume r;
  for (std::size_t c = 0; c < 3; ++c) {
    r.restantes[c] = static_cast<std::uint8_t>(e.restantes[c]);
    r.u[c] = static_cast<std::uint8_t>(e.u[c]);
  }
  r.k = {static_cast<std::uint8_t>(e.k[0]), static_cast<std::uint8_t>(e.k[1])};
  r.masque = static_cast<std::uint16_t>(e.masque);
  return r;
}

Resume apres_case(Resume r, int c, int s) {
  const auto colonne = static_cast<std::size_t>(c / 13);
  const int l = c % 13;
  --r.restantes[colonne];
  if (colonne == libre) r.masque = static_cast<std::uint16_t>(r.masque | 1 << l);
  else ++r.k[colonne];
  if (l < 6) r.u[colonne] = static_cast<std::uint8_t>(std::min(60, r.u[colonne] + s));
  return r;
}

int traits(const Resume& r, std::array<std::int16_t, max_actifs>& actifs) {
  const int tours = r.restantes[0] + r.restantes[1] + r.restantes[2];
  const int bande = std::min(nb_bandes - 1, tours * nb_bandes / 39);
  int n = 0;
  auto ajouter = [&](int t) { actifs[static_cast<std::size_t>(n++)] = static_cast<std::int16_t>(t); };
  for (int l = 0; l < 13; ++l) {
    if (r.masque >> l & 1) continue;
    ajouter(l * nb_bandes + bande);
    for (int c : {descendante, montante})
      if (const int d = rang_de_ligne(c, l) - r.k[static_cast<std::size_t>(c)]; d >= 0)
        ajouter(traits_bandes + (c * 13 + l) * nb_distances + distance(d));
  }
  for (int c = 0; c < 3; ++c)
    if (const int t = trait_bonus(c, r); t >= 0) ajouter(t);
  return n;
}

float Correction::valeur(const Resume& r) const {
  std::array<std::int16_t, max_actifs> actifs;
  const int n = traits(r, actifs);
  float x = table[case_correction(r.restantes)];
  for (int i = 0; i < n; ++i) x += poids[static_cast<std::size_t>(actifs[static_cast<std::size_t>(i)])];
  return x;
}

const Correction& Correction::apprise() {
  static const Correction c{{table_correction.begin(), table_correction.end()},
                            {poids_correction.begin(), poids_correction.end()}};
  return c;
}

}  // namespace zok::strategie

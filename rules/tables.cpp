// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/tables.h"

namespace zok {

int tranche(int total) {
  if (total < 450) return 0;
  if (total >= 850) return 9;
  return (total - 400) / 50;
}

std::int16_t moyenne_parties(const std::array<std::int16_t, 10>& dernieres_parties, int pos_partie, int n) {
  int somme = 0;
  for (int k = 0; k < n; ++k) somme += dernieres_parties[((pos_partie - k) % 10 + 10) % 10];
  return static_cast<std::int16_t>(somme / n);
}

FusionRecord fusionner(const std::vector<EntreeRecord>& anciennes, const std::array<int, 2>& valeurs,
                       const std::array<std::string, 2>& noms) {
  FusionRecord f;
  const int s0 = valeurs[0], s1 = valeurs[1];
  auto placer = [&](int p) {
    f.lignes.push_back({noms[p], valeurs[p]});
    f.rang[p] = static_cast<int>(f.lignes.size());
  };
  // a and b count the placements of player 0 and player 1 (the rules that place the second of them
  // count it for both).
  int a = 0, b = 0;
  for (const EntreeRecord& ancienne : anciennes) {
    const long long o = ancienne.valeur;
    if (a + b == 0 && s0 > o && (s1 <= o || s0 >= s1)) {
      placer(0);
      ++a;
    }
    if (a + b == 0 && s1 > o && (s0 <= o || s1 > s0)) {
      placer(1);
      ++b;
    }
    if (a == 0 && b == 1 && s0 > o && s1 > o && s0 < s1) {
      placer(0);
      ++a;
      ++b;
    }
    if (b == 0 && a == 1 && s1 > o && s0 > o && s1 <= s0) {
      placer(1);
      ++a;
      ++b;
    }
    // Whatever the rules above did, this one holds by the end of the iteration: each entry is copied
    // exactly once, after the players that beat it.
    if ((s0 <= o && s1 <= o) || (a != 0 && s1 <= o) || (s0 <= o && b != 0) || (a != 0 && b != 0))
      f.lignes.push_back(ancienne);
  }
  return f;
}

}  // namespace zok

// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/scoring.h"

#include "game/texte.h"

#include <algorithm>

namespace zok {
namespace {

int puissance(int x, int n) {
  int p = 1;
  while (n-- > 0) p *= x;
  return p;
}

template <std::size_t N>
bool contient(const std::array<int, N>& table, int signature) {
  return std::find(table.begin(), table.end(), signature) != table.end();
}

}  // namespace

// Built once, on the first call, then shared; C++ makes this initialisation thread-safe.
const Tables& Tables::communes() {
  static const Tables tables = [] {
    Tables t;
    t.construire();
    return t;
  }();
  return tables;
}

void Tables::construire() {
  // Gives the primes 11, 13, 17, 23, 31 and 41 for faces 1 to 6, so a product of five identifies
  // the dice whatever their order. The largest, 41 to the fifth, is 115856201 and fits a 32-bit
  // int.
  for (int v = 1; v <= 6; ++v) premier[v] = v * v - v + 11;
  for (int i = 0; i < 6; ++i) {
    tab_zok[i] = puissance(premier[i + 1], 5);
    for (int j = 0; j < 6; ++j) {
      // Where i equals j, this entry and the full one are both a fifth power, so five of a kind
      // also passes as carre and full.
      tab_carre[6 * i + j] = puissance(premier[i + 1], 4) * premier[j + 1];
      tab_full[6 * i + j] = puissance(premier[i + 1], 3) * puissance(premier[j + 1], 2);
    }
  }
}

int Tables::signature(const Des& des) const {
  int s = 1;
  for (int d : des) s *= premier[d];
  return s;
}

bool Tables::full(int signature) const { return contient(tab_full, signature); }
bool Tables::carre(int signature) const { return contient(tab_carre, signature); }
bool Tables::zok(int signature) const { return contient(tab_zok, signature); }

void Cascade::raz_combinaisons() {
  pas_vu.fill(true);
  vu_une_fois.fill(false);
  vu_deux_fois.fill(false);
  face_brelan = face_carre = face_zok = 0;
}

// Each die of a face moves that face one step further: seen once, twice, three, four, five times.
// The tests run from the last step back so that one die moves the face by one step only.
void Cascade::compter_face(int v) {
  // One variable per step suffices, as only one face among five dice can reach three. Faces start
  // at 1, so 0 can mean none; raz_combinaisons must run before the five dice of each roll.
  if (face_carre == v) face_zok = v;
  if (face_brelan == v) face_carre = v;
  if (vu_deux_fois[v]) face_brelan = v;
  if (vu_une_fois[v]) vu_deux_fois[v] = true;
  if (pas_vu[v]) vu_une_fois[v] = true;
  pas_vu[v] = false;
}

int somme(const Des& des) {
  int s = 0;
  for (int d : des) s += d;
  return s;
}

int points_face(const Des& des, int v) { return v * static_cast<int>(std::count(des.begin(), des.end(), v)); }

Lecture lire_des(const Tables& tables, const Des& des) {
  const int sig = tables.signature(des);
  return {somme(des), sig, tables.full(sig), Tables::suite(sig), tables.carre(sig), tables.zok(sig)};
}

int score_ligne(const Lecture& l, const Des& des, int ligne, int paire) {
  const int s = l.somme;
  switch (ligne) {
    case ligne_moins11: return s < 11 ? 10 : 0;
    case ligne_full: return l.full ? 20 : 0;
    case ligne_suite: return l.suite ? 30 : 0;
    // A partner of 0 sets no limit. With 20 in the mini cell, a sum of 22 scores 22 and a sum of
    // 18 scores 0.
    case ligne_maxi: return paire == 0 || paire <= s ? s : 0;
    case ligne_mini: return paire == 0 || paire >= s ? s : 0;
    case ligne_carre: return l.carre ? 40 : 0;
    case ligne_zok: return l.zok ? 50 : 0;
    default: return points_face(des, ligne + 1);
  }
}

int score_ligne(const Tables& tables, const Des& des, int ligne, int paire) {
  return score_ligne(lire_des(tables, des), des, ligne, paire);
}

Compteurs compteurs_ligne(int ligne, int valeur) {
  if (ligne < 6) {
    const int v = ligne + 1;
    return {valeur >= 4 * v ? 1 : 0, valeur >= 5 * v ? 1 : 0};
  }
  return {ligne >= ligne_carre && valeur >= 40 ? 1 : 0, ligne == ligne_zok && valeur >= 50 ? 1 : 0};
}

int couleur_combinaison(const Lecture& l) {
  // Five alike also satisfy carre and full, so zok must be tested before carre, and carre before
  // full.
  if (l.suite) return 13;
  if (l.zok) return 11;
  if (l.carre) return 10;
  if (l.full) return 14;
  return -1;
}

int couleur_combinaison(const Tables& tables, int signature) {
  return couleur_combinaison(Lecture{0, signature, tables.full(signature), Tables::suite(signature),
                                     tables.carre(signature), tables.zok(signature)});
}

int teinte_barree(int teinte) {
  constexpr std::pair<int, int> teintes[] = {{10, 2}, {11, 3}, {13, 5}, {14, 6}};
  for (auto [claire, foncee] : teintes)
    if (teinte == claire) return foncee;
  // Also reached with -1, when there is no combination or the colours are off.
  return 8;
}

std::string texte_combinaisons(const Tables& tables, int signature, int somme_des, int face_carre, int face_zok) {
  std::string texte;
  if (somme_des < 11) texte = " -11 ";
  if (tables.full(signature)) texte += "Full ";
  if (Tables::suite(signature)) texte += "Suite";
  if (face_carre != 0) texte += "Carré";
  if (face_zok != 0) texte += "  Zok ";
  return texte;
}

int avec_bonus(int somme_petite_colonne) {
  // A sum of 59 stays 59, while 60 becomes 90.
  return somme_petite_colonne >= 60 ? somme_petite_colonne + 30 : somme_petite_colonne;
}

Totaux totaux_feuille(const std::array<int, 39>& valeurs) {
  Totaux t;
  for (int c = 0; c < 3; ++c) {
    const auto* colonne = &valeurs[13 * c];
    int petite = 0, reste = 0;
    for (int l = 0; l < 6; ++l) petite += colonne[l];
    for (int l = 6; l < 13; ++l) reste += colonne[l];
    // The bonus goes in before the column total: 62 above and 100 below give 92, then 192.
    t.petite[c] = avec_bonus(petite);
    t.grande[c] = t.petite[c] + reste;
    t.total += t.grande[c];
  }
  return t;
}

int index_anneau(int x) {
  // Wraps one turn backwards: -1 gives 9 and -10 gives 0. Outside -10 to 9 the result is 0, so it
  // stays within ten entries.
  if (x >= -10 && x <= -1) return x + 10;
  if (x >= 0 && x <= 9) return x;
  return 0;
}

std::string texte_dernieres_parties(const std::array<std::int16_t, 10>& parties, int pos_partie) {
  std::string texte;
  for (int k = 1; k <= 10; ++k) {
    // Walks back from the entry before pos_partie: with 3 it reads 2, 1, 0, then 9 down to 3.
    const int v = parties[index_anneau(pos_partie - k)];
    texte += v == 0 ? "xxx " : std::to_string(v) + " ";
  }
  return texte;
}

std::string texte_coup(const std::string& nom, int coup) { return nom + " : " + avec_signe(coup) + "° coup"; }

}  // namespace zok

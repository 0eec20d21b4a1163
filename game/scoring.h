#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Combination scoring: each face maps to a distinct prime; the product of the five dice's primes (the
// signature) identifies the multiset of faces and is looked up in small tables. Also the other pure
// rules of the score sheet: line scores, the counters a move adds, combination and strike colours,
// the assistance text, column totals and the texts the main window formats.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/coup.h"
#include "game/sheet.h"

namespace zok {

struct Tables {
  // The tables, built once.
  static const Tables& communes();
  std::array<int, 7> premier{};     // faces 1..6: v × v − v + 11
  std::array<int, 6> tab_zok{};     // premier(i + 1)^5
  std::array<int, 36> tab_carre{};  // 6i + j: premier(i + 1)^4 × premier(j + 1)
  std::array<int, 36> tab_full{};   // 6i + j: premier(i + 1)^3 × premier(j + 1)^2
  static constexpr int suite_basse = 1733303;  // 1 2 3 4 5
  static constexpr int suite_haute = 6460493;  // 2 3 4 5 6
  void construire();

  int signature(const Des& des) const;
  bool full(int signature) const;   // three of a kind and a pair, or five of a kind
  bool carre(int signature) const;  // at least four of a kind
  bool zok(int signature) const;    // five of a kind
  static bool suite(int signature) { return signature == suite_basse || signature == suite_haute; }
};

// The occurrence cascade that finds the face of a four or five of a kind, fed one die at a time.
struct Cascade {
  std::array<bool, 7> pas_vu{}, vu_une_fois{}, vu_deux_fois{};
  int face_brelan = 0, face_carre = 0, face_zok = 0;
  void raz_combinaisons();
  void compter_face(int v);
};

int somme(const Des& des);
// v × the number of dice showing v.
int points_face(const Des& des, int v);

// What the combination tables read in a throw, looked up once and used by every line's rule.
struct Lecture {
  int somme = 0, signature = 1;
  bool full = false, suite = false, carre = false, zok = false;
};
Lecture lire_des(const Tables& tables, const Des& des);
int score_ligne(const Lecture& lecture, const Des& des, int ligne, int paire);
int couleur_combinaison(const Lecture& lecture);

// The score line `ligne` gets with these dice, 0 when they make none there (the cell is struck).
// `paire` is the value of the other cell of the Maxi/Mini pair of the same column, 0 when it has none:
// the Maxi takes the sum unless the Mini is above it, the Mini unless the Maxi is below it.
int score_ligne(const Tables& tables, const Des& des, int ligne, int paire);

// Four and five of a kind that a value on a line counts for the player: what filling the cell adds,
// and what taking it back removes.
struct Compteurs {
  int carres = 0, zoks = 0;
};
Compteurs compteurs_ligne(int ligne, int valeur);

// Palette colour of the combination on the dice (a five of a kind is also a full and a four of a
// kind and shows as five of a kind), or -1 without one.
int couleur_combinaison(const Tables& tables, int signature);
// The palette colour a struck cell takes from the combination colour it was used with (-1 for
// none): the darker shade of it, grey without one.
int teinte_barree(int teinte);

// The combinations text shown after a roll: " -11 ", "Full ", "Suite", "Carré", "  Zok " run together.
std::string texte_combinaisons(const Tables& tables, int signature, int somme_des, int face_carre, int face_zok);

// Column totals of one sheet from its 39 cell values (13 × column + line).
struct Totaux {
  std::array<int, 3> petite{};  // lines 0..5, plus 30 at 60 or more
  std::array<int, 3> grande{};  // the small total plus lines 6..12
  int total = 0;
};
int avec_bonus(int somme_petite_colonne);
Totaux totaux_feuille(const std::array<int, 39>& valeurs);

// Slot of the ring of the last ten games: x + 10 for x = −10..−1, x for 0..9, 0 otherwise.
int index_anneau(int x);
// The last ten one-player scores, most recent first, "xxx " for an empty slot.
std::string texte_dernieres_parties(const std::array<std::int16_t, 10>& parties, int pos_partie);

// Status line: "<nom> :  2° coup".
std::string texte_coup(const std::string& nom, int coup);

}  // namespace zok

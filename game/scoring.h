#pragma once
// Combination scoring: each face maps to a distinct prime; the product of the five dice's primes (the
// signature) identifies the multiset of faces and is looked up in small tables.

#include <array>

namespace zok {

struct Tables {
  std::array<int, 7> premier{};     // faces 1..6: v × v − v + 11
  std::array<int, 6> tab_zok{};
  std::array<int, 36> tab_carre{};
  std::array<int, 36> tab_full{};
  static constexpr int suite_basse = 1733303;  // 1 2 3 4 5
  static constexpr int suite_haute = 6460493;  // 2 3 4 5 6
  void construire();
};

// The occurrence cascade that finds the face of a four or five of a kind.
struct Cascade {
  std::array<bool, 7> pas_vu{}, vu_une_fois{}, vu_deux_fois{};
  int face_brelan = 0, face_carre = 0, face_zok = 0;
  void raz_combinaisons();
  void compter_face(int v);
};

}  // namespace zok

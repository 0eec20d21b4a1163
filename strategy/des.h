#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Multisets of dice for the turn computation: the 252 distinct throws of five dice and the 462
// distinct keeps of zero to five dice, with the links the computation walks (a keep plus one die,
// the distinct keeps of a throw) and the translation to and from five positioned dice.

#include <array>
#include <cstdint>
#include <vector>

#include "game/scoring.h"

namespace zok::strategie {

inline constexpr int nb_jets = 252;    // distinct throws of five dice
inline constexpr int nb_gardes = 462;  // distinct keeps of 0..5 dice, the throws included

using Comptes = std::array<std::uint8_t, 6>;  // dice showing each face 1..6

// What using a cell is worth after each throw, when that worth depends only on the score the throw
// makes there (`score`, by throw, from the scoring tables): `valeur(s)` is asked once per score.
template <class Valeur>
std::array<float, nb_jets> par_score(const std::uint8_t* score, const Valeur& valeur) {
  std::array<float, 51> suite{};
  std::array<bool, 51> vu{};
  std::array<float, nb_jets> resultat;
  for (std::size_t j = 0; j < resultat.size(); ++j) {
    const auto s = static_cast<std::size_t>(score[j]);
    if (!vu[s]) {
      vu[s] = true;
      suite[s] = valeur(static_cast<int>(score[j]));
    }
    resultat[j] = suite[s];
  }
  return resultat;
}

// Keeps are numbered by decreasing size: 0..251 are the full throws (a keep of five dice), the last
// one (461) is the empty keep. So a keep's successors (one die more) always have smaller numbers.
class Combinatoire {
 public:
  static const Combinatoire& instance();

  int index(const Comptes& comptes) const { return index_[code(comptes)]; }
  int jet(const Des& des) const;  // the throw of these five dice, 0..251
  const Comptes& comptes(int garde) const { return gardes_[static_cast<std::size_t>(garde)]; }
  int taille(int garde) const { return taille_[static_cast<std::size_t>(garde)]; }
  // The keep with one more die showing face f (1..6); only for keeps of fewer than five dice.
  int plus(int garde, int f) const { return plus_[static_cast<std::size_t>(garde)][static_cast<std::size_t>(f - 1)]; }
  // The keeps with one die fewer, one for each face the keep shows.
  const std::int16_t* moins(int garde) const { return &moins_[debut_moins_[static_cast<std::size_t>(garde)]]; }
  int nb_moins(int garde) const {
    return static_cast<int>(debut_moins_[static_cast<std::size_t>(garde) + 1] - debut_moins_[static_cast<std::size_t>(garde)]);
  }
  // The distinct keeps of a throw (the throw itself first, the empty keep last).
  const std::int16_t* sous_gardes(int jet) const { return &sous_[debut_[static_cast<std::size_t>(jet)]]; }
  int nb_sous_gardes(int jet) const {
    return static_cast<int>(debut_[static_cast<std::size_t>(jet) + 1] - debut_[static_cast<std::size_t>(jet)]);
  }
  // The five dice of a throw in increasing order.
  const Des& des(int jet) const { return des_[static_cast<std::size_t>(jet)]; }
  // The chance of a throw of five dice.
  double probabilite(int jet) const { return proba_[static_cast<std::size_t>(jet)]; }

  static constexpr int vide = nb_gardes - 1;

 private:
  Combinatoire();
  static int code(const Comptes& c) {
    int x = 0;
    for (int f = 5; f >= 0; --f) x = 6 * x + c[static_cast<std::size_t>(f)];
    return x;
  }
  std::vector<Comptes> gardes_;
  std::vector<int> taille_;
  std::vector<std::array<std::int16_t, 6>> plus_;
  std::vector<std::int16_t> index_;
  std::vector<std::int16_t> sous_, moins_;
  std::vector<std::size_t> debut_moins_;
  std::vector<std::size_t> debut_;
  std::vector<Des> des_;
  std::vector<double> proba_;
};

Comptes compter(const Des& des);
// Which of the five dice to keep for a keep of these dice: for each face, the first dice showing it.
std::array<bool, 5> masque_garde(const Des& des, const Comptes& garde);
// The keep that a mask over the five dice makes.
Comptes garde_du_masque(const Des& des, const std::array<bool, 5>& garde);

}  // namespace zok::strategie

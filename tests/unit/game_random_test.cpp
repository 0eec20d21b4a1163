// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>

#include "forms/random.h"

namespace zok {
namespace {

// The real random source used as the game uses it: reseeded from the clock before every roll of
// five dice, face = int(6 × r) + 1. A chi-square test with 5 degrees of freedom against the uniform
// distribution; 35.888 is its critical value for a false-alarm rate of 1e-6, so a sound generator
// fails this test about once in a million runs.
TEST(GameRandom, ClockRandomRollsUniformFaces) {
  constexpr int rolls = 200000;
  ClockRandom random;
  std::array<long, 7> count{};
  for (int roll = 0; roll < rolls; ++roll) {
    random.reseed();
    for (int k = 0; k < 5; ++k) {
      const double r = random.next();
      ASSERT_GE(r, 0.0);
      ASSERT_LT(r, 1.0);
      ++count[static_cast<int>(6 * r) + 1];
    }
  }
  const double expected = 5.0 * rolls / 6;
  double chi2 = 0;
  for (int v = 1; v <= 6; ++v) {
    const double ecart = static_cast<double>(count[v]) - expected;
    chi2 += ecart * ecart / expected;
  }
  EXPECT_LT(chi2, 35.888) << "faces 1..6: " << count[1] << " " << count[2] << " " << count[3] << " " << count[4]
                          << " " << count[5] << " " << count[6];
}

}  // namespace
}  // namespace zok

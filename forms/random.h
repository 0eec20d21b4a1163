#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The dice's random source: a 64-bit generator reseeded from the high-resolution clock before every
// roll. The clock reading is mixed with a running count, so two reseeds within one clock tick still
// give different sequences.

#include <cstdint>
#include <random>

namespace zok {

class ClockRandom {
 public:
  void reseed();
  double next();  // uniform in [0, 1)

 private:
  std::uint64_t reseeds_ = 0;
  std::mt19937_64 engine_{0};
};

}  // namespace zok

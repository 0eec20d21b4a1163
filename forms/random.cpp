// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/random.h"

#include <chrono>

namespace zok {
namespace {

// Seeds a 64-bit engine from hashed clock ticks and scales its output to fractions.
std::uint64_t splitmix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

void ClockRandom::reseed() {
  auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  engine_.seed(splitmix(ticks ^ splitmix(++reseeds_)));
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53, never 1.
double ClockRandom::next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

}  // namespace zok

#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// How the statistics windows show a real number, and the counts they read.

#include <algorithm>
#include <string>

namespace zok {

// The number in general format with at most 15 significant digits (no trailing zeros, no thousands
// separator, an exponent only for very large or very small numbers), with the given decimal separator,
// then cut to its first 5 characters: 12.3456 shows "12,34", 100 shows "100", 0.375 shows "0,375".
std::string affichage(double x, char separateur);

// A count read from the data file (games, dice, scores of a bucket): a damaged file may hold one below
// 0, which the windows show and use as 0.
constexpr long long compte_lu(long long n) { return std::max(0LL, n); }

}  // namespace zok

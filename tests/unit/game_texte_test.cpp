// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <limits>

#include "game/texte.h"

namespace zok {
namespace {

// Checks the conversions between numbers and text and the trimming of blank-padded names. Reading
// a number never fails: text without leading digits gives 0, and digits count up to the first
// other character, so "7abc" gives 7.
TEST(Textes, NumbersWithTheirSign) {
  EXPECT_EQ(avec_signe(2), " 2");
  EXPECT_EQ(avec_signe(0), " 0");
  EXPECT_EQ(avec_signe(-3), "-3");
  // Values too large stop at this limit, and negative ones at its opposite, not at the type's
  // minimum.
  constexpr long long plus_grand = std::numeric_limits<long long>::max();
  struct Cas {
    const char* texte;
    long long nombre;
  } cas[] = {{"                ", 0}, {"600             ", 600}, {"   42  ", 42}, {"-25", -25}, {"+8", 8},
             {"X               ", 0}, {"douze", 0},             {"7abc", 7},     {"", 0},      {"-", 0},
             {"99999999999999999999", plus_grand},            {"-99999999999999999999", -plus_grand}};
  for (const Cas& c : cas) EXPECT_EQ(valeur_texte(c.texte), c.nombre) << '"' << c.texte << '"';
}

// One function trims both ends, the other the end only; the space inside "Jean Paul" survives
// both.
TEST(Textes, BlanksAroundNames) {
  struct Cas {
    const char* texte;
    const char* sans_espaces;
    const char* sans_blancs_finaux;
  } cas[] = {{"  Jean Paul    ", "Jean Paul", "  Jean Paul"},
             {"Anne            ", "Anne", "Anne"},
             {"                ", "", ""},
             {"ABCDEFGHIJKLMN  ", "ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN"}};
  for (const Cas& c : cas) {
    EXPECT_EQ(sans_espaces(c.texte), c.sans_espaces) << '"' << c.texte << '"';
    EXPECT_EQ(sans_blancs_finaux(c.texte), c.sans_blancs_finaux) << '"' << c.texte << '"';
  }
}

}  // namespace
}  // namespace zok

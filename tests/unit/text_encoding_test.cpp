// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "rules/cp1252.h"
#include "rules/utf8.h"

namespace zok {
namespace {

TEST(Utf8, LengthsAndCutsCountCharacters) {
  struct Cas {
    std::string texte;
    std::size_t caracteres;
    std::string trois_premiers, sur_quatre;
  } cas[] = {
      {"abcde", 5, "abc", "abcd"},
      {"Zoé", 3, "Zoé", "Zoé "},
      {"Œuf€", 4, "Œuf", "Œuf€"},
      {"é€𝄞x", 4, "é€𝄞", "é€𝄞x"},
      {"", 0, "", "    "},
      // A byte that starts no well-formed character counts as one, and never swallows what follows.
      {"a\x81" "bc", 4, "a\x81" "b", "a\x81" "bc"},
      {"\xC3(ab", 4, "\xC3(a", "\xC3(ab"},
      {"\xE2\x82", 2, "\xE2\x82", "\xE2\x82  "},
      {"\xC0\xAF!", 3, "\xC0\xAF!", "\xC0\xAF! "},  // an overlong "/"
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(character_count(c.texte), c.caracteres) << c.texte;
    EXPECT_EQ(first_characters(c.texte, 3), c.trois_premiers) << c.texte;
    EXPECT_EQ(to_width(c.texte, 4), c.sur_quatre) << c.texte;
  }
}

// Any bytes of a data file, the five undefined ones included, read as UTF-8 and come back unchanged.
TEST(Cp1252, EveryByteComesBackFromUtf8) {
  std::string octets;
  for (int b = 1; b < 256; ++b) octets += static_cast<char>(b);
  const std::string utf8 = cp1252_to_utf8(octets);
  EXPECT_EQ(character_count(utf8), octets.size());
  EXPECT_EQ(utf8_to_cp1252(utf8), octets);
  EXPECT_EQ(cp1252_to_utf8("\x80\x8C\x9C\xE9\xFF"), "€Œœéÿ");
}

TEST(Cp1252, WhatItCannotHoldBecomesOneUndefinedByte) {
  EXPECT_EQ(cp1252_byte(U'€'), '\x80');
  EXPECT_EQ(cp1252_byte(U'é'), '\xE9');
  EXPECT_EQ(cp1252_byte(U'ő'), std::nullopt);
  EXPECT_EQ(cp1252_byte(0x80), std::nullopt);  // the code point, not the euro sign the byte stands for
  EXPECT_EQ(utf8_to_cp1252("Zoő 𝄞 é"), "Zo\x81 \x81 \xE9");
  EXPECT_EQ(utf8_to_cp1252("a\xC3(b"), "a\x81(b");
}

}  // namespace
}  // namespace zok

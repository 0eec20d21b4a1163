#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Text as the program holds it: UTF-8. Lengths, cuts and paddings count characters, never bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace zok {

// What a byte reads as when it starts no well-formed UTF-8 sequence: one character of its own,
// outside the code points.
inline constexpr char32_t malformed = 0xFFFFFFFF;

// The character of two to four bytes that starts at byte i of text, with i moved past it. A
// malformed sequence yields `malformed` and moves i by one byte, so that what follows it still
// reads as it is.
char32_t next_long_character(std::string_view text, std::size_t& i);

// The character that starts at byte i of text, with i moved past it; ASCII, the common case, inline.
inline char32_t next_character(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead >= 0x80) return next_long_character(text, i);
  ++i;
  return lead;
}
// Appends code point c.
void append_utf8(std::string& out, char32_t c);

std::size_t character_count(std::string_view text);
// The first n characters of text (all of it when it holds fewer).
std::string_view first_characters(std::string_view text, std::size_t n);
// The text cut or padded with spaces to exactly n characters.
std::string to_width(std::string_view text, std::size_t n);

}  // namespace zok

// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/utf8.h"

#include <cstdint>

namespace zok {

char32_t next_long_character(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<std::uint8_t>(text[i]);
  // The continuation bytes a lead byte announces, and the smallest code point that needs them (a
  // smaller one written that long is an overlong form).
  const std::size_t extra = (lead >> 5) == 0b110 ? 1 : (lead >> 4) == 0b1110 ? 2 : (lead >> 3) == 0b11110 ? 3 : 0;
  constexpr char32_t smallest[4] = {0, 0x80, 0x800, 0x10000};
  // The mask keeps the lead byte's own bits: 5, 4 or 3 of them for one, two or three continuation
  // bytes. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
  char32_t c = lead & (0x3Fu >> extra);
  // A stray continuation byte, or a lead byte from F8 up, has extra 0 and fails here; a sequence
  // cut by the end of the text fails before a byte past it is read.
  bool valid = extra > 0 && i + extra < text.size();
  for (std::size_t k = 1; valid && k <= extra; ++k) {
    const auto next = static_cast<std::uint8_t>(text[i + k]);
    valid = (next >> 6) == 0b10;
    c = (c << 6) | (next & 0x3Fu);
  }
  // C0 80 decodes to 0, below 0x80, so it is refused as overlong; surrogates are refused too.
  if (!valid || c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return malformed;
  }
  i += extra + 1;
  return c;
}

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC comes out as E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::size_t character_count(std::string_view text) {
  std::size_t n = 0;
  // A malformed byte counts as one character, and i moves at every call, so the loop ends whatever
  // the bytes.
  for (std::size_t i = 0; i < text.size(); ++n) next_character(text, i);
  return n;
}

std::string_view first_characters(std::string_view text, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < n && i < text.size(); ++k) next_character(text, i);
  return text.substr(0, i);
}

std::string to_width(std::string_view text, std::size_t n) {
  std::string cut(first_characters(text, n));
  // The cut holds at most n characters, so the unsigned difference cannot wrap.
  cut.append(n - character_count(cut), ' ');
  return cut;
}

}  // namespace zok

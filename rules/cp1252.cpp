// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/cp1252.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "rules/utf8.h"

namespace zok {
namespace {

// Code points of the bytes 0x80..0x9F; 0 marks the five undefined bytes.
constexpr char16_t high_block[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char unencodable = '\x81';

}  // namespace

std::optional<char> cp1252_byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  // Here c is 0x80..0x9F: U+0081 gives byte 0x81, but U+0080 gives nothing, since byte 0x80
  // already stands for U+20AC.
  if (c < 0xA0) return high_block[c - 0x80] == 0 ? std::optional<char>(static_cast<char>(c)) : std::nullopt;
  // c is above 0xFF here, so it cannot match the 0 markers; U+0178, at index 31, gives 0x9F.
  const auto* at = std::find(std::begin(high_block), std::end(high_block), c);
  if (at == std::end(high_block)) return std::nullopt;
  return static_cast<char>(0x80 + (at - std::begin(high_block)));
}

std::string utf8_to_cp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    // Moves i past the character read; the loop has no other step.
    const char32_t c = next_character(utf8, i);
    out += c == malformed ? unencodable : cp1252_byte(c).value_or(unencodable);
  }
  return out;
}

std::string cp1252_to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char ch : bytes) {
    // Where char is signed, bytes from 0x80 up would be negative and miss the range test.
    const auto b = static_cast<std::uint8_t>(ch);
    const bool high = b >= 0x80 && b < 0xA0 && high_block[b - 0x80] != 0;
    // An undefined byte keeps its value: 0x81 becomes U+0081, which cp1252_byte turns back into
    // 0x81.
    append_utf8(out, high ? high_block[b - 0x80] : b);
  }
  return out;
}

}  // namespace zok

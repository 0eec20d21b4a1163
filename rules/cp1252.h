#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252, the encoding of the data file and of its saved games: one byte, one character.

#include <optional>
#include <string>
#include <string_view>

namespace zok {

// The program holds its texts as UTF-8; these convert where the data file is read and written.

// The byte that stands for character c, or nothing when Windows-1252 cannot hold it. The five
// bytes the encoding leaves undefined stand for the code points of the same value, so that any
// bytes read come back unchanged when they are written.
std::optional<char> cp1252_byte(char32_t c);

// A character Windows-1252 cannot hold, or a byte of a malformed sequence, becomes 0x81: one of the
// five undefined bytes, which no name holds (names refuse both).
std::string utf8_to_cp1252(std::string_view utf8);
std::string cp1252_to_utf8(std::string_view bytes);

}  // namespace zok

#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 text, the program's own encoding, and its conversion to and from UTF-8.

#include <string>
#include <string_view>

namespace zok {

// The program holds every text as Windows-1252 bytes (one byte, one character), the encoding of the
// data file. These convert at the boundary with the windowing toolkit, which speaks UTF-8.

// The byte that stands for a character Windows-1252 cannot hold. It is one of the five bytes the
// encoding leaves undefined, so no typed or stored text contains it otherwise.
inline constexpr char unencodable = '\x81';

std::string utf8_to_cp1252(std::string_view utf8);
std::string cp1252_to_utf8(std::string_view bytes);

}  // namespace zok

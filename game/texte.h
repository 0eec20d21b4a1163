#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers and names as the program writes and reads them in its texts and data file fields.

#include <string>
#include <string_view>

namespace zok {

// A number with one leading blank in place of a plus sign: " 12", "-3".
std::string avec_signe(long long n);
// The number a text starts with (leading spaces skipped, optional sign), held at the largest value
// past it; 0 when it starts with none.
long long valeur_texte(std::string_view texte);
// A text without the spaces at both ends.
std::string sans_espaces(std::string_view texte);
// A text without the blanks that fill it on the right (a name field of the data file).
std::string sans_blancs_finaux(std::string_view texte);

}  // namespace zok

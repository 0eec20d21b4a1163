// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/display.h"

#include <charconv>

namespace zok {

std::string affichage(double x, char separateur) {
  char texte[32];
  // std::to_chars ignores the process locale, which the windowing toolkit may have changed.
  auto fin = std::to_chars(texte, texte + sizeof texte, x, std::chars_format::general, 15).ptr;
  std::string s(texte, fin);
  for (char& c : s) {
    if (c == '.') c = separateur;
    if (c == 'e') c = 'E';
  }
  return s.substr(0, 5);
}

}  // namespace zok

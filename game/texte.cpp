// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/texte.h"

#include <limits>

namespace zok {

// Zero takes the blank too, giving " 0"; the minus of a negative number comes from to_string
// itself.
std::string avec_signe(long long n) { return (n < 0 ? "" : " ") + std::to_string(n); }

long long valeur_texte(std::string_view texte) {
  std::size_t i = texte.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  const bool negatif = texte[i] == '-';
  if (negatif || texte[i] == '+') ++i;
  constexpr long long plus_grand = std::numeric_limits<long long>::max();
  long long n = 0;
  for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i) {
    const int chiffre = texte[i] - '0';
    // Tested before multiplying, so that n cannot overflow: 10 * n + chiffre fits exactly when n
    // is at most (plus_grand - chiffre) / 10. A negative number is held at -plus_grand.
    if (n > (plus_grand - chiffre) / 10) return negatif ? -plus_grand : plus_grand;
    n = 10 * n + chiffre;
  }
  return negatif ? -n : n;
}

std::string sans_espaces(std::string_view texte) {
  const std::size_t debut = texte.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  return std::string(texte.substr(debut, texte.find_last_not_of(' ') + 1 - debut));
}

std::string sans_blancs_finaux(std::string_view texte) {
  // npos means an empty text or blanks alone, and nothing is kept; leading blanks stay.
  const std::size_t fin = texte.find_last_not_of(' ');
  return std::string(texte.substr(0, fin == std::string_view::npos ? 0 : fin + 1));
}

}  // namespace zok

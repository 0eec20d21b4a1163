// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/conseil.h"

#include <cmath>

#include "rules/display.h"
#include "strategy/des.h"

namespace zok {

// Puts costs and keeps of dice into French. The figure is rounded to tenths before the plural is
// chosen, so 1.96 becomes 2 and takes "points".
std::string texte_points(double cout, char separateur) {
  const double dixiemes = std::round(cout * 10) / 10;
  return affichage(dixiemes, separateur) + (dixiemes < 2 ? " point" : " points");
}

std::string texte_cout(double cout, char separateur) {
  // 0.04 rounds to 0 tenths and lands here, as does a negative cost; 0.06 is worded as 0.1.
  if (std::round(cout * 10) <= 0) return "Meilleur choix";
  return "Ce choix coûte " + texte_points(cout, separateur);
}

std::string texte_garde(const Des& des, const std::array<bool, 5>& garde) {
  const strategie::Comptes comptes = strategie::garde_du_masque(des, garde);
  std::string t;
  // comptes[f] counts the kept dice of face f + 1; with none kept, t stays empty.
  for (std::size_t f = 0; f < comptes.size(); ++f)
    for (int n = 0; n < comptes[f]; ++n) t += " " + std::to_string(f + 1);
  return t.empty() ? "tout relancer" : "garder" + t;
}

}  // namespace zok

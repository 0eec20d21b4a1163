// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/position.h"

#include <algorithm>

namespace zok {

namespace {
constexpr long long pouce = 1440;          // at least this much of the title bar must show
constexpr long long barre_de_titre = 300;  // its height
}  // namespace

Position position_visible(long long left, long long top, int width, int height, const Platform::Area& ecran) {
  const long long droite = ecran.left + static_cast<long long>(ecran.width);
  const long long bas = ecran.top + static_cast<long long>(ecran.height);
  // Width in view, zero or negative when the window lies beside the screen. On a screen from 0 to
  // 15000, a window 6000 wide at 14000 shows 1000, under pouce, so it moves to 9000.
  const long long visible = std::min(left + width, droite) - std::max(left, static_cast<long long>(ecran.left));
  if (top >= ecran.top && top + barre_de_titre <= bas && visible >= pouce)
    return {static_cast<int>(left), static_cast<int>(top)};
  auto ramener = [](long long v, long long debut, long long fin, int taille) {
    // std::clamp needs ordered bounds: for a window larger than the screen, the max makes both
    // equal to debut, which keeps its top left corner in view.
    return static_cast<int>(std::clamp(v, debut, std::max(debut, fin - taille)));
  };
  return {ramener(left, ecran.left, droite, width), ramener(top, ecran.top, bas, height)};
}

}  // namespace zok

#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window reopens: at its saved place, unless too little of it would show on the
// screen to be seen and dragged back; it is then moved wholly onto the screen.

#include "rules/platform.h"

namespace zok {

struct Position {
  int left = 0, top = 0;
  bool operator==(const Position&) const = default;
};

// The saved place is kept while the window's top edge lies on the screen with at least an inch of
// it in view (so its title bar can be grabbed); otherwise the window is brought back just inside the
// nearest screen edges.
Position position_visible(long long left, long long top, int width, int height, const Platform::Area& ecran);

}  // namespace zok

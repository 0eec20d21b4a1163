// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille1/plan.h"

namespace zok {

// Later assignments win: a label first takes the form's colours and font, then the style's
// optional values replace those it gives. For example, a label styled with only `fore` keeps the
// form's background and font.
Element& Plan::poser(const Piece& piece, const Style& style) {
  Element& e = ajout_(style.kind, piece.nom, piece.index);
  e.left = piece.left, e.top = piece.top, e.width = piece.width, e.height = piece.height;
  e.caption = piece.caption;
  if (style.kind == Kind::Label) e.back = form_.back, e.fore = form_.fore, e.font = form_.font;
  if (style.back) e.back = *style.back;
  if (style.fore) e.fore = *style.fore;
  if (style.bord) e.border_color = *style.bord;
  e.border_width = style.trait;
  if (style.police) e.font = *style.police;
  e.align = style.align;
  e.bordered = style.bordered;
  e.transparent = style.transparent;
  e.mouse_through = style.mouse_through;
  e.shrink_to_fit = style.shrink_to_fit;
  e.enabled = style.enabled;
  e.visible = style.visible;
  e.shape = style.forme;
  e.filled = style.filled;
  return e;
}

// The counter moves on with each call, so the first line built has index 0 and the next 1;
// reordering the calls renumbers the lines.
void Plan::trait(int ax, int ay, int bx, int by, Color couleur) {
  Element& e = ajout_(Kind::Line, "Ligne", traits_++);
  e.x1 = ax, e.y1 = ay, e.x2 = bx, e.y2 = by;
  e.border_color = couleur;
  e.border_width = 2;
}

}  // namespace zok

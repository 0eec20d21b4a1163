#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the element model's values and Qt's: texts (UTF-8 and QString),
// colours, fonts and twips (15 per pixel).

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "forms/model.h"
#include "rules/color.h"

namespace zok::qt {

inline constexpr int twips_per_pixel = 15;

// Twips to pixels, rounding towards minus infinity so that negative positions keep their edges.
constexpr int px(int twips) {
  return twips >= 0 ? twips / twips_per_pixel : -((-twips + twips_per_pixel - 1) / twips_per_pixel);
}

// The pixel rectangle covered by an element: both edges are converted, so that elements that touch
// in twips touch on screen.
inline QRect pixel_rect(int left, int top, int width, int height) {
  return QRect(QPoint(px(left), px(top)), QPoint(px(left + width) - 1, px(top + height) - 1));
}
inline QRect pixel_rect(const Element& e) { return pixel_rect(e.left, e.top, e.width, e.height); }

// The twips position of the pixel that holds a point.
QPoint to_twips(const QPointF& pixel);

QString to_qstring(std::string_view utf8);
std::string to_utf8(const QString& text);
// A text to show: line breaks, written CR LF in the program's texts, become plain line feeds.
QString to_display_text(std::string_view utf8);

inline QColor to_qcolor(Color c) { return QColor(c.r, c.g, c.b); }

// Font sizes are in points; the pixel size is what a 96 dpi screen shows (20 twips per point).
QFont to_qfont(const Font& font);

}  // namespace zok::qt

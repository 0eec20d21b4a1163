// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/convert.h"

#include <algorithm>
#include <cmath>

namespace zok::qt {

// Stateless conversions between the model's values and Qt's; display texts and font names both go
// through to_qstring.
QString to_qstring(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string to_utf8(const QString& text) { return text.toStdString(); }

QString to_display_text(std::string_view utf8) {
  QString text = to_qstring(utf8);
  // Pairs go first: replacing lone CRs before them would turn one CR LF into two line feeds.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

QPoint to_twips(const QPointF& pixel) {
  // Floor, unlike a plain cast, puts -0.5 in pixel -1, giving -15 twips.
  return QPoint(static_cast<int>(std::floor(pixel.x())) * twips_per_pixel,
                static_cast<int>(std::floor(pixel.y())) * twips_per_pixel);
}

QFont to_qfont(const Font& font) {
  QFont f(to_qstring(font.name));
  // 12 points give 16 pixels; at least 1, since Qt refuses sizes of zero or less.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 4 / 3))));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

}  // namespace zok::qt

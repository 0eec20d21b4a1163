// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's pictures: the die icon of every window (32 x 32, the 16 standard colours), the
// same die in full colour at the sizes of the desktop's icon theme, and the feathered swirl behind the
// main window's dice (360 x 430, 256 greys). Each is painted large with antialiasing, reduced, then
// (for the window pictures) mapped onto its palette. Writes icon.png, swirl.png and icons/<size>.png
// into the folder given as argument (the current folder by default).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>

namespace {

// The standard 16-colour palette; light magenta, which the die does not use, is the transparent one.
const QRgb palette16[16] = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgba(255, 0, 255, 0), qRgb(255, 255, 0), qRgb(255, 255, 255)};
constexpr int transparent_index = 13;

int nearest(QRgb c, const QList<QRgb>& table) {
  int best = 0;
  long best_distance = -1;
  for (int i = 0; i < table.size(); ++i) {
    if (qAlpha(table[i]) == 0) continue;
    long dr = qRed(c) - qRed(table[i]), dg = qGreen(c) - qGreen(table[i]), db = qBlue(c) - qBlue(table[i]);
    long d = dr * dr + dg * dg + db * db;
    if (best_distance < 0 || d < best_distance) best = i, best_distance = d;
  }
  return best;
}

// Maps an image onto a palette; pixels less than half covered take the transparent entry.
QImage indexed(const QImage& source, const QList<QRgb>& table, int transparent = -1) {
  QImage out(source.size(), QImage::Format_Indexed8);
  out.setColorTable(table);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) {
      QRgb c = source.pixel(x, y);
      out.setPixel(x, y, transparent >= 0 && qAlpha(c) < 128 ? transparent : nearest(c, table));
    }
  return out;
}

// Writes an indexed image as a palette PNG (colour type 3) with the given bits per pixel, keeping its
// colour table as it is: Qt's own writer would turn a table of greys into a grey-scale file.
bool save_indexed_png(const QImage& image, int bits, const QString& path) {
  auto crc32 = [](const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (char byte : bytes) {
      crc ^= static_cast<quint8>(byte);
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
  };
  auto be32 = [](quint32 n) {
    QByteArray b(4, '\0');
    for (int k = 0; k < 4; ++k) b[k] = static_cast<char>(n >> (24 - 8 * k));
    return b;
  };
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  auto chunk = [&](const char* type, const QByteArray& data) {
    QByteArray body = QByteArray(type, 4) + data;
    png += be32(static_cast<quint32>(data.size())) + body + be32(crc32(body));
  };

  QByteArray header = be32(image.width()) + be32(image.height());
  header += static_cast<char>(bits);
  header += QByteArray("\x03\x00\x00\x00", 4);
  chunk("IHDR", header);
  QByteArray colours, alphas;
  bool any_transparent = false;
  for (QRgb c : image.colorTable()) {
    colours += static_cast<char>(qRed(c));
    colours += static_cast<char>(qGreen(c));
    colours += static_cast<char>(qBlue(c));
    alphas += static_cast<char>(qAlpha(c));
    any_transparent |= qAlpha(c) < 255;
  }
  chunk("PLTE", colours);
  if (any_transparent) chunk("tRNS", alphas);

  const int per_byte = 8 / bits;
  QByteArray rows;
  for (int y = 0; y < image.height(); ++y) {
    rows += '\0';  // no filter
    const uchar* line = image.constScanLine(y);
    for (int x = 0; x < image.width(); x += per_byte) {
      int packed = 0;
      for (int k = 0; k < per_byte; ++k)
        packed = (packed << bits) | (x + k < image.width() ? line[x + k] : 0);
      rows += static_cast<char>(packed);
    }
  }
  chunk("IDAT", qCompress(rows, 9).mid(4));  // qCompress puts the length before the zlib stream
  chunk("IEND", {});

  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(png) == png.size();
}

// A white die showing four, seen from the front with its lower right edges in shade, painted on a
// 32 x 32 design grid.
void paint_die(QPainter& p) {
  QRectF body(1, 1, 30, 30);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0));
  p.drawRoundedRect(body, 6, 6);
  p.setBrush(QColor(128, 128, 128));
  p.drawRoundedRect(body.adjusted(1, 1, -1, -1), 5, 5);
  p.setBrush(QColor(192, 192, 192));
  p.drawRoundedRect(QRectF(2, 2, 27, 27), 5, 5);
  p.setBrush(QColor(255, 255, 255));
  p.drawRoundedRect(QRectF(2, 2, 25, 25), 5, 5);

  p.setBrush(QColor(0, 0, 0));
  for (QPointF pip : {QPointF(9, 9), QPointF(20, 9), QPointF(9, 20), QPointF(20, 20)})
    p.drawEllipse(pip + QPointF(0.5, 0.5), 3.2, 3.2);
}

// The die at size x size pixels in full colour with soft edges: painted at least 512 pixels wide,
// then reduced.
QImage die(int size) {
  const int scale = std::max(2, 512 / size), big_size = size * scale;
  QImage big(big_size, big_size, QImage::Format_ARGB32_Premultiplied);
  big.fill(Qt::transparent);
  QPainter p(&big);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(big_size / 32.0, big_size / 32.0);
  paint_die(p);
  p.end();
  return big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The window icon: the die at 32 pixels on the 16 standard colours.
QImage icon() {
  return indexed(die(32), QList<QRgb>(std::begin(palette16), std::end(palette16)), transparent_index);
}

// The sizes of the icon theme's application icons, from a menu's smallest to a dock's largest.
constexpr int theme_sizes[] = {16, 32, 48, 64, 128, 256};

// Box blur of every channel, a few passes, for the soft shadow under the feathers.
QImage blurred(const QImage& source, int radius, int passes) {
  QImage img = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = img.width(), h = img.height();
  std::vector<int> line;
  for (int pass = 0; pass < passes; ++pass)
    for (bool rows : {true, false}) {
      int count = rows ? h : w, length = rows ? w : h;
      line.assign(static_cast<std::size_t>(length) * 4, 0);
      for (int i = 0; i < count; ++i) {
        auto at = [&](int k) -> QRgb& {
          return reinterpret_cast<QRgb*>(img.scanLine(rows ? i : k))[rows ? k : i];
        };
        for (int k = 0; k < length; ++k) {
          QRgb c = at(k);
          line[4 * k] = qRed(c), line[4 * k + 1] = qGreen(c), line[4 * k + 2] = qBlue(c), line[4 * k + 3] = qAlpha(c);
        }
        int sum[4] = {0, 0, 0, 0};
        for (int k = -radius - 1; k < length; ++k) {
          int in = k + radius, out = k - radius - 1;
          for (int ch = 0; ch < 4; ++ch) {
            if (in >= 0 && in < length) sum[ch] += line[4 * in + ch];
            if (out >= 0 && out < length) sum[ch] -= line[4 * out + ch];
          }
          if (k >= 0) {
            int n = 2 * radius + 1;
            at(k) = qRgba(sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n);
          }
        }
      }
    }
  return img;
}

// The feathers: each arm of the swirl is a quill along a spiral, thinning towards its tip, with fine
// barbs on both sides that lean towards the tip, longest past the middle of the arm.
void paint_feathers(QPainter& p, QPointF centre, double shade, double strength) {
  using std::numbers::pi;
  std::mt19937 random(1997);
  auto uniform = [&random] { return static_cast<double>(random()) / 4294967296.0; };
  const int arms = 5, steps = 300;
  const double stretch = 430.0 / 360.0;
  auto spiral = [&](double angle0, double t) {
    double angle = angle0 + t * 1.5 * pi;
    double radius = 8 + 150 * std::pow(t, 1.2);
    return centre + QPointF(radius * std::cos(angle), stretch * radius * std::sin(angle));
  };
  const float grey = static_cast<float>(shade);  // Qt keeps colour components as float
  QColor colour = QColor::fromRgbF(grey, grey, grey);
  for (int arm = 0; arm < arms; ++arm) {
    double angle0 = 2 * pi * arm / arms;
    for (int s = 0; s < steps; ++s) {
      double t = double(s) / steps;
      QPointF here = spiral(angle0, t), ahead = spiral(angle0, t + 1.0 / steps);
      colour.setAlphaF(static_cast<float>(strength * 0.6 * (1 - t * t)));
      p.setPen(QPen(colour, 1.8 * (1 - 0.8 * t), Qt::SolidLine, Qt::RoundCap));
      p.drawLine(here, ahead);
      if (s < 3) continue;

      QPointF tangent = ahead - here;
      tangent /= std::hypot(tangent.x(), tangent.y());
      QPointF normal(-tangent.y(), tangent.x());
      double profile = std::pow(std::sin(pi * t), 0.7) * (0.3 + 0.7 * t);
      for (int side : {-1, 1}) {
        double length = (side > 0 ? 30 : 18) * profile * (0.75 + 0.5 * uniform());
        if (length < 1) continue;
        double lean = 0.75 + 0.3 * uniform();  // radians from the normal towards the tip
        QPointF out = side * normal * std::cos(lean) + tangent * std::sin(lean);
        QPointF tip = here + out * length;
        QPointF bend = here + out * (length * 0.5) + tangent * (length * 0.22);
        QPainterPath barb(here);
        barb.quadTo(bend, tip);
        colour.setAlphaF(static_cast<float>(strength * (0.2 + 0.15 * uniform())));
        p.strokePath(barb, QPen(colour, 0.9, Qt::SolidLine, Qt::RoundCap));
      }
    }
  }
}

// A light-grey feathered swirl on the main window's grey, 192, 192, 192.
QImage swirl() {
  constexpr int width = 360, height = 430, scale = 3;
  const QColor background(192, 192, 192);
  const QPointF centre(width / 2.0, height / 2.0);

  QImage shadow(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
  shadow.fill(Qt::transparent);
  {
    QPainter p(&shadow);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.translate(1.5, 2);
    paint_feathers(p, centre, 0.45, 0.7);
  }
  shadow = blurred(shadow, 3, 2);

  QImage big(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
  big.fill(background);
  QPainter p(&big);
  p.setRenderHint(QPainter::Antialiasing);
  p.drawImage(0, 0, shadow);
  p.scale(scale, scale);
  QRadialGradient glow(centre, 60);
  glow.setColorAt(0, QColor(255, 255, 255, 90));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(QRectF(0, 0, width, height), glow);
  paint_feathers(p, centre, 1.0, 1.0);
  p.end();

  // Fade to the background near the picture's edges so that no border shows on the window.
  QImage small = big.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const double margin = 24;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      double edge = std::min({x + 0.5, width - x - 0.5, y + 0.5, height - y - 0.5}) / margin;
      double keep = edge >= 1 ? 1 : edge * edge * (3 - 2 * edge);
      QRgb c = small.pixel(x, y);
      auto mix = [&](int v, int b) { return static_cast<int>(std::lround(b + (v - b) * keep)); };
      small.setPixel(x, y, qRgb(mix(qRed(c), 192), mix(qGreen(c), 192), mix(qBlue(c), 192)));
    }
  QList<QRgb> greys;
  for (int g = 0; g < 256; ++g) greys.push_back(qRgb(g, g, g));
  return indexed(small, greys);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  bool saved = save_indexed_png(icon(), 4, folder.filePath(QStringLiteral("icon.png"))) &&
               save_indexed_png(swirl(), 8, folder.filePath(QStringLiteral("swirl.png"))) &&
               folder.mkpath(QStringLiteral("icons"));
  for (int size : theme_sizes)
    saved = saved && die(size).convertToFormat(QImage::Format_ARGB32).save(
                         folder.filePath(QStringLiteral("icons/%1.png").arg(size)), "PNG", 0);
  if (!saved) std::fprintf(stderr, "cannot write the pictures\n");
  return saved ? 0 : 1;
}

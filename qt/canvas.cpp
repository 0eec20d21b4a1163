// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/canvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleHints>
#include <QThreadPool>
#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "qt/accessible.h"
#include "qt/convert.h"

namespace zok::qt {
namespace {

// Fonts and pictures are looked up by value many times per repaint; the forms use only a handful.
// The caches live to the very end of the program (past the application object, so never freed).
QFont cached_font(const Font& font) {
  static auto& cache = *new std::vector<std::pair<Font, QFont>>;
  for (const auto& [key, value] : cache)
    if (key == font) return value;
  cache.emplace_back(font, to_qfont(font));
  return cache.back().second;
}

const QImage& cached_picture(const std::string& name) {
  static auto& cache = *new std::map<std::string, QImage>;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(name, read_picture(to_qstring(name))).first;
  return it->second;
}

// Picture boxes lie above every other element and fill the whole of their rectangle: an element
// wholly beneath a visible one shows nothing, and is neither drawn nor its text prepared.
std::vector<QRect> picture_boxes(const Form& form) {
  std::vector<QRect> boxes;
  for (const auto& e : form.elements())
    if (e->kind == Kind::PictureBox && e->visible) boxes.push_back(pixel_rect(*e));
  return boxes;
}

bool beneath(const std::vector<QRect>& boxes, const QRect& bounds) {
  return std::any_of(boxes.begin(), boxes.end(), [&bounds](const QRect& box) { return box.contains(bounds); });
}

// The pixels an element's painting may touch; empty for what the canvas does not paint.
QRect paint_bounds(const Element& e) {
  if (!e.visible) return {};
  switch (e.kind) {
    case Kind::Label:
    case Kind::Shape:
    case Kind::PictureBox:
      return pixel_rect(e);
    case Kind::Line: {
      int margin = e.border_width + 1;
      QRect ends = QRect(QPoint(px(e.x1), px(e.y1)), QPoint(px(e.x2), px(e.y2))).normalized();
      return ends.adjusted(-margin, -margin, margin, margin);
    }
    case Kind::Image:
      return e.picture.empty() ? QRect() : QRect(QPoint(px(e.left), px(e.top)), cached_picture(e.picture).size());
    default:
      return {};
  }
}

int horizontal_flag(Align align) {
  switch (align) {
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    case Align::Left: break;
  }
  return Qt::AlignLeft;
}

void paint_border(QPainter& p, const QRect& r) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

// Text at the top of the label, clipped to it: wrapped at words to its width, or for a label that
// shrinks its text to fit, on one line in the font fitted to its width, standing on the line its own
// font would; "&" marks an access letter as in every caption. A disabled label shows its text
// engraved in grey.
void paint_label(QPainter& p, const Element& e) {
  QRect r = pixel_rect(e);
  if (!e.transparent) p.fillRect(r, to_qcolor(e.back));
  if (e.bordered) {
    paint_border(p, r);
    r.adjust(1, 1, -1, -1);
  }
  if (e.caption.empty()) return;
  const int mnemonic = e.access_letter ? Qt::TextShowMnemonic : 0;
  int flags = Qt::AlignTop | horizontal_flag(e.align) | mnemonic;
  QString text = to_display_text(e.caption);
  const QFont own = cached_font(e.font);
  QRect place = r;
  if (e.shrink_to_fit) {
    const QFont fitted = fitted_font(own, text, r.width() - 2 * fitted_margin, mnemonic);
    place.setTop(r.top() + QFontMetrics(own).ascent() - QFontMetrics(fitted).ascent());
    p.setFont(fitted);
  } else {
    flags |= Qt::TextWordWrap;
    p.setFont(own);
  }
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  if (e.enabled) {
    p.setPen(to_qcolor(e.fore));
  } else {
    p.setPen(Qt::white);
    p.drawText(place.translated(1, 1), flags, text);
    p.setPen(QColor(128, 128, 128));
  }
  p.drawText(place, flags, text);
  p.restore();
}

// Squares and circles are the largest that fit in the element's rectangle, centred in it; the
// outline lies inside the rectangle whatever its width.
void paint_shape(QPainter& p, const Element& e) {
  QRectF r = pixel_rect(e);
  bool square = e.shape == ShapeForm::Square || e.shape == ShapeForm::Circle || e.shape == ShapeForm::RoundedSquare;
  if (square) {
    qreal side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  qreal inset = e.border_width > 0 ? e.border_width / 2.0 : 0;
  r.adjust(inset, inset, -inset, -inset);
  p.setPen(e.border_width > 0 ? QPen(to_qcolor(e.border_color), e.border_width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                              : QPen(Qt::NoPen));
  p.setBrush(e.filled ? QBrush(to_qcolor(e.back)) : QBrush(Qt::NoBrush));
  switch (e.shape) {
    case ShapeForm::Rectangle:
    case ShapeForm::Square:
      p.drawRect(r);
      break;
    case ShapeForm::Oval:
    case ShapeForm::Circle:
      p.setRenderHint(QPainter::Antialiasing, true);
      p.drawEllipse(r);
      p.setRenderHint(QPainter::Antialiasing, false);
      break;
    case ShapeForm::RoundedRectangle:
    case ShapeForm::RoundedSquare: {
      qreal radius = std::min(r.width(), r.height()) / 6;
      p.setRenderHint(QPainter::Antialiasing, true);
      p.drawRoundedRect(r, radius, radius);
      p.setRenderHint(QPainter::Antialiasing, false);
      break;
    }
  }
}

void paint_line(QPainter& p, const Element& e) {
  if (e.border_width <= 0) return;
  p.setPen(QPen(to_qcolor(e.border_color), e.border_width, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(e.x1 / 15.0, e.y1 / 15.0), QPointF(e.x2 / 15.0, e.y2 / 15.0));
}

void paint_image(QPainter& p, const Element& e) {
  if (e.picture.empty()) return;
  const QImage& picture = cached_picture(e.picture);
  if (!picture.isNull()) p.drawImage(px(e.left), px(e.top), picture);
}

// The box's segments are in its own twips, from its top left corner, and stay inside it.
void paint_picture_box(QPainter& p, const Element& e) {
  QRect r = pixel_rect(e);
  p.fillRect(r, to_qcolor(e.back));
  if (e.bordered) {
    paint_border(p, r);
    r.adjust(1, 1, -1, -1);
  }
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  p.translate(r.topLeft());
  for (const Segment& s : e.drawing) {
    p.setPen(QPen(to_qcolor(s.color), 1));
    p.drawLine(QPointF(s.x1 / 15.0, s.y1 / 15.0), QPointF(s.x2 / 15.0, s.y2 / 15.0));
  }
  p.restore();
}

}  // namespace

QFont fitted_font(const QFont& font, const QString& text, int width, int flags) {
  QFont fitted = font;
  for (int size = font.pixelSize(); size > 1 && QFontMetrics(fitted).size(flags, text).width() > width;)
    fitted.setPixelSize(--size);
  return fitted;
}

QImage read_picture(const QString& name) {
  QImageReader reader(name, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

void prepare_fonts(const Form& form) {
  const std::vector<QRect> boxes = picture_boxes(form);
  std::vector<std::pair<QFont, QString>> texts;
  for (const auto& e : form.elements())
    if (e->kind == Kind::Label && e->visible && !e->caption.empty() && !beneath(boxes, pixel_rect(*e)))
      texts.emplace_back(cached_font(e->font), to_display_text(e->caption));
  QThreadPool::globalInstance()->start([texts = std::move(texts)] {
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (const auto& [font, text] : texts) {
      painter.setFont(font);
      painter.drawText(QPointF(0, painter.fontMetrics().ascent()), text);
    }
  });
}

void paint_form(QPainter& painter, const Form& form, const QRegion& region) {
  for (const QRect& r : region) painter.fillRect(r, to_qcolor(form.back));
  const auto& elements = form.elements();
  auto meets_region = [&region](const Element& e) { return region.intersects(paint_bounds(e)); };
  const std::vector<QRect> boxes = picture_boxes(form);
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    const Element& e = **it;
    if (!meets_region(e) || beneath(boxes, paint_bounds(e))) continue;
    switch (e.kind) {
      case Kind::Label: paint_label(painter, e); break;
      case Kind::Shape: paint_shape(painter, e); break;
      case Kind::Line: paint_line(painter, e); break;
      case Kind::Image: paint_image(painter, e); break;
      default: break;
    }
  }
  for (auto it = elements.rbegin(); it != elements.rend(); ++it)
    if ((*it)->kind == Kind::PictureBox && meets_region(**it)) paint_picture_box(painter, **it);
}

// Everything that decides how an element looks on the canvas, with the pixels it covers.
struct Canvas::Appearance {
  Kind kind;
  bool visible, enabled, transparent, bordered, filled, shrink_to_fit;
  Align align;
  ShapeForm shape;
  int border_width, left, top, width, height, x1, y1, x2, y2;
  Color back, fore, border_color;
  Font font;
  std::string caption, picture;
  std::vector<Segment> drawing;
  QRect bounds;
};

namespace {

template <class T>
auto looks(const T& x) {
  return std::tie(x.kind, x.visible, x.enabled, x.transparent, x.bordered, x.filled, x.shrink_to_fit, x.align,
                  x.shape, x.border_width, x.left, x.top, x.width, x.height, x.x1, x.y1, x.x2, x.y2, x.back, x.fore,
                  x.border_color, x.font, x.caption, x.picture);
}

template <class A>
bool looks_the_same(const A& a, const Element& e) {
  auto same_segment = [](const Segment& s, const Segment& t) {
    return s.x1 == t.x1 && s.y1 == t.y1 && s.x2 == t.x2 && s.y2 == t.y2 && s.color == t.color;
  };
  return looks(a) == looks(e) &&
         std::equal(a.drawing.begin(), a.drawing.end(), e.drawing.begin(), e.drawing.end(), same_segment);
}

}  // namespace

Canvas::Canvas(Form& form, QWidget* parent)
    : QWidget(parent), form_(form), accessible_(std::make_unique<AccessibleTree>(*this)) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

Canvas::~Canvas() = default;

void Canvas::reset() {
  pressed_ = nullptr;
  clicked_ = nullptr;
  after_double_ = false;
  everything_ = true;
  accessible_->reset();
}

QRegion Canvas::changes() {
  const auto& elements = form_.elements();
  bool everything = everything_ || painted_.size() != elements.size() || !(painted_back_ == form_.back);
  if (everything) painted_.resize(elements.size());
  QRegion changed;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const Element& e = *elements[i];
    Appearance& was = painted_[i];
    if (!everything && looks_the_same(was, e)) continue;
    QRect bounds = paint_bounds(e);
    changed += was.bounds;
    changed += bounds;
    was = Appearance{e.kind, e.visible, e.enabled, e.transparent, e.bordered, e.filled, e.shrink_to_fit, e.align,
                     e.shape, e.border_width, e.left, e.top, e.width, e.height, e.x1, e.y1, e.x2, e.y2,
                     e.back, e.fore, e.border_color, e.font, e.caption, e.picture, e.drawing, bounds};
  }
  painted_back_ = form_.back;
  everything_ = false;
  return everything ? QRegion(rect()) : changed;
}

void Canvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  paint_form(painter, form_, event->region());
}

Element* Canvas::element_at(const QPointF& pixel) const {
  QPoint t = to_twips(pixel);
  return form_.hit(t.x(), t.y());
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = element_at(event->position());
  after_double_ = false;
}

// A click is a press and a release over the same element; the release that ends a double-click
// gives no second click, since the double-click took its place.
void Canvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  Element* pressed = std::exchange(pressed_, nullptr);
  if (std::exchange(after_double_, false)) return;
  if (pressed && element_at(event->position()) == pressed) {
    clicked_ = pressed;
    clicked_at_ = event->timestamp();
    form_.click(*pressed);
  }
}

// Qt reports a second quick press as a double-click even when the first one was on another window
// or element (a window that closed under the pointer): that press is a plain one.
void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  Element* e = element_at(event->position());
  auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
  if (!e || e != clicked_ || event->timestamp() - clicked_at_ > interval) {
    mousePressEvent(event);
    return;
  }
  clicked_ = nullptr;
  pressed_ = nullptr;
  after_double_ = true;
  form_.dblclick(*e);
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
  Qt::MouseButtons b = event->buttons();
  int buttons = (b & Qt::LeftButton ? 1 : 0) + (b & Qt::RightButton ? 2 : 0) + (b & Qt::MiddleButton ? 4 : 0);
  QPoint t = to_twips(event->position());
  form_.mouse_move_at(t.x(), t.y(), buttons);
}

}  // namespace zok::qt

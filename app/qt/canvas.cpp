#include "app/qt/canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QImage>
#include <map>
#include <utility>
#include <vector>

#include "app/qt/convert.h"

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
  if (it == cache.end()) it = cache.emplace(name, QImage(to_qstring(name))).first;
  return it->second;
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

// Text at the top of the label, wrapped at words to its width and clipped to it; "&" marks an
// access letter as in every caption. A disabled label shows its text engraved in grey.
void paint_label(QPainter& p, const Element& e) {
  QRect r = pixel_rect(e);
  if (!e.transparent) p.fillRect(r, to_qcolor(e.back));
  if (e.bordered) {
    paint_border(p, r);
    r.adjust(1, 1, -1, -1);
  }
  if (e.caption.empty()) return;
  int flags = Qt::AlignTop | horizontal_flag(e.align) | Qt::TextWordWrap | Qt::TextShowMnemonic;
  QString text = to_display_text(e.caption);
  p.setFont(cached_font(e.font));
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  if (e.enabled) {
    p.setPen(to_qcolor(e.fore));
  } else {
    p.setPen(Qt::white);
    p.drawText(r.translated(1, 1), flags, text);
    p.setPen(QColor(128, 128, 128));
  }
  p.drawText(r, flags, text);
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

void paint_form(QPainter& painter, const Form& form, const QRect& area) {
  painter.fillRect(area, to_qcolor(form.back));
  const auto& elements = form.elements();
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    const Element& e = **it;
    if (!e.visible) continue;
    switch (e.kind) {
      case Kind::Label: paint_label(painter, e); break;
      case Kind::Shape: paint_shape(painter, e); break;
      case Kind::Line: paint_line(painter, e); break;
      case Kind::Image: paint_image(painter, e); break;
      default: break;
    }
  }
  for (auto it = elements.rbegin(); it != elements.rend(); ++it)
    if ((*it)->visible && (*it)->kind == Kind::PictureBox) paint_picture_box(painter, **it);
}

Canvas::Canvas(Form& form, QWidget* parent) : QWidget(parent), form_(form) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::forget_press() {
  pressed_ = nullptr;
  after_double_ = false;
}

void Canvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paint_form(painter, form_, rect());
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
  if (pressed && element_at(event->position()) == pressed) form_.click(*pressed);
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = nullptr;
  after_double_ = true;
  if (Element* e = element_at(event->position())) form_.dblclick(*e);
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
  Qt::MouseButtons b = event->buttons();
  int buttons = (b & Qt::LeftButton ? 1 : 0) + (b & Qt::RightButton ? 2 : 0) + (b & Qt::MiddleButton ? 4 : 0);
  QPoint t = to_twips(event->position());
  form_.mouse_move_at(t.x(), t.y(), buttons);
}

}  // namespace zok::qt

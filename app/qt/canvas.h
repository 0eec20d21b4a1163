#pragma once
// The client area of a form's window: paints every drawn element of the form from its properties
// and turns mouse input into the form's click, double-click and pointer-move events. The real
// widgets that stand in for buttons, text boxes and scroll bars are its children.

#include <QWidget>

#include "app/model.h"

class QPainter;

namespace zok::qt {

// Paints the form's background and its drawn elements bottom-up: labels, shapes, lines and images
// in stacking order, then the picture boxes, which lie above them.
void paint_form(QPainter& painter, const Form& form, const QRect& area);

class Canvas : public QWidget {
 public:
  Canvas(Form& form, QWidget* parent);
  // Drops the element a pending press started on (the form's elements are being replaced).
  void forget_press();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Element* element_at(const QPointF& pixel) const;

  Form& form_;
  Element* pressed_ = nullptr;     // the element under a left press, until its release
  bool after_double_ = false;      // the next release ends a double-click: it is no click
};

}  // namespace zok::qt

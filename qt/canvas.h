#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The client area of a form's window: paints every drawn element of the form from its properties
// and turns mouse input into the form's click, double-click and pointer-move events. The real
// widgets that stand in for buttons, text boxes and scroll bars are its children.

#include <QRegion>
#include <QWidget>
#include <memory>
#include <vector>

#include "forms/model.h"

class QPainter;

namespace zok::qt {

class AccessibleTree;

// Paints the form's background and those of its drawn elements that meet the region, bottom-up:
// labels, shapes, lines and images in stacking order, then the picture boxes, which lie above them.
void paint_form(QPainter& painter, const Form& form, const QRegion& region);

// The font in which a label that shrinks its text to fit draws it: the label's own font when the
// text (laid out with the flags, none or Qt::TextShowMnemonic) is no wider than the width in pixels,
// else the largest smaller pixel size in which it is.
QFont fitted_font(const QFont& font, const QString& text, int width, int flags = 0);
// The room a fitted text leaves on each side inside the label's border, in pixels, so that it
// touches neither the border nor what lies over the label's edge.
inline constexpr int fitted_margin = 2;

// One of the program's pictures, PNG files among its resources. Read as PNG by name: left to find
// the format itself, Qt would first load every image plugin to ask each whether it reads the file.
QImage read_picture(const QString& name);

// A window's first paint draws texts in faces not yet used, at sizes not yet drawn: finding the
// faces and loading them takes a large part of it. Drawing the form's texts once on a worker thread
// while its window is being built readies that shared font data. The worker is one of the work
// ahead that the backend waits for when it goes (see wait_for_work_ahead).
void prepare_fonts(const Form& form);

class Canvas : public QWidget {
 public:
  Canvas(Form& form, QWidget* parent);
  ~Canvas() override;

  Form& form() const { return form_; }
  // What the canvas tells assistive technology, and the events it owes it.
  AccessibleTree& accessible_tree() const { return *accessible_; }

  // The part of the canvas whose picture changed since the last call: the places that every
  // changed element covered before and covers now (all of it after a reset).
  QRegion changes();
  // The form's elements are being replaced: a pending press is dropped and the next changes are
  // the whole canvas.
  void reset();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  struct Appearance;
  Element* element_at(const QPointF& pixel) const;

  Form& form_;
  std::unique_ptr<AccessibleTree> accessible_;
  std::vector<Appearance> painted_;  // each element as last reported by changes()
  Color painted_back_;
  bool everything_ = true;
  Element* pressed_ = nullptr;     // the element under a left press, until its release
  bool after_double_ = false;      // the next release ends a double-click: it is no click
  Element* clicked_ = nullptr;     // the element of the last click, and when it was
  quint64 clicked_at_ = 0;
};

}  // namespace zok::qt

#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The top-level window of one form: its menu bar, its canvas and the widgets and timers that stand
// in for the form's window elements, rebuilt every time the form is loaded. Signals of the widgets
// of an earlier load are ignored, since their elements no longer exist.

#include <QMainWindow>
#include <functional>
#include <optional>
#include <vector>

#include "forms/model.h"

class QKeyEvent;
class QTimer;

namespace zok::qt {

class Canvas;

class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(Form& form);

  // The window system made this window the active one.
  std::function<void()> on_activated;

  Form& form() const { return form_; }
  Canvas* canvas() const { return canvas_; }
  bool built() const { return built_; }

  // Creates the widgets, timers and menus of the form's current elements.
  void build();
  // The form's elements are going away: their widgets and timers go with them.
  void discard();
  // Makes the window a dialog transient for the owner's, before it first shows.
  void belong_to(FormWindow& owner);
  // Whether the model shows the form; the window is visible while it does and the form is loaded.
  void set_wanted(bool wanted) { wanted_ = wanted; }
  // Brings the window, its widgets, timers and menus in step with the model (not the canvas, which
  // paints straight from the model whenever it is painted).
  void sync();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct BoundWidget {
    Element* element;
    QWidget* widget;
  };
  struct BoundTimer {
    Element* element;
    QTimer* timer;
  };
  struct BoundItem {
    MenuItem* item;
    QAction* action;
  };

  template <class Menu>
  void build_menu(Menu* menu, MenuItem& parent);
  void add_widget(Element& e);
  void sync_geometry();
  QRect client_rect() const;
  void sync_widget(const BoundWidget& bound);
  void sync_item(const BoundItem& bound);
  void sync_keyboard_focus();
  // Gives the key to the form when it names one of the model's keys; true when the form used it.
  bool key_to_form(const QKeyEvent& event);
  // Wraps a handler so that it runs only while the elements it was made for still exist.
  template <class F>
  auto guarded(F f);

  Form& form_;
  Canvas* canvas_;
  std::vector<BoundWidget> widgets_;
  std::vector<BoundTimer> timers_;
  std::vector<BoundItem> items_;
  unsigned generation_ = 0;
  bool built_ = false;
  bool wanted_ = false;
  bool syncing_ = false;
  bool maximized_ = false;  // the window was given the screen's area for a maximized form
  std::optional<QPoint> placed_;  // frame position last taken from the model, in pixels
};

}  // namespace zok::qt

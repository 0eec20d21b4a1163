// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/backend.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include "qt/accessible.h"
#include "qt/application.h"
#include "qt/canvas.h"
#include "qt/form_window.h"
#include "qt/qt_platform.h"

namespace zok::qt {

Backend::Backend(App& app, QtPlatform* platform) : app_(app), platform_(platform) {
  app_.set_screen(this);
  install_accessibility();
  focus_watch_ = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged,
                                  [this](QWindow* now) { watch_modal(now); });
  if (platform_) {
    platform_->before_modal = [this] { sync(); };
    platform_->client_area = [this](Form& form) { return client_area(form); };
  }
}

Backend::~Backend() {
  QObject::disconnect(focus_watch_);
  wait_for_work_ahead();
  if (app_.screen() == this) app_.set_screen(nullptr);
  if (platform_) {
    platform_->before_modal = nullptr;
    platform_->client_area = nullptr;
  }
}

FormWindow* Backend::find(Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.get();
}

FormWindow& Backend::window_for(Form& form) {
  auto& slot = windows_[&form];
  if (!slot) {
    slot = std::make_unique<FormWindow>(form);
    slot->on_activated = [this, &form] { window_activated(form); };
  }
  return *slot;
}

// Activations are reported late: after the program has given the focus to one window, the window
// system may still report another one becoming active on an earlier request. Those reports are
// dropped until the requested window is active (or the request is clearly not honoured).
void Backend::window_activated(Form& form) {
  if (focus_request_ && focus_request_ != &form && focus_requested_at_.elapsed() < 1000) return;
  focus_request_ = nullptr;
  app_.activated(form);
}

// A modal box that closes gives the keyboard back to the active form's window. A window manager
// does so for a box it knows to be transient; with none, the keyboard would go nowhere, and a player
// without a mouse could play no further.
void Backend::watch_modal(QWindow* now) {
  if (!now || now->modality() == Qt::NonModal) return;
  QObject::connect(now, &QWindow::visibleChanged, now, [this](bool visible) {
    Form* active = app_.active();
    FormWindow* w = active && !visible && !ended_ ? find(*active) : nullptr;
    if (!w) return;
    QTimer::singleShot(0, w, [w] {
      if (w->isVisible() && !QGuiApplication::modalWindow()) w->activateWindow();
    });
  });
}

void Backend::shown(Form& form) {
  FormWindow& w = window_for(form);
  if (!w.built()) {
    prepare_fonts(form);
    w.build();
  }
  if (form.owner) w.belong_to(window_for(*form.owner));
  w.set_wanted(true);
  w.sync();
  w.raise();
  w.canvas()->accessible_tree().announce();
}

// The window is hidden at the next update rather than at once, so that a form unloaded and shown
// again by the same handler keeps its window on screen.
void Backend::unloaded(Form& form) {
  FormWindow* w = find(form);
  if (!w) return;
  if (focus_request_ == &form) focus_request_ = nullptr;
  w->discard();
  w->set_wanted(false);
  QTimer::singleShot(0, w, [w] { w->sync(); });
}

void Backend::focused(Form& form) {
  FormWindow& w = window_for(form);
  w.sync();
  w.raise();
  w.activateWindow();
  w.canvas()->accessible_tree().announce_focus();
  focus_request_ = &form;
  focus_requested_at_.start();
}

// The model reports changes once per user action, after its handler; the screen shows them at
// once, so that a click answers before the next event is read. A long handler may also report
// changes on its way, and the screen then shows its progress.
// As with any windowed program, the program ends when its last window is unloaded.
void Backend::changed() {
  sync();
  bool any_loaded = false;
  for (auto& [form, w] : windows_) any_loaded = any_loaded || form->loaded();
  if (!windows_.empty() && !any_loaded && !app_.ended()) app_.quit();
}

// The model tells the end once everything is saved. Every window goes at once, whichever are open:
// Qt's own quit would first ask each window to close and give up at the first one that keeps itself
// open, as every form window does (its close box belongs to the model).
void Backend::quit() {
  ended_ = true;
  for (auto& [form, w] : windows_) w->hide();
  QCoreApplication::exit(0);
}

// Called from any thread: the posted handlers run from the windows' event loop.
void Backend::wake() {
  QMetaObject::invokeMethod(&waker_, [this] { app_.run_posted(); }, Qt::QueuedConnection);
}

// Only the places where an element's look changed are painted again; assistive technology hears of
// what changed in the meaning of the elements.
void Backend::sync() {
  if (ended_) return;  // the windows are gone for good, even those whose forms stay loaded
  for (auto& [form, w] : windows_) {
    w->sync();
    QRegion changed = w->canvas()->changes();
    if (w->isVisible() && !changed.isEmpty()) w->canvas()->repaint(changed);
    if (w->built() && form->loaded()) w->canvas()->accessible_tree().announce();
  }
}

QWidget* Backend::window(Form& form) const { return find(form); }

QWidget* Backend::client_area(Form& form) const {
  FormWindow* w = find(form);
  return w ? w->canvas() : nullptr;
}

QImage Backend::picture(Form& form) {
  sync();
  QWidget* area = client_area(form);
  return area ? area->grab().toImage() : QImage();
}

}  // namespace zok::qt

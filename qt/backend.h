#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen on Qt: one top-level window per shown form, with a menu bar built from the form's menu
// tree, a canvas that paints the drawn elements, and real widgets for buttons, text boxes and scroll
// bars. Every user action goes to the model as an event; after every event the windows are brought
// in step with the model's properties. Nothing here knows the game.

#include <QElapsedTimer>
#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <map>
#include <memory>

#include "forms/model.h"

class QWidget;
class QWindow;

namespace zok::qt {

class FormWindow;
class QtPlatform;

class Backend : public Screen {
 public:
  // Becomes the app's screen; with a platform, also provides its repaint and print hooks.
  explicit Backend(App& app, QtPlatform* platform = nullptr);
  ~Backend() override;
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  void shown(Form& form) override;
  void unloaded(Form& form) override;
  void focused(Form& form) override;
  void changed() override;
  void quit() override;
  void wake() override;

  // Brings every window in step with the model and paints the visible ones, now.
  void sync();
  // The form's top-level window and the widget of its client area; null when it has no window.
  QWidget* window(Form& form) const;
  QWidget* client_area(Form& form) const;
  // The picture of the form's client area, as the screen shows it.
  QImage picture(Form& form);

 private:
  FormWindow* find(Form& form) const;
  FormWindow& window_for(Form& form);
  void window_activated(Form& form);
  // A modal window took the keyboard: once it closes, the active form's window takes it back.
  void watch_modal(QWindow* now);

  App& app_;
  QtPlatform* platform_;
  std::map<Form*, std::unique_ptr<FormWindow>> windows_;
  // The form the program last gave the focus to, until the window system has activated it.
  Form* focus_request_ = nullptr;
  bool ended_ = false;
  QElapsedTimer focus_requested_at_;
  QMetaObject::Connection focus_watch_;
  QObject waker_;  // lives on the windows' thread: what is posted runs there, and not after the backend
};

}  // namespace zok::qt

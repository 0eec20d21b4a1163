// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <type_traits>

#include "qt/canvas.h"
#include "qt/convert.h"

namespace zok::qt {
namespace {

// The model's name of a key, or an empty string. A key held with Ctrl, Alt or Meta belongs to the
// menus and shortcuts. The top row of a French keyboard gives its digits with Shift only; without
// it, its keys 1 to 5 ("&", "é", '"', "'", "(") stand for the digits too.
QString key_name(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
  const int k = event.key();
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return QString(QChar('0' + (k - Qt::Key_0)));
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return QString(QChar('A' + (k - Qt::Key_A)));
  switch (k) {
    case Qt::Key_Ampersand: return QStringLiteral("1");
    case Qt::Key_Eacute: return QStringLiteral("2");
    case Qt::Key_QuoteDbl: return QStringLiteral("3");
    case Qt::Key_Apostrophe: return QStringLiteral("4");
    case Qt::Key_ParenLeft: return QStringLiteral("5");
    case Qt::Key_Space: return QStringLiteral("Space");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("Enter");
    case Qt::Key_Escape: return QStringLiteral("Escape");
    case Qt::Key_Left: return QStringLiteral("Left");
    case Qt::Key_Right: return QStringLiteral("Right");
    case Qt::Key_Up: return QStringLiteral("Up");
    case Qt::Key_Down: return QStringLiteral("Down");
    case Qt::Key_Tab: return QStringLiteral("Tab");
    case Qt::Key_Backtab: return QStringLiteral("Backtab");
    default: return {};
  }
}

bool is_arrow(int key) { return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down; }

// The die of the windows at 32 pixels, and the icon theme's die at every other size, for a task bar
// or a dock on a screen of any scale.
const QIcon& window_icon() {
  static const QIcon icon = [] {
    QIcon sizes;
    sizes.addFile(QStringLiteral(":/icon.png"), QSize(32, 32));
    for (int size : {16, 48, 64, 128, 256})
      sizes.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return sizes;
  }();
  return icon;
}

// The width in which a line edit shows its text without scrolling it: inside its frame and the
// margin it keeps on each side (2 pixels), with the cursor after the text.
int text_room(const QLineEdit& box) {
  const int frame = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box) : 0;
  return box.width() - 2 * (frame + 2) - 1;
}

}  // namespace

FormWindow::FormWindow(Form& form) : form_(form), canvas_(new Canvas(form, this)) {
  setCentralWidget(canvas_);
  setWindowIcon(window_icon());
}

// A dialog, since X11 window managers hear of the transient parent of no other kind of window.
void FormWindow::belong_to(FormWindow& owner) {
  if (windowType() == Qt::Dialog) return;
  setWindowFlags(windowFlags() | Qt::Dialog);
  winId();  // the native windows exist from here on, hidden until shown
  owner.winId();
  windowHandle()->setTransientParent(owner.windowHandle());
}

// Qt hands a slot as many of a signal's arguments as it takes, trying fewer and fewer: the guard
// takes exactly the arguments its handler takes.
template <class F>
auto FormWindow::guarded(F f) {
  return [this, generation = generation_, f](auto&&... args) -> void
           requires std::is_invocable_v<const F&, decltype(args)...>
  {
    if (generation == generation_) f(args...);
  };
}

void FormWindow::build() {
  discard();
  built_ = true;
  const auto& elements = form_.elements();
  // Created bottom first, so that the topmost element's widget ends up above the others.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) add_widget(**it);
  if (form_.has_menu()) {
    auto* bar = new QMenuBar;
    setMenuBar(bar);
    build_menu(bar, form_.menu_bar());
  } else if (menuWidget()) {
    setMenuBar(nullptr);
  }
  for (const BoundWidget& bound : widgets_) bound.widget->setVisible(bound.element->visible);
  sync();
}

void FormWindow::add_widget(Element& e) {
  switch (e.kind) {
    case Kind::Button: {
      auto* button = new QPushButton(canvas_);
      connect(button, &QPushButton::clicked, this, guarded([this, &e] { form_.click(e); }));
      widgets_.push_back({&e, button});
      break;
    }
    case Kind::TextBox: {
      auto* box = new QLineEdit(canvas_);
      // Text boxes take the keyboard only when clicked: the windows keep some of them out of sight
      // or under a button until they are needed, and typing must not reach those.
      box->setFocusPolicy(Qt::ClickFocus);
      connect(box, &QLineEdit::textEdited, this,
              guarded([this, &e](const QString& text) { form_.type(e, to_utf8(text)); }));
      widgets_.push_back({&e, box});
      break;
    }
    case Kind::ScrollBar: {
      auto* bar = new QScrollBar(Qt::Horizontal, canvas_);
      bar->setSingleStep(1);
      bar->setPageStep(1);
      connect(bar, &QScrollBar::valueChanged, this, guarded([this, &e](int value) {
                if (!syncing_) e.value = value;
              }));
      widgets_.push_back({&e, bar});
      break;
    }
    case Kind::Timer: {
      auto* timer = new QTimer(this);
      connect(timer, &QTimer::timeout, this, guarded([this, &e] { form_.tick(e); }));
      timers_.push_back({&e, timer});
      break;
    }
    default:
      break;
  }
  // Keys pressed in any widget go to the form first (in a text box, Tab only); the text boxes'
  // double-clicks and keyboard focus are watched too.
  if (!widgets_.empty() && widgets_.back().element == &e) widgets_.back().widget->installEventFilter(this);
}

// Opening a menu chooses its heading, as the window system reports it; a heading has no command of
// its own unless the window logic binds one.
template <class Menu>
void FormWindow::build_menu(Menu* menu, MenuItem& parent) {
  for (auto& owned : parent.items) {
    MenuItem& item = *owned;
    if (item.is_separator()) {
      menu->addSeparator();
    } else if (!item.items.empty()) {
      QMenu* sub = menu->addMenu(to_qstring(item.caption));
      connect(sub, &QMenu::aboutToShow, this, guarded([this, &item] { form_.choose(item); }));
      items_.push_back({&item, sub->menuAction()});
      build_menu(sub, item);
    } else {
      QAction* action = menu->addAction(to_qstring(item.caption));
      if (!item.shortcut.empty()) action->setShortcut(QKeySequence(to_qstring(item.shortcut)));
      // The model ignores a choice while the item or a menu holding it is disabled; the item's
      // check mark is put back from the model either way.
      connect(action, &QAction::triggered, this, guarded([this, &item] {
                form_.choose(item);
                sync();
              }));
      items_.push_back({&item, action});
    }
  }
}

void FormWindow::discard() {
  ++generation_;
  built_ = false;
  for (const BoundWidget& bound : widgets_) {
    bound.widget->hide();
    bound.widget->deleteLater();
  }
  for (const BoundTimer& bound : timers_) {
    bound.timer->stop();
    bound.timer->deleteLater();
  }
  widgets_.clear();
  timers_.clear();
  items_.clear();
  canvas_->reset();
}

void FormWindow::sync() {
  syncing_ = true;
  QString title = to_qstring(form_.caption);
  if (windowTitle() != title) setWindowTitle(title);
  for (const BoundWidget& bound : widgets_) sync_widget(bound);
  for (const BoundItem& bound : items_) sync_item(bound);
  sync_keyboard_focus();
  for (const BoundTimer& bound : timers_) {
    const Element& e = *bound.element;
    bool run = e.enabled && e.interval > 0;
    if (run && (!bound.timer->isActive() || bound.timer->interval() != e.interval))
      bound.timer->start(e.interval);
    else if (!run && bound.timer->isActive())
      bound.timer->stop();
  }
  bool visible = wanted_ && built_ && form_.loaded();
  if (visible) sync_geometry();
  if (visible && isHidden()) {
    if (form_.maximized)
      showMaximized();
    else
      show();
  } else if (!visible && !isHidden()) {
    hide();
  }
  syncing_ = false;
}

// The client area has the form's size, fixed, below the menu bar; the frame sits at the form's
// position. A maximized form takes the screen's available area instead.
void FormWindow::sync_geometry() {
  if (form_.maximized) {
    if (!maximized_) {
      maximized_ = true;
      layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
      for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(canvas_)}) {
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      }
      // Without a window manager nothing maximizes the window: it is given the area itself.
      if (QScreen* s = screen()) setGeometry(s->availableGeometry());
    }
    return;
  }
  if (maximized_) {
    maximized_ = false;
    placed_.reset();
    setWindowState(windowState() & ~Qt::WindowMaximized);
  }
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  QSize client(px(form_.width), px(form_.height));
  if (canvas_->minimumSize() != client || canvas_->maximumSize() != client) canvas_->setFixedSize(client);
  QPoint frame(px(form_.left), px(form_.top));
  if (frame != placed_) {
    placed_ = frame;
    move(frame);
  }
}

void FormWindow::sync_widget(const BoundWidget& bound) {
  const Element& e = *bound.element;
  QWidget* w = bound.widget;
  QRect r = pixel_rect(e);
  if (w->geometry() != r) w->setGeometry(r);
  if (w->isEnabled() != e.enabled) w->setEnabled(e.enabled);
  auto* box = qobject_cast<QLineEdit*>(w);
  if (box && box->hasFrame() != e.bordered) box->setFrame(e.bordered);
  QFont font = to_qfont(e.font);
  if (box && e.shrink_to_fit) font = fitted_font(font, to_qstring(e.caption), text_room(*box));
  if (w->font() != font) w->setFont(font);
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    QString text = to_qstring(e.caption);
    if (button->text() != text) button->setText(text);
  } else if (box) {
    QString text = to_qstring(e.caption);
    if (box->text() != text) {
      int cursor = box->cursorPosition();
      box->setText(text);
      box->setCursorPosition(static_cast<int>(std::min<qsizetype>(cursor, text.size())));
    }
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, to_qcolor(e.back));
    palette.setColor(QPalette::Text, to_qcolor(e.fore));
    if (palette != box->palette()) box->setPalette(palette);
    Qt::Alignment align = e.align == Align::Right ? Qt::AlignRight : e.align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
    if (box->alignment() != (align | Qt::AlignVCenter)) box->setAlignment(align | Qt::AlignVCenter);
  } else if (auto* bar = qobject_cast<QScrollBar*>(w)) {
    QSignalBlocker blocker(bar);
    if (bar->minimum() != e.minimum || bar->maximum() != e.maximum) bar->setRange(e.minimum, e.maximum);
    if (bar->value() != e.value) bar->setValue(e.value);
  }
  QString name = to_display_text(e.accessible.name), description = to_display_text(e.accessible.description);
  if (w->accessibleName() != name) w->setAccessibleName(name);
  if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
  // A widget wholly outside the client area shows nothing of itself: it is hidden, so that
  // assistive technology does not report it as showing either.
  bool shown = e.visible && client_rect().intersects(r);
  if (w->isHidden() == shown) w->setVisible(shown);
}

QRect FormWindow::client_rect() const {
  return form_.maximized ? canvas_->rect() : QRect(0, 0, px(form_.width), px(form_.height));
}

void FormWindow::sync_item(const BoundItem& bound) {
  const MenuItem& item = *bound.item;
  QAction* action = bound.action;
  QString text = to_qstring(item.caption);
  if (action->text() != text) action->setText(text);
  if (action->isEnabled() != item.enabled) action->setEnabled(item.enabled);
  // Only a checked item is checkable, so that unchecked items show no empty check box.
  if (action->isCheckable() != item.checked) action->setCheckable(item.checked);
  if (action->isChecked() != item.checked) action->setChecked(item.checked);
}

bool FormWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && built_ && form_.loaded() && on_activated) on_activated();
  // Tab with no widget holding the keyboard: the form may move it into a text box.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && key_to_form(*key)) return true;
  }
  return QMainWindow::event(event);
}

// The close box asks the form, which decides whether and how its window goes away.
void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (built_ && form_.loaded()) form_.request_close();
}

// A window moved by the user records its new frame position in the form.
void FormWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (!isVisible() || !built_ || maximized_ || isMaximized()) return;
  QPoint frame = pos();
  if (frame == placed_) return;
  placed_ = frame;
  if (frame.x() != px(form_.left)) form_.left = frame.x() * twips_per_pixel;
  if (frame.y() != px(form_.top)) form_.top = frame.y() * twips_per_pixel;
}

// The text box that the model says holds the keyboard has it on the screen too; a box that lost it
// in the model (moved out of reach) gives it up.
void FormWindow::sync_keyboard_focus() {
  if (!built_ || !form_.loaded()) return;
  Element* focus = form_.keyboard_focus();
  for (const BoundWidget& bound : widgets_) {
    if (bound.element->kind != Kind::TextBox) continue;
    QWidget* w = bound.widget;
    if (bound.element == focus && !w->hasFocus() && isActiveWindow())
      w->setFocus(Qt::TabFocusReason);
    else if (bound.element != focus && w->hasFocus())
      w->clearFocus();
  }
}

bool FormWindow::key_to_form(const QKeyEvent& event) {
  if (!built_ || !form_.loaded()) return false;
  QString name = key_name(event);
  if (name.isEmpty()) return false;
  // A held key repeats only the moves of the cell frame: a repeated roll or cell would be a mistake.
  if (event.isAutoRepeat() && !is_arrow(event.key())) return true;
  return form_.key(name.toStdString());
}

// Keys that no widget took. While a text box holds the keyboard, they are its own.
void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (!qobject_cast<QLineEdit*>(QApplication::focusWidget()) && key_to_form(*event)) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  for (const BoundWidget& bound : widgets_) {
    if (bound.widget != watched) continue;
    const bool box = bound.element->kind == Kind::TextBox;
    switch (event->type()) {
      case QEvent::MouseButtonDblClick:
        if (box) form_.dblclick(*bound.element);
        break;
      case QEvent::FocusIn:
        if (box) form_.set_keyboard_focus(bound.element);
        break;
      case QEvent::FocusOut: {
        // Losing the window's activation (a message box) keeps the box's place in the model.
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (box && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            form_.keyboard_focus() == bound.element)
          form_.set_keyboard_focus(nullptr);
        break;
      }
      // A focused button or scroll bar lets the form have its keys first; a text box only Tab.
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if ((tab || !box) && key_to_form(*key)) return true;
        break;
      }
      default:
        break;
    }
    break;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace zok::qt

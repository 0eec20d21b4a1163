#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The element model: every window is a form holding named elements (labels, shapes, buttons...) in
// stacking order, and a menu tree. Window logic reads and writes element properties; the backend
// paints them and feeds user input back as events. Nothing here knows any windowing toolkit.
//
// Units: positions and sizes in twips (1440 per inch, 15 per pixel), relative to the top left of the
// form's client area. Texts are UTF-8.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "rules/color.h"

namespace zok {

class App;
class Form;
class Platform;

struct Font {
  std::string name = "Arial";
  double size = 8.25;  // points
  bool bold = false, italic = false, underline = false;
  bool operator==(const Font&) const = default;
};

enum class Kind { Label, TextBox, Button, PictureBox, Image, Shape, Line, Timer, ScrollBar };
enum class Align { Left, Right, Center };
enum class ShapeForm { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

// What an element means to assistive technology (a screen reader, a magnifier), set by the window's
// view code in the same place as its caption and colours, so that what is spoken follows what is
// shown. An element of role None is decoration and is not exposed. Its disabled and invisible states
// are its enabled and visible properties; its focused state is the form's accessible_focus.
enum class Role { None, StaticText, StatusBar, Button, CheckBox, Cell, EditableText, ProgressBar, Graphic };

struct Accessible {
  Role role = Role::None;
  std::string name;         // what a screen reader speaks for the element
  std::string description;  // what it adds when asked
  bool checked = false;     // check boxes
  bool focusable = false;
  // Cells: their place in the form's tables()[table], rows and columns from 0.
  int table = -1, row = -1, column = -1;
  bool operator==(const Accessible&) const = default;
};

// A grid of cells read as a table: its name and its row and column headers.
struct AccessibleTable {
  std::string name;
  std::vector<std::string> rows, columns;
  bool operator==(const AccessibleTable&) const = default;
};

// One line drawn in a picture box, in the box's own twips.
struct Segment {
  int x1, y1, x2, y2;
  Color color;
};

class Element {
 public:
  Element(Form& form, Kind kind, std::string name, int index);
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  Form& form;
  const Kind kind;
  const std::string name;
  const int index;  // -1 for an element that is not part of an array

  int left = 0, top = 0, width = 0, height = 0;
  // Caption of a label or button, Text of a text box. Assign text boxes through set_text so that
  // their change event runs, as it does for a change typed by the user.
  std::string caption;
  Color back = rgb(255, 255, 255);
  Color fore = rgb(0, 0, 0);
  Color border_color = rgb(0, 0, 0);
  Font font;
  bool enabled = true;
  bool visible = true;
  bool transparent = false;  // a label drawing only its text
  bool bordered = false;     // single line border of labels, text boxes and picture boxes
  Align align = Align::Left;
  // A label whose caption's "&" marks an access letter ("&OK"), as on buttons and menus. Off by
  // default, so a label showing a player's text shows every "&" it holds.
  bool access_letter = false;
  // A label or text box whose text must show whole on one line (a player's name, a line naming
  // one): shown in its font where it fits the element's width, else in the largest smaller size that
  // fits; a label's is never wrapped, a box's never scrolled. Other labels wrap their caption at
  // words and cut it at their edges; other boxes scroll a text longer than they are.
  bool shrink_to_fit = false;
  // A label floating over others that takes no mouse events of its own: clicks, double-clicks and
  // pointer moves go to the element beneath it, as if it were not there.
  bool mouse_through = false;

  // Shapes: outline form, filled with the back colour or not, border width in pixels.
  ShapeForm shape = ShapeForm::Rectangle;
  bool filled = false;
  int border_width = 1;  // also the width of lines, in pixels

  // Lines: end points.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  // Timers.
  int interval = 0;  // milliseconds

  // Scroll bars.
  int value = 0, minimum = 0, maximum = 0;

  // Images: the resource name of the picture (":/swirl.png").
  std::string picture;

  // Picture boxes: the pen colour and the lines drawn so far.
  Color pen = rgb(0, 0, 0);
  std::vector<Segment> drawing;

  Accessible accessible;

  // Event handlers, bound by the window logic when the form is built. Each receives the element's
  // index. on_mouse_move also receives the mouse button state (1 left, 2 right, 4 middle, summed).
  std::function<void(int index)> on_click;
  std::function<void(int index)> on_dblclick;
  std::function<void(int index)> on_change;
  std::function<void(int index)> on_tick;
  std::function<void(int index, int buttons)> on_mouse_move;

  void move(int new_left, int new_top);
  void set_text(std::string text);  // text boxes: runs on_change when the text differs
  void draw_line(int ax, int ay, int bx, int by);  // picture boxes, with the current pen
  void clear_drawing();

  bool contains(int x, int y) const;
  // Buttons, text boxes, picture boxes and scroll bars: real windows that lie above everything else.
  bool is_window() const;
};

struct MenuItem {
  MenuItem(std::string name, std::string caption, std::string shortcut, MenuItem* parent);
  std::string name;
  std::string caption;   // "&Nouvelle"; "-" is a separator
  std::string shortcut;  // "F3", "Alt+Backspace" or empty
  bool checked = false;
  bool enabled = true;
  MenuItem* parent = nullptr;
  std::vector<std::unique_ptr<MenuItem>> items;
  std::function<void()> on_click;

  MenuItem& add(std::string item_name, std::string item_caption, std::string item_shortcut = {});
  bool is_separator() const { return caption == "-"; }
  // True when this item and every menu that holds it are enabled.
  bool reachable() const;
};

class Form {
 public:
  Form(App& app, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  App& app;
  const std::string name;

  // Window properties. left/top place the window's frame on the screen; width/height are the
  // client area below the menu bar.
  std::string caption;
  int left = 0, top = 0, width = 0, height = 0;
  Color back = rgb(192, 192, 192);
  Color fore = rgb(0, 0, 0);
  Font font;
  bool maximized = false;
  // The window this one belongs to, if any: a desktop keeps it above that window and lists it in no
  // task bar of its own.
  Form* owner = nullptr;

  // The tables of the form's cells (see Accessible), set by the window logic.
  std::vector<AccessibleTable> tables;
  // The element a screen reader has in focus on this form (the keyboard frame's cell, say), or null.
  Element* accessible_focus() const { return accessible_focus_; }
  void set_accessible_focus(Element* e) { accessible_focus_ = e; }
  // The element that stands for the window's "OK": Enter and Escape click it, Tab reaches it, and it
  // has the focus when the window opens. Null for none.
  Element* default_button() const { return default_button_; }
  void set_default_button(Element& e) {
    default_button_ = &e;
    accessible_focus_ = &e;
  }

  // The news of the last event: what it did, in short sentences that a screen reader speaks without
  // being asked (the dice thrown, the cell filled, why a click was refused). The window logic tells
  // it as it acts; the screen delivers it through the element that has the focus once the event is
  // done. Each outermost event starts with none, and tells a sentence once.
  void tell(std::string sentence);
  // The sentences of the last event told after the first `since` sentences ever told, joined by
  // spaces; news_count() is how many were ever told, so that a screen that syncs several times
  // during one event delivers each sentence once.
  std::string news(unsigned since = 0) const;
  unsigned news_count() const { return news_before_ + static_cast<unsigned>(news_.size()); }

  bool loaded() const { return loaded_; }
  const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }
  MenuItem& menu_bar() { return menu_bar_; }
  bool has_menu() const { return !menu_bar_.items.empty(); }

  Element& at(std::string_view element_name, int index = -1);
  Element* find(std::string_view element_name, int index = -1);
  MenuItem& menu(std::string_view item_name);
  MenuItem* find_menu(std::string_view item_name);

  // The element that receives a mouse event at (x, y): the topmost visible element that takes mouse
  // events (labels, images, picture boxes, buttons, text boxes, scroll bars; not shapes, lines,
  // timers or mouse_through labels). Window elements lie above all others. A disabled element there
  // swallows the event.
  Element* hit(int x, int y);

  // User input, as the backend and the tests deliver it. Each runs through App::dispatch.
  void click_at(int x, int y);
  void dblclick_at(int x, int y);
  void mouse_move_at(int x, int y, int buttons);
  void click(Element& e);     // ignored while the element is disabled or hidden
  // Likewise. An element with no double-click behaviour takes it as a second click: the second
  // press of two quick clicks arrives as a double-click.
  void dblclick(Element& e);
  void click(std::string_view element_name, int index = -1) { click(at(element_name, index)); }
  void dblclick(std::string_view element_name, int index = -1) { dblclick(at(element_name, index)); }
  void type(Element& text_box, std::string text);  // the user changes a text box's text
  void tick(Element& timer);                       // a timer interval elapsed
  void choose(MenuItem& item);                     // menu choice; ignored unless reachable
  void choose(std::string_view item_name) { choose(menu(item_name)); }
  bool press_shortcut(std::string_view key);       // runs the item with that shortcut, if reachable
  void request_close();                            // the close box

  // The keyboard. Keys are named "0".."9", "A".."Z", "Space", "Enter", "Escape", "Left", "Right",
  // "Up", "Down", "Tab" and "Backtab" (Tab with Shift); the backend sends only keys that no text box
  // takes, and Enter and Escape from a text box too.
  // Tab and Backtab move the keyboard between the text boxes in reach and the default button, when
  // there are any; every other key goes to on_key, and Enter and Escape that it leaves click the
  // default button. True when the form used the key.
  bool key(std::string_view key_name);
  // The text box that holds the keyboard, or null. A box that went out of reach holds it no longer.
  Element* keyboard_focus();
  // The window system or the window logic gives the keyboard to a text box (null: to no box).
  void set_keyboard_focus(Element* box);
  // A text box the user can reach: visible, enabled, inside the client area and not covered by
  // another window element.
  bool reachable(const Element& box);

 protected:
  friend class App;
  // Builds every element with its design properties, and the menus, and binds the handlers.
  virtual void design() = 0;
  virtual void on_load() {}
  virtual void on_unload() {}
  virtual void on_activate() {}
  // A key that no text box took; true when the form used it.
  virtual bool on_key(std::string_view) { return false; }
  // Runs after every user action, once its handlers have all returned, while the form is loaded:
  // the form brings derived elements in step with its state there (it must not start events).
  virtual void after_event() {}
  // The close box; by default it unloads the window.
  virtual void on_close_request();

  // Building helpers for design(): elements are stacked in the order they are added, topmost first.
  Element& add(Kind kind, std::string element_name, int index = -1);
  Element& label(std::string element_name, int index, int l, int t, int w, int h);
  Element& label(std::string element_name, int l, int t, int w, int h) {
    return label(std::move(element_name), -1, l, t, w, h);
  }

 private:
  void build();
  void discard();

  std::vector<std::unique_ptr<Element>> elements_;
  MenuItem menu_bar_{"", "", "", nullptr};
  bool loaded_ = false;
  Element* keyboard_focus_ = nullptr;
  Element* accessible_focus_ = nullptr;
  Element* default_button_ = nullptr;
  std::vector<std::string> news_;  // told by the event that runs now, or ran last
  unsigned news_before_ = 0;       // told by the events before it
};

// What the screen does with forms: the backend implements it; headless tests run without one.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual void shown(Form& form) = 0;      // a form was loaded and shown, or brought forward
  virtual void unloaded(Form& form) = 0;   // a form was unloaded: its window goes away
  virtual void focused(Form& form) = 0;    // a form was given the focus
  virtual void changed() = 0;              // element properties may have changed: repaint
  virtual void quit() = 0;                 // the program ends
  // A handler was posted from another thread: App::run_posted is to run on the windows' thread.
  virtual void wake() {}
};

// The set of windows of the program and the one-event-at-a-time rule.
// An exception that escaped an event handler: written to the standard error, and the player told that
// the game goes on with its data kept.
void signaler_erreur(Platform& platform, const char* what);

class App {
 public:
  explicit App(Platform& platform);
  Platform& platform;

  void set_screen(Screen* screen) {
    std::lock_guard lock(posted_mutex_);
    screen_ = screen;
  }
  Screen* screen() const { return screen_; }

  void load(Form& form);    // builds the form's elements and runs its load event
  void show(Form& form);    // loads it first when needed
  void unload(Form& form);  // runs its unload event, then discards its elements
  void focus(Form& form);   // shows it and makes it the active window
  // The window system reports that a form became active (the user clicked it).
  void activated(Form& form);
  Form* active() const { return active_; }
  // The program ends: the screen is told once the current handler and the writes after it are
  // done (at once outside a handler, after those writes).
  void quit();
  bool ended() const { return ended_; }
  // A key pressed while the active form holds the keyboard (see Form::key).
  bool key(std::string_view key_name);

  // Runs one event handler to its end. An event that arrives while another runs (from a nested
  // message loop) waits and runs after it, in order. No exception leaves a handler: one that
  // escapes is reported to the player in a message and the program goes on. Elements of a form
  // unloaded by a handler are discarded only once the outermost handler has returned.
  void dispatch(const std::function<void()>& handler);
  // Runs a handler at once, even inside another one that waits (on a box), then the writes after
  // every event: for a process that ends right after, where the handler waiting never resumes.
  void dispatch_now(const std::function<void()>& handler);
  // Runs after every outermost handler (the program writes the data file there).
  std::function<void()> after_event;

  // Hands a handler over from any thread: it runs later as an event of its own on the windows'
  // thread, when the screen has the program run what was posted (headless, when run_posted is
  // called). A background computation gives its result back this way.
  void post(std::function<void()> handler);
  // Runs the handlers posted so far, in order, each as one event; nothing once the program has
  // ended. Returns how many ran.
  int run_posted();

 private:
  friend class Form;
  void guarded(const std::function<void()>& handler);
  void end_now();

  Screen* screen_ = nullptr;
  bool screen_told_ = false;
  Form* active_ = nullptr;
  bool ended_ = false;
  int depth_ = 0;
  std::vector<std::function<void()>> pending_;
  std::vector<std::unique_ptr<Element>> graveyard_;
  std::vector<std::unique_ptr<MenuItem>> menu_graveyard_;
  std::vector<Form*> forms_;  // every form ever loaded, for their after_event
  std::mutex posted_mutex_;   // guards posted_ and screen_, which other threads reach through post
  std::vector<std::function<void()>> posted_;
};

}  // namespace zok

// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/model.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "rules/platform.h"

namespace zok {

// Runs the program's windows without a toolkit: forms own elements and a menu tree, and a form's
// input methods find the target and hand a closure to App::dispatch. App runs those closures one
// at a time, with depth_ deciding whether an event starts now or waits in pending_. Once the
// handlers are done, the loaded forms and then the program get their after_event. The elements and
// menu items of a discarded form move to App's graveyards, so pointers held by waiting closures
// stay valid until the outermost event ends.
Element::Element(Form& f, Kind k, std::string n, int i) : form(f), kind(k), name(std::move(n)), index(i) {}

void Element::move(int new_left, int new_top) {
  left = new_left;
  top = new_top;
}

void Element::set_text(std::string text) {
  // An equal text is no change, so a handler that writes the same text back into its box ends here
  // instead of calling itself again.
  if (text == caption) return;
  caption = std::move(text);
  if (on_change) on_change(index);
}

void Element::draw_line(int ax, int ay, int bx, int by) { drawing.push_back({ax, ay, bx, by, pen}); }

void Element::clear_drawing() { drawing.clear(); }

bool Element::contains(int x, int y) const {
  // The right and bottom edges are outside: with left 100 and width 50, x from 100 to 149 is in
  // and 150 is not. Neighbours therefore share no point, and an element of no width or height
  // contains none.
  return x >= left && x < left + width && y >= top && y < top + height;
}

bool Element::is_window() const {
  return kind == Kind::Button || kind == Kind::TextBox || kind == Kind::PictureBox || kind == Kind::ScrollBar;
}

MenuItem::MenuItem(std::string n, std::string c, std::string s, MenuItem* p)
    : name(std::move(n)), caption(std::move(c)), shortcut(std::move(s)), parent(p) {}

MenuItem& MenuItem::add(std::string item_name, std::string item_caption, std::string item_shortcut) {
  // Each item has its own allocation, so the returned reference and the children's parent pointers
  // survive growth of the list.
  items.push_back(std::make_unique<MenuItem>(std::move(item_name), std::move(item_caption),
                                             std::move(item_shortcut), this));
  return *items.back();
}

bool MenuItem::reachable() const {
  // The walk stops at the root, which has no parent, so the root's own enabled flag is not
  // consulted.
  for (const MenuItem* m = this; m && m->parent; m = m->parent)
    if (!m->enabled) return false;
  return true;
}

namespace {

// Searches depth first, an item before its submenu, and returns the first match; the root itself
// is not tested.
template <class F>
MenuItem* find_item(MenuItem& root, const F& match) {
  for (auto& item : root.items) {
    if (match(*item)) return item.get();
    if (MenuItem* found = find_item(*item, match)) return found;
  }
  return nullptr;
}

}  // namespace

Form::Form(App& a, std::string n) : app(a), name(std::move(n)) {}

// App holds plain pointers to the forms it has loaded and dispatch walks them around every
// outermost event, so a destroyed form must leave the list.
Form::~Form() { std::erase(app.forms_, this); }

Element& Form::add(Kind kind, std::string element_name, int index) {
  elements_.push_back(std::make_unique<Element>(*this, kind, std::move(element_name), index));
  return *elements_.back();
}

Element& Form::label(std::string element_name, int index, int l, int t, int w, int h) {
  Element& e = add(Kind::Label, std::move(element_name), index);
  e.left = l;
  e.top = t;
  e.width = w;
  e.height = h;
  // Colours and font are copied now, so a form must set its own before it adds labels; a later
  // change to the form does not reach them.
  e.back = back;
  e.fore = fore;
  e.font = font;
  return e;
}

Element* Form::find(std::string_view element_name, int index) {
  for (auto& e : elements_)
    if (e->name == element_name && e->index == index) return e.get();
  return nullptr;
}

Element& Form::at(std::string_view element_name, int index) {
  if (Element* e = find(element_name, index)) return *e;
  throw std::out_of_range(name + ": no element " + std::string(element_name) + "(" + std::to_string(index) + ")");
}

MenuItem* Form::find_menu(std::string_view item_name) {
  return find_item(menu_bar_, [&](const MenuItem& m) { return m.name == item_name; });
}

MenuItem& Form::menu(std::string_view item_name) {
  if (MenuItem* m = find_menu(item_name)) return *m;
  throw std::out_of_range(name + ": no menu item " + std::string(item_name));
}

Element* Form::hit(int x, int y) {
  auto takes_mouse = [](const Element& e) {
    return e.visible && !e.mouse_through && e.kind != Kind::Shape && e.kind != Kind::Line && e.kind != Kind::Timer;
  };
  // Elements are stored topmost first. The first ordinary element hit is only remembered, because
  // a window element further down the list still wins: a label added before an overlapping button
  // loses the point to the button.
  Element* topmost = nullptr;
  // The position first: it rules out nearly every element, and lies at the start of each.
  for (auto& e : elements_) {
    if (!e->contains(x, y) || !takes_mouse(*e)) continue;
    if (e->is_window()) return e.get();
    if (!topmost) topmost = e.get();
  }
  return topmost;
}

void Form::click(Element& e) {
  // The state is tested when the input arrives, not when a waiting handler finally runs.
  if (!e.enabled || !e.visible) return;
  app.dispatch([&e] {
    if (e.on_click) e.on_click(e.index);
  });
}

void Form::dblclick(Element& e) {
  if (!e.enabled || !e.visible) return;
  app.dispatch([&e] {
    if (e.on_dblclick)
      e.on_dblclick(e.index);
    else if (e.on_click)
      e.on_click(e.index);
  });
}

void Form::click_at(int x, int y) {
  if (Element* e = hit(x, y)) click(*e);
}

void Form::dblclick_at(int x, int y) {
  if (Element* e = hit(x, y)) dblclick(*e);
}

void Form::mouse_move_at(int x, int y, int buttons) {
  Element* e = hit(x, y);
  // Leaving early when there is no handler spares a whole event, with its writes and repaint, for
  // every pointer move. The closure tests again because a handler that runs first may have cleared
  // it.
  if (!e || !e->enabled || !e->on_mouse_move) return;
  app.dispatch([e, buttons] {
    if (e->on_mouse_move) e->on_mouse_move(e->index, buttons);
  });
}

void Form::type(Element& text_box, std::string text) {
  if (!text_box.enabled) return;
  app.dispatch([&text_box, text = std::move(text)] { text_box.set_text(text); });
}

void Form::tick(Element& timer) {
  if (!timer.enabled) return;
  app.dispatch([&timer] {
    if (timer.on_tick) timer.on_tick(timer.index);
  });
}

void Form::choose(MenuItem& item) {
  if (!item.reachable()) return;
  app.dispatch([&item] {
    if (item.on_click) item.on_click();
  });
}

bool Form::press_shortcut(std::string_view key) {
  MenuItem* item = find_item(menu_bar_, [&](const MenuItem& m) { return m.shortcut == key; });
  if (!item) return false;
  // The key counts as used even when the item is disabled and choose ignores it.
  choose(*item);
  return true;
}

void Form::request_close() {
  app.dispatch([this] { on_close_request(); });
}

void Form::on_close_request() { app.unload(*this); }

void Form::tell(std::string sentence) {
  if (!sentence.empty() && std::find(news_.begin(), news_.end(), sentence) == news_.end())
    news_.push_back(std::move(sentence));
}

std::string Form::news(unsigned since) const {
  std::string joined;
  // With 5 sentences told before this event and 3 in it, since = 6 starts at the second and since
  // = 3 starts at the first. The comparison keeps the unsigned subtraction from wrapping.
  for (std::size_t i = since > news_before_ ? since - news_before_ : 0; i < news_.size(); ++i)
    joined.append(joined.empty() ? "" : " ").append(news_[i]);
  return joined;
}

bool Form::reachable(const Element& box) {
  if (box.kind != Kind::TextBox || !box.visible || !box.enabled) return false;
  if (box.left < 0 || box.top < 0 || box.left + box.width > width || box.top + box.height > height) return false;
  // Only the centre is probed: a box partly covered by another window element still counts if its
  // centre is free. A label on top does not matter, since hit prefers window elements.
  return hit(box.left + box.width / 2, box.top + box.height / 2) == &box;
}

Element* Form::keyboard_focus() {
  // Asking also forgets: a box that went out of reach does not regain the keyboard by coming back.
  if (keyboard_focus_ && !reachable(*keyboard_focus_)) keyboard_focus_ = nullptr;
  return keyboard_focus_;
}

void Form::set_keyboard_focus(Element* box) { keyboard_focus_ = box; }

bool Form::key(std::string_view key_name) {
  if (!loaded_) return false;
  if (key_name == "Tab" || key_name == "Backtab") {
    std::vector<Element*> stops;
    for (auto& e : elements_)
      if (reachable(*e)) stops.push_back(e.get());
    if (default_button_ && default_button_->visible && default_button_->enabled) stops.push_back(default_button_);
    if (!stops.empty()) {
      // Design order, the default button last; from no stop, Tab goes to the first and Backtab to
      // the last.
      const auto n = static_cast<std::ptrdiff_t>(stops.size());
      Element* now = keyboard_focus();
      // keyboard_focus_ holds only text boxes here, so the default button's turn is recognised by
      // the accessible focus.
      if (!now && accessible_focus_ == default_button_) now = default_button_;
      auto at = std::find(stops.begin(), stops.end(), now) - stops.begin();
      const bool forward = key_name == "Tab";
      if (at == n) at = forward ? -1 : 0;
      // Adding n keeps the remainder from being negative. With three stops, Backtab from none
      // gives (0 - 1 + 3) % 3 = 2, the last, and Tab from the last gives (2 + 1 + 3) % 3 = 0.
      Element* next = stops[static_cast<std::size_t>(((forward ? at + 1 : at - 1) + n) % n)];
      const bool box = next != default_button_;
      keyboard_focus_ = box ? next : nullptr;
      if (default_button_) accessible_focus_ = box ? nullptr : next;
      // The screen follows, as after any event; a screen reader hears the box reached and its text.
      app.dispatch([this, next, box] {
        // Told inside the event because dispatch empties the news when an event starts.
        if (box) tell(next->accessible.name + (next->caption.empty() ? "" : " : " + next->caption));
      });
      return true;
    }
  }
  // A copy, since the caller's view may be gone when a waiting key runs. Tab also gets here when
  // there is no stop to go to.
  std::string nom(key_name);
  // A key the window leaves: Enter and Escape click the default button.
  auto run = [this, nom] {
    // Tested again because the handler that a waiting key follows may have unloaded the form.
    if (!loaded_) return false;
    if (on_key(nom)) return true;
    Element* ok = default_button_;
    if ((nom != "Enter" && nom != "Escape") || !ok || !ok->enabled || !ok->visible || !ok->on_click) return false;
    ok->on_click(ok->index);
    return true;
  };
  if (app.depth_ > 0) {  // it waits for the handler that runs now
    app.dispatch([run] { run(); });
    return true;
  }
  bool used = false;
  // At depth 0 dispatch returns only after run has finished, so capturing locals by reference is
  // sound. If run throws, used stays false.
  app.dispatch([&used, &run] { used = run(); });
  return used;
}

void Form::build() {
  discard();
  design();
  loaded_ = true;
}

void Form::discard() {
  keyboard_focus_ = nullptr;
  accessible_focus_ = nullptr;
  default_button_ = nullptr;
  tables.clear();
  // The handler that unloads a form is often stored in one of its elements, so destroying them
  // here would destroy a function while it runs.
  for (auto& e : elements_) app.graveyard_.push_back(std::move(e));
  elements_.clear();
  for (auto& m : menu_bar_.items) app.menu_graveyard_.push_back(std::move(m));
  menu_bar_.items.clear();
  loaded_ = false;
}

App::App(Platform& p) : platform(p) {}

void App::load(Form& form) {
  if (form.loaded()) return;
  // A form loaded again is not listed twice, or its after_event would run twice per event.
  if (std::find(forms_.begin(), forms_.end(), &form) == forms_.end()) forms_.push_back(&form);
  form.build();
  form.on_load();
}

void App::show(Form& form) {
  load(form);
  if (!form.loaded()) return;  // its load event unloaded it again
  if (screen_) screen_->shown(form);
}

void App::unload(Form& form) {
  if (!form.loaded()) return;
  // The unload event comes first, while the form's elements can still be read.
  form.on_unload();
  form.discard();
  if (active_ == &form) active_ = nullptr;
  if (screen_) screen_->unloaded(form);
}

void App::focus(Form& form) {
  show(form);
  if (!form.loaded()) return;
  // Read after show, because the load event may itself have focused the form and so already run
  // on_activate.
  bool was_active = active_ == &form;
  active_ = &form;
  if (screen_) screen_->focused(form);
  if (!was_active) form.on_activate();
}

void App::activated(Form& form) {
  // A report about a form that focus has already made active ends here, so on_activate does not
  // run a second time.
  if (active_ == &form || !form.loaded()) return;
  dispatch([this, &form] {
    active_ = &form;
    form.on_activate();
  });
}

bool App::key(std::string_view key_name) { return active_ && active_->key(key_name); }

// During a handler the end waits until the handler and the writes after it are done, so that
// nothing still to be saved or asked is cut short.
void App::quit() {
  ended_ = true;
  if (depth_ > 0) return;
  guarded(after_event);
  end_now();
}

void App::end_now() {
  // ended_ stays set, so later events come here again; the flag makes the screen hear of the end
  // once.
  if (!screen_ || screen_told_) return;
  screen_told_ = true;
  screen_->quit();
}

void signaler_erreur(Platform& platform, const char* what) {
  std::fprintf(stderr, "zok: %s\n", what);
  // Called from guarded's catch blocks: an exception leaving here would escape dispatch before
  // depth_ is lowered, and every later event would wait.
  try {
    platform.message("Une erreur inattendue s'est produite. Le jeu continue et ses données sont gardées.", "Zok");
  } catch (...) {
  }
}

// A handler that fails half way leaves the program running: the player is told, and what the
// program holds is kept and saved as after any other event.
// The report is made inside the catch, while the exception and the text it owns are alive.
void App::guarded(const std::function<void()>& handler) {
  // An unset after_event is normal; calling an empty function would throw and be reported as an
  // error.
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& e) {
    signaler_erreur(platform, e.what());
  } catch (...) {
    signaler_erreur(platform, "?");
  }
}

void App::post(std::function<void()> handler) {
  std::lock_guard lock(posted_mutex_);
  posted_.push_back(std::move(handler));
  // Still under the lock, so set_screen cannot replace the screen during the call. wake must not
  // call post or run_posted itself, as the mutex is not recursive.
  if (screen_) screen_->wake();
}

int App::run_posted() {
  std::vector<std::function<void()>> handlers;
  {
    std::lock_guard lock(posted_mutex_);
    // Taken under the lock but run without it, so a handler may post again; what it posts waits
    // for the next call.
    handlers.swap(posted_);
  }
  int n = 0;
  for (const auto& handler : handlers) {
    if (ended_) break;
    dispatch(handler);
    ++n;
  }
  return n;
}

void App::dispatch_now(const std::function<void()>& handler) {
  if (depth_ == 0) return dispatch(handler);
  // The outer handler is still on the stack, so the forms' after_event and the graveyards are left
  // alone.
  guarded(handler);
  guarded(after_event);
}

void App::dispatch(const std::function<void()>& handler) {
  if (depth_ > 0) {
    pending_.push_back(handler);
    return;
  }
  for (Form* form : forms_) {
    // The count absorbs the sentences before they go, 5 before and 2 now making 7, so news_count
    // never falls.
    form->news_before_ += static_cast<unsigned>(form->news_.size());
    form->news_.clear();
  }
  ++depth_;
  guarded(handler);
  while (!pending_.empty()) {
    auto next = std::move(pending_.front());
    // Removed before it runs, because the handler may add to pending_ and move its storage.
    pending_.erase(pending_.begin());
    guarded(next);
  }
  // pending_ is already drained, so an event started from here would wait until the next outermost
  // one.
  for (Form* form : forms_)
    if (form->loaded()) guarded([form] { form->after_event(); });
  guarded(after_event);
  if (ended_) end_now();
  --depth_;
  // Only now is no handler running that could belong to these elements.
  graveyard_.clear();
  menu_graveyard_.clear();
  if (screen_) screen_->changed();
}

}  // namespace zok

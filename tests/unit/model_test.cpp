// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <thread>

#include "forms/model.h"
#include "forms/scripted_platform.h"

namespace zok {
namespace {

// A small window with overlapping elements of every kind that takes part in hit-testing.
class TestForm : public Form {
 public:
  explicit TestForm(App& application) : Form(application, "Test") {}
  std::vector<std::string> clicks;
  int loads = 0, unloads = 0, activations = 0;

 protected:
  void design() override {
    caption = "Test";
    width = 3000;
    height = 3000;
    auto record = [this](Element& e) {
      e.on_click = [this, &e](int i) { clicks.push_back(e.name + (i >= 0 ? "(" + std::to_string(i) + ")" : "")); };
    };
    // Stacking order: first added is topmost, among the elements that are not windows.
    Element& target = label("target", 0, 0, 600, 600);
    target.transparent = true;
    record(target);
    add(Kind::Shape, "shape");  // shapes take no mouse events
    at("shape").left = 900, at("shape").top = 0, at("shape").width = 600, at("shape").height = 600;
    Element& off = label("disabled", 1500, 0, 600, 600);
    off.enabled = false;
    record(off);
    Element& hidden = label("hidden", 0, 900, 600, 600);
    hidden.visible = false;
    record(hidden);
    for (int i = 0; i < 3; ++i) record(label("cell", i, 300 * i, 0, 1500, 1500));
    Element& button = add(Kind::Button, "button");
    button.left = 1200, button.top = 1200, button.width = 600, button.height = 600;
    record(button);
    record(label("under", 1200, 1200, 600, 600));
    caption_on_load = "design";
  }
  void on_load() override { ++loads; }
  void on_unload() override { ++unloads; }
  void on_activate() override { ++activations; }

 public:
  std::string caption_on_load;
};

struct ModelTest : ::testing::Test {
  ScriptedPlatform platform;
  App app{platform};
  TestForm form{app};
  void SetUp() override { app.load(form); }
};

TEST_F(ModelTest, HitTestingFollowsStackingAndKinds) {
  struct Case {
    int x, y;
    const char* receiver;  // nullptr: nobody
  } cases[] = {
      {100, 100, "target"},   // transparent label without text still receives clicks
      {1000, 100, "cell"},    // the shape passes the click to the cell below
      {1600, 100, "disabled"},// a disabled label swallows the click
      {100, 1000, "cell"},    // a hidden label is not hit
      {1300, 1300, "button"}, // a window element lies above the label under it
      {2900, 2900, nullptr},
  };
  for (const Case& c : cases) {
    Element* e = form.hit(c.x, c.y);
    if (!c.receiver) {
      EXPECT_EQ(e, nullptr) << c.x << "," << c.y;
    } else {
      ASSERT_NE(e, nullptr) << c.x << "," << c.y;
      EXPECT_EQ(e->name, c.receiver) << c.x << "," << c.y;
    }
  }
}

TEST_F(ModelTest, ClicksReachHandlersWithTheirIndexAndSkipDisabledElements) {
  form.click_at(100, 100);
  form.click_at(1600, 100);
  form.click_at(1000, 100);
  form.click_at(1300, 1300);
  form.click("cell", 2);
  EXPECT_EQ(form.clicks, (std::vector<std::string>{"target", "cell(0)", "button", "cell(2)"}));
}

// The second of two quick clicks arrives as a double-click: an element with no double-click
// behaviour takes it as a second click, one with it gets the double-click alone.
TEST_F(ModelTest, DoubleClickIsASecondClickWhereItMeansNothingElse) {
  form.at("cell", 2).on_dblclick = [this](int) { form.clicks.push_back("double cell(2)"); };
  form.click("cell", 1);
  form.dblclick("cell", 1);
  form.click("cell", 2);
  form.dblclick("cell", 2);
  form.dblclick("disabled");
  EXPECT_EQ(form.clicks, (std::vector<std::string>{"cell(1)", "cell(1)", "cell(2)", "double cell(2)"}));
}

// A label that lets the mouse through (a hint floating over a cell) is not hit: clicks, double-clicks
// and pointer moves reach the element beneath it.
TEST_F(ModelTest, MouseThroughLabelPassesEventsToTheElementBeneath) {
  Element& target = form.at("target");
  int moves = 0;
  form.at("cell", 0).on_mouse_move = [&moves](int, int) { ++moves; };
  target.mouse_through = true;
  EXPECT_EQ(form.hit(100, 100), &form.at("cell", 0));
  form.click_at(100, 100);
  form.dblclick_at(100, 100);
  form.mouse_move_at(100, 100, 0);
  EXPECT_EQ(form.clicks, (std::vector<std::string>{"cell(0)", "cell(0)"}));
  EXPECT_EQ(moves, 1);
}

// Tab and Backtab move the keyboard around the text boxes in reach, in design order; boxes outside
// the client area, disabled or under a button are skipped. Other keys go to the form.
TEST(KeyboardTest, TabMovesBetweenTheTextBoxesInReachAndOtherKeysGoToTheForm) {
  ScriptedPlatform platform;
  App app(platform);
  struct KeyForm : Form {
    using Form::Form;
    std::vector<std::string> keys;
    bool on_key(std::string_view key) override {
      keys.emplace_back(key);
      return key != "Tab";
    }
    void design() override {
      width = 3000;
      height = 3000;
      Element& button = add(Kind::Button, "button");
      button.left = 0, button.top = 2000, button.width = 1000, button.height = 1000;
      const int places[][2] = {{0, 0}, {0, 2500}, {0, 4000}, {0, 500}, {0, 1000}};
      for (int i = 0; i < 5; ++i) {
        Element& box = add(Kind::TextBox, "box", i);
        box.left = places[i][0], box.top = places[i][1], box.width = 900, box.height = 300;
      }
      at("box", 4).enabled = false;
    }
  } form(app, "K");
  app.load(form);
  app.focus(form);
  std::vector<int> visited;
  auto focused = [&] { return form.keyboard_focus() ? form.keyboard_focus()->index : -1; };
  for (const char* key : {"Tab", "Tab", "Tab", "Backtab", "Backtab"}) {
    EXPECT_TRUE(app.key(key));
    visited.push_back(focused());
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 3, 0, 3, 0}));
  form.at("box", 0).move(0, 5000);  // put away: it holds the keyboard no longer
  EXPECT_EQ(focused(), -1);
  EXPECT_TRUE(app.key("Enter"));
  form.at("box", 3).visible = false;
  EXPECT_FALSE(app.key("Tab"));  // no box in reach: the form has it
  EXPECT_EQ(form.keys, (std::vector<std::string>{"Enter", "Tab"}));
}

// A window's OK from the keyboard: it has the focus as the window opens, Tab reaches it after the
// text boxes, and Enter and Escape click it unless the window takes them.
TEST(KeyboardTest, TheDefaultButtonHasTheFocusAndEnterAndEscapeClickIt) {
  ScriptedPlatform platform;
  App app(platform);
  struct OkForm : Form {
    using Form::Form;
    int clicks = 0;
    bool on_key(std::string_view key) override { return key == "Escape" && taken; }
    bool taken = false;
    void design() override {
      width = 3000;
      height = 3000;
      Element& box = add(Kind::TextBox, "box");
      box.width = 900, box.height = 300;
      Element& ok = label("ok", 0, 1000, 600, 300);
      ok.on_click = [this](int) { ++clicks; };
      set_default_button(ok);
    }
  } form(app, "O");
  app.focus(form);
  Element& ok = form.at("ok");
  EXPECT_EQ(form.accessible_focus(), &ok);
  EXPECT_TRUE(app.key("Tab"));
  EXPECT_EQ(form.keyboard_focus(), &form.at("box"));
  EXPECT_EQ(form.accessible_focus(), nullptr);
  EXPECT_TRUE(app.key("Tab"));
  EXPECT_EQ(form.keyboard_focus(), nullptr);
  EXPECT_EQ(form.accessible_focus(), &ok);
  EXPECT_TRUE(app.key("Enter"));
  EXPECT_TRUE(app.key("Escape"));
  EXPECT_FALSE(app.key("A"));
  EXPECT_EQ(form.clicks, 2);
  form.taken = true;
  EXPECT_TRUE(app.key("Escape"));
  ok.enabled = false;
  EXPECT_FALSE(app.key("Enter"));
  EXPECT_EQ(form.clicks, 2);
}

TEST_F(ModelTest, ReloadingRestoresDesignProperties) {
  Element& cell = form.at("cell", 1);
  cell.caption = "changed";
  cell.move(5, 7);
  EXPECT_EQ(cell.left, 5);
  app.unload(form);
  EXPECT_FALSE(form.loaded());
  EXPECT_EQ(form.find("cell", 1), nullptr);
  app.load(form);
  EXPECT_EQ(form.at("cell", 1).caption, "");
  EXPECT_EQ(form.at("cell", 1).left, 300);
  EXPECT_EQ(form.loads, 2);
  EXPECT_EQ(form.unloads, 1);
}

TEST_F(ModelTest, FocusActivatesOnceAndEventsRunOneAtATime) {
  app.focus(form);
  app.focus(form);
  app.activated(form);
  EXPECT_EQ(form.activations, 1);
  std::vector<int> order;
  app.dispatch([&] {
    app.dispatch([&] { order.push_back(2); });  // arrives while the first runs: waits
    order.push_back(1);
  });
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// The news belongs to the event that told it: the next event starts with none, and a screen that
// synced during an event gets only the sentences told after it.
TEST_F(ModelTest, NewsIsTheLastEventsAndEachSentenceIsCountedOnce) {
  app.dispatch([&] {
    form.tell("Un.");
    form.tell("");
    form.tell("Deux.");
    form.tell("Un.");  // told twice in one event (a reason that is also the coach's line): said once
  });
  EXPECT_EQ(form.news(), "Un. Deux.");
  EXPECT_EQ(form.news_count(), 2u);
  unsigned synced = 0;
  app.dispatch([&] {
    form.tell("Trois.");
    synced = form.news_count();  // a message box shows: the screen delivers what was told so far
    form.tell("Quatre.");
  });
  EXPECT_EQ(form.news(), "Trois. Quatre.");
  EXPECT_EQ(form.news(synced), "Quatre.");
  EXPECT_EQ(form.news(form.news_count()), "");
  form.click("target");
  EXPECT_EQ(form.news(), "");
  EXPECT_EQ(form.news_count(), 4u);
}

// A handler that throws is reported to the player and the program goes on: the events after it
// run, and so do the writes after the event.
TEST_F(ModelTest, AnExceptionInAHandlerIsReportedAndTheProgramGoesOn) {
  std::vector<std::string> order;
  app.after_event = [&] { order.push_back("after"); };
  ::testing::internal::CaptureStderr();
  app.dispatch([&] {
    app.dispatch([&] { order.push_back("next"); });
    form.at("no such element");
  });
  app.dispatch([&] { throw 42; });
  // The exception's own text, read while the exception is still alive.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "zok: Test: no element no such element(-1)\nzok: ?\n");
  EXPECT_EQ(order, (std::vector<std::string>{"next", "after", "after"}));
  ASSERT_EQ(platform.shown.size(), 2u);
  EXPECT_EQ(platform.shown[0].text, "Une erreur inattendue s'est produite. Le jeu continue et ses données sont gardées.");
  EXPECT_EQ(platform.shown[0].title, "Zok");
  form.click("cell", 1);
  EXPECT_EQ(form.clicks, (std::vector<std::string>{"cell(1)"}));
}

// The screen hears of the end only once the handler that ended the program and the writes after it
// are over, so that nothing they ask or save is cut short.
TEST_F(ModelTest, TheScreenIsToldOfTheEndAfterTheWrites) {
  struct Ecran : Screen {
    std::vector<std::string>* order;
    void shown(Form&) override {}
    void unloaded(Form&) override {}
    void focused(Form&) override {}
    void changed() override {}
    void quit() override { order->push_back("screen quit"); }
  };
  std::vector<std::string> order;
  Ecran ecran;
  ecran.order = &order;
  app.set_screen(&ecran);
  app.after_event = [&] { order.push_back(app.ended() ? "last write" : "write"); };
  app.dispatch([&] {
    app.quit();
    order.push_back("handler");
  });
  app.quit();
  EXPECT_EQ(order, (std::vector<std::string>{"handler", "last write", "screen quit", "last write"}));
  app.set_screen(nullptr);
}

// A handler posted from another thread wakes the screen there and runs only when the windows'
// thread runs what was posted: in order, each as an event with its writes, and never after the end.
TEST_F(ModelTest, HandlersPostedFromAnotherThreadRunAsEventsOnTheWindowsThread) {
  struct Ecran : Screen {
    int wakes = 0;
    void shown(Form&) override {}
    void unloaded(Form&) override {}
    void focused(Form&) override {}
    void changed() override {}
    void quit() override {}
    void wake() override { ++wakes; }
  };
  Ecran ecran;
  app.set_screen(&ecran);
  std::vector<std::string> order;
  app.after_event = [&] { order.push_back("write"); };
  std::thread([&] {
    app.post([&] { order.push_back("first"); });
    app.post([&] { order.push_back("second"); });
  }).join();
  EXPECT_EQ(ecran.wakes, 2);
  EXPECT_EQ(order, std::vector<std::string>{});
  EXPECT_EQ(app.run_posted(), 2);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "write", "second", "write"}));
  EXPECT_EQ(app.run_posted(), 0);
  app.post([&] { order.push_back("late"); });
  app.quit();
  EXPECT_EQ(app.run_posted(), 0);
  app.set_screen(nullptr);
}

// A handler may unload its own window (a closing button): its elements stay alive until the
// handler has returned.
TEST_F(ModelTest, HandlerMayUnloadItsOwnWindow) {
  form.at("cell", 0).on_click = [this](int) {
    app.unload(form);
    form.clicks.push_back("after unload");
  };
  form.click("cell", 0);
  EXPECT_FALSE(form.loaded());
  EXPECT_EQ(form.clicks, (std::vector<std::string>{"after unload"}));
}

TEST(MenuTest, ItemsRunOnlyWhenTheyAndTheirMenusAreEnabled) {
  ScriptedPlatform platform;
  App app(platform);
  struct MenuForm : Form {
    using Form::Form;
    int runs = 0;
    void design() override {
      MenuItem& partie = menu_bar().add("M_Partie", "&Partie");
      MenuItem& sub = partie.add("M_Nbj", "Nombre de &joueur(s)");
      sub.add("M_Un", "&Un", "F1").on_click = [this] { ++runs; };
    }
  } form(app, "M");
  app.load(form);
  EXPECT_TRUE(form.press_shortcut("F1"));
  form.menu("M_Nbj").enabled = false;
  form.press_shortcut("F1");
  form.choose("M_Un");
  EXPECT_EQ(form.runs, 1);
  EXPECT_FALSE(form.press_shortcut("F9"));
}

}  // namespace
}  // namespace zok

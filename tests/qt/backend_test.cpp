// SPDX-License-Identifier: GPL-3.0-or-later
// The backend on Qt's offscreen platform: what a small form of each kind of element looks like on
// screen, and user input delivered as real Qt events reaching the model.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "qt/application.h"
#include "qt/backend.h"
#include "qt/canvas.h"
#include "qt/convert.h"
#include "qt/qt_platform.h"

using namespace Qt::Literals::StringLiterals;

namespace zok::testing {
namespace {

// Runs a small form through the Qt backend and checks both directions: what the model holds must
// show as pixels, widgets and menus, and Qt events must come back as changes to the model. The
// form lays out one or more elements of each kind at fixed places in twips, 15 to a pixel, and its
// handlers append text to a shared log. The fixture builds platform, program, form and backend for
// each test and gives the form the focus. Tests then change the model inside a dispatch, after
// which the screen is in step, or send events to a widget, and compare pixels or the exact log.
class TestForm : public Form {
 public:
  explicit TestForm(App& application) : Form(application, "Essai") {}
  // Entries are kept in the order of the events and compared whole, so a handler added to the
  // layout that fires during a test breaks that test's expected list.
  std::vector<std::string> log;
  int activations = 0;
  // Read in design() alone, so setting it on a loaded form changes nothing until the form is
  // unloaded and loaded again.
  bool opens_maximized = false;

 protected:
  void on_activate() override { ++activations; }
  bool on_key(std::string_view key) override {
    log.push_back("key " + std::string(key));
    return true;
  }

  // Runs again at each load, which puts every property set here back to its first value. The
  // tests' sample points are computed from these places, so moving an element means checking the
  // coordinates used below.
  void design() override {
    caption = "Essai é";
    left = 1500;
    top = 1200;
    width = 6000;
    height = 4500;
    maximized = opens_maximized;

    Element& bouton = add(Kind::Button, "bouton");
    place(bouton, 3300, 300, 1500, 450);
    bouton.caption = "&Ok";
    logged(bouton);

    Element& texte = add(Kind::TextBox, "texte");
    place(texte, 300, 3000, 1800, 315);
    texte.bordered = true;
    // Logs the caption as it stands when the handler runs, so the entry shows that the model
    // already held the new text.
    texte.on_change = [this, &texte](int) { log.push_back("change " + texte.caption); };
    texte.on_dblclick = [this](int) { log.push_back("dblclick texte"); };

    Element& vitesse = add(Kind::ScrollBar, "vitesse");
    place(vitesse, 3300, 3000, 1500, 255);
    vitesse.minimum = 1;
    vitesse.maximum = 10;
    vitesse.value = 3;

    Element& minuterie = add(Kind::Timer, "minuterie");
    // Starts stopped, so that no tick slips into the logs that other tests compare whole.
    minuterie.enabled = false;
    minuterie.interval = 10;
    minuterie.on_tick = [this](int) { log.push_back("tick"); };

    // Takes the same rectangle as the shape "carre" added further down. Being transparent, it lets
    // the shape's blue show through while still taking the clicks.
    Element& cible = label("cible", 1500, 300, 900, 600);
    cible.transparent = true;
    logged(cible);
    // Lies wholly under the button, which spans 3300 to 4800 by 300 to 750 twips; its green must
    // not appear, nor its name in the log.
    logged(label("dessous", 3450, 350, 300, 300)).back = rgb(0, 255, 0);

    Element& rouge = label("rouge", 300, 300, 900, 600);
    rouge.back = rgb(255, 0, 0);
    rouge.bordered = true;
    rouge.caption = "Carré";
    // logged() returns the element it was given, so the move handler is added to the same label.
    // The number is the set of buttons held, as a sum of Qt's flags.
    logged(rouge).on_mouse_move = [this](int, int buttons) { log.push_back("move rouge " + std::to_string(buttons)); };

    Element& gris = label("gris", 300, 1050, 900, 300);
    gris.enabled = false;
    logged(gris);

    Element& photo = add(Kind::Image, "photo");
    // The place is 10 by 10 pixels, smaller than the picture that a test loads into it.
    place(photo, 4800, 3600, 150, 150);

    Element& carre = add(Kind::Shape, "carre");
    place(carre, 1500, 300, 900, 600);
    carre.filled = true;
    carre.back = rgb(0, 0, 255);
    carre.border_width = 2;

    Element& trait = add(Kind::Line, "trait");
    trait.x1 = 300;
    trait.y1 = 1500;
    trait.x2 = 3000;
    trait.y2 = 1500;
    trait.border_width = 2;
    trait.border_color = rgb(255, 0, 255);

    Element& dessin = add(Kind::PictureBox, "dessin");
    place(dessin, 3300, 1200, 1500, 1500);
    dessin.back = rgb(0, 0, 0);
    dessin.pen = rgb(255, 255, 0);
    // Coordinates count from the box's own corner: y 750 here is 1200 + 750 = 1950 on the form.
    dessin.draw_line(0, 750, 1500, 750);
    logged(dessin);

    MenuItem& fichier = menu_bar().add("M_Fichier", "&Fichier");
    MenuItem& un = fichier.add("M_Un", "&Un", "F1");
    un.checked = true;
    // The handler flips the mark in the model itself; the action on screen has to follow it.
    un.on_click = [this, &un] {
      un.checked = !un.checked;
      log.push_back("menu Un");
    };
    MenuItem& sous = fichier.add("M_Sous", "&Sous-menu");
    sous.add("M_Deux", "&Deux", "F2").on_click = [this] { log.push_back("menu Deux"); };
    fichier.add("M_Sep", "-");
    fichier.add("M_Effacer", "&Effacer tout", "Alt+Backspace").on_click = [this] { log.push_back("menu Effacer"); };
  }

 private:
  static void place(Element& e, int l, int t, int w, int h) {
    e.left = l;
    e.top = t;
    e.width = w;
    e.height = h;
  }
  // Gives an element handlers that log its name. They hold the element by reference, so it must
  // live as long as its handlers can be called.
  Element& logged(Element& e) {
    e.on_click = [this, &e](int) { log.push_back("click " + e.name); };
    e.on_dblclick = [this, &e](int) { log.push_back("dblclick " + e.name); };
    return e;
  }
};

// Turns twips into pixels by whole division, which drops the remainder: 500 twips give pixel 33.
QPoint pixel(int x, int y) { return QPoint(x / 15, y / 15); }

class BackendTest : public ::testing::Test {
 protected:
  // The focus is given in the body, when all the members below exist, so the backend is already
  // there to see the form load.
  BackendTest() { app.focus(form); }

  QWidget* canvas() { return backend.client_area(form); }
  QWidget* window() { return backend.window(form); }
  // Paints the whole form anew at each call; a test with many samples of one state takes a single
  // picture instead.
  QColor colour_at(int x, int y) { return backend.picture(form).pixelColor(pixel(x, y)); }
  template <class W>
  W* widget() { return canvas()->findChild<W*>(); }
  QAction* action(const QString& text) {
    // The search goes down through sub-menus too. The text must match in full, with its "&", and
    // the first match wins.
    for (QAction* a : window()->findChildren<QAction*>())
      if (a->text() == text) return a;
    return nullptr;
  }
  void click(int x, int y) { QTest::mouseClick(canvas(), Qt::LeftButton, {}, pixel(x, y)); }
  // Needed before tests of shortcuts and the keyboard focus, since Qt matches window shortcuts and
  // grants focus only in the active window.
  void activate() {
    window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
  }

  // The order of these members matters: each is built from the ones above it, and destruction runs
  // the other way, so the backend goes before the form, program and platform it works with.
  qt::QtPlatform platform;
  App app{platform};
  TestForm form{app};
  qt::Backend backend{app, &platform};
};

TEST_F(BackendTest, PaintsEveryDrawnElementInStackingOrder) {
  struct Case {
    const char* what;
    int x, y;
    QColor expected;
  };
  // The points are picked for what they tell apart. The outline is sampled at x 1515, pixel 101,
  // the second column of a shape that starts at pixel 100, so an outline one pixel wide would
  // fail.
  const Case cases[] = {
      {"form background", 5500, 4200, QColor(192, 192, 192)},
      {"label background", 600, 750, QColor(255, 0, 0)},
      {"label border", 300, 600, QColor(0, 0, 0)},
      {"filled shape seen through a transparent label", 1950, 600, QColor(0, 0, 255)},
      {"shape outline, two pixels wide", 1515, 600, QColor(0, 0, 0)},
      {"line", 1500, 1500, QColor(255, 0, 255)},
      {"picture box background", 3450, 1350, QColor(0, 0, 0)},
      {"segment in the picture box's own twips", 4000, 1200 + 750, QColor(255, 255, 0)},
  };
  QImage picture = backend.picture(form);
  for (const Case& c : cases) EXPECT_EQ(picture.pixelColor(pixel(c.x, c.y)), c.expected) << c.what;
  // The button's own colour is left open; it just must not be the green of the label beneath.
  EXPECT_NE(colour_at(3600, 500), QColor(0, 255, 0)) << "a label under a button is hidden by it";
}

// What lies wholly beneath a visible picture box is left undrawn; a label that sticks out of one,
// or lies beneath a hidden one, is drawn as before.
TEST_F(BackendTest, OnlyAVisiblePictureBoxCoveringALabelWholeSparesItsDrawing) {
  struct Case {
    const char* what;
    int left, top;
    bool box_visible;
    int x, y;
    QColor expected;
  };
  const QColor red(255, 0, 0), black(0, 0, 0);
  // The box spans 3300 to 4800 across. A label 900 wide at 3000 therefore shows its first 300
  // twips, sampled at 3150, and is hidden from there on, sampled at 3600. The height 1800 keeps
  // clear of the yellow line at 1950.
  const Case cases[] = {
      {"the part that sticks out", 3000, 1500, true, 3150, 1800, red},
      {"the part beneath the box", 3000, 1500, true, 3600, 1800, black},
      {"wholly beneath the box", 3450, 1500, true, 3900, 1800, black},
      {"wholly beneath a hidden box", 3450, 1500, false, 3900, 1800, red},
  };
  for (const Case& c : cases) {
    // Every case sets both the place and the visibility, so none depends on the case before it.
    app.dispatch([&] {
      form.at("rouge").move(c.left, c.top);
      form.at("dessin").visible = c.box_visible;
    });
    EXPECT_EQ(colour_at(c.x, c.y), c.expected) << c.what;
  }
}

TEST_F(BackendTest, ImageShowsItsPictureAtItsNaturalSize) {
  QTemporaryDir dir;
  QImage picture(20, 10, QImage::Format_RGB32);
  picture.fill(QColor(0, 128, 0));
  QString path = dir.filePath(u"photo.png"_s);
  ASSERT_TRUE(picture.save(path));
  app.dispatch([&] { form.at("photo").picture = qt::to_utf8(path); });
  EXPECT_EQ(colour_at(4800, 3600), QColor(0, 128, 0));
  // The picture is 20 by 10 pixels, so (19, 9) is its last pixel and column 20 is form background
  // again. The element is 10 pixels wide, which shows that the picture is neither shrunk nor cut
  // to it.
  EXPECT_EQ(colour_at(4800 + 19 * 15, 3600 + 9 * 15), QColor(0, 128, 0));
  EXPECT_EQ(colour_at(4800 + 20 * 15, 3600), QColor(192, 192, 192));
}

TEST_F(BackendTest, OnlyThePlacesOfChangedElementsArePaintedAgain) {
  auto* area = static_cast<qt::Canvas*>(canvas());
  // An empty dispatch brings the screen up to date, so that what is recorded afterwards comes from
  // this test.
  app.dispatch([] {});
  EXPECT_TRUE(area->changes().isEmpty()) << "the screen is in step after every event";
  Element& rouge = form.at("rouge");
  // These changes are made outside a dispatch on purpose: a dispatch would end by bringing the
  // screen into step and leave nothing pending to look at.
  rouge.back = rgb(0, 0, 255);
  rouge.move(300, 2100);
  form.at("dessin").draw_line(0, 0, 1500, 1500);
  // Asking for the changes also uses them up, so the region is kept in a variable and the second
  // call at the end finds nothing.
  QRegion changed = area->changes();
  EXPECT_TRUE(changed.contains(pixel(600, 600))) << "where the label was";
  EXPECT_TRUE(changed.contains(pixel(600, 2400))) << "where it is now";
  EXPECT_TRUE(changed.contains(pixel(3400, 1300))) << "the picture box";
  EXPECT_FALSE(changed.contains(pixel(1950, 600))) << "an element that did not change";
  EXPECT_TRUE(area->changes().isEmpty());
}

TEST_F(BackendTest, LabelTextIsDrawnInItsColourAndGreyedWhenDisabled) {
  // Looks for one pixel of exactly the given colour, as the edges of letters may be blended with
  // the background.
  auto has_colour = [](const QImage& image, QRect area, QColor colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (image.pixelColor(x, y) == colour) return true;
    return false;
  };
  Element& gris = form.at("gris");
  // Both corners belong to the QRect. The label covers pixels 20 to 79 across, and 315 and 1170
  // twips give 21 and 78, so the outermost pixel on every side is left out.
  QRect area(pixel(gris.left + 15, gris.top + 15), pixel(gris.left + gris.width - 30, gris.top + gris.height - 30));
  app.dispatch([&] { gris.caption = "Mmm"; });
  EXPECT_TRUE(has_colour(backend.picture(form), area, QColor(128, 128, 128)));
  app.dispatch([&] { gris.enabled = true; });
  QImage enabled = backend.picture(form);
  EXPECT_TRUE(has_colour(enabled, area, QColor(0, 0, 0)));
  EXPECT_FALSE(has_colour(enabled, area, QColor(128, 128, 128)));
}

TEST_F(BackendTest, WindowHasTheFormsCaptionPositionAndClientSize) {
  EXPECT_EQ(window()->windowTitle(), u"Essai é"_s);
  EXPECT_EQ(window()->pos(), QPoint(100, 80));
  EXPECT_EQ(canvas()->size(), QSize(400, 300));
  EXPECT_GT(canvas()->y(), 0) << "the twips origin lies below the menu bar";
  const QList<QSize> icon_sizes = window()->windowIcon().availableSizes();
  for (int size : {16, 32, 48, 64, 128, 256}) EXPECT_TRUE(icon_sizes.contains(QSize(size, size))) << size;
  // 7500 / 15 = 500 pixels across; the height stays at 300, as the form's size is that of the
  // client area without the menu bar.
  app.dispatch([&] { form.width = 7500; });
  EXPECT_EQ(canvas()->size(), QSize(500, 300));

  // The opposite direction: moving the window writes the place back into the model in twips, 200 *
  // 15 = 3000 and 150 * 15 = 2250.
  window()->move(200, 150);
  EXPECT_EQ(form.left, 3000);
  EXPECT_EQ(form.top, 2250);
}

TEST_F(BackendTest, MaximizedFormTakesTheScreensArea) {
  // The fixture has already loaded the form, so it must be unloaded for design() to read the flag.
  app.unload(form);
  form.opens_maximized = true;
  app.focus(form);
  QRect screen = window()->screen()->availableGeometry();
  EXPECT_EQ(window()->size(), screen.size());
  // The width alone is compared, since the menu bar takes part of the height.
  EXPECT_EQ(canvas()->width(), screen.width());
}

TEST_F(BackendTest, MouseClicksReachTheElementUnderThePointer) {
  click(600, 600);
  click(1950, 600);   // a transparent label over a shape
  click(600, 1200);   // a disabled label swallows the click
  click(3600, 500);   // the button covers the label under it
  // The button is now clicked through its own widget, after the click at its place on the canvas;
  // both must give the same entry.
  QTest::mouseClick(widget<QPushButton>(), Qt::LeftButton);
  QTest::mousePress(canvas(), Qt::LeftButton, {}, pixel(600, 600));
  QTest::mouseRelease(canvas(), Qt::LeftButton, {}, pixel(1950, 600));  // released elsewhere: no click
  // The disabled label and the drag have handlers that would log, so their absence from this list
  // is what shows that they gave no click.
  EXPECT_EQ(form.log, (std::vector<std::string>{"click rouge", "click cible", "click bouton", "click bouton"}));
}

TEST_F(BackendTest, DoubleClickFollowsOneClickAndGivesNoSecondClick) {
  // Through the window, as the window system delivers it: press, release, double-click, release.
  auto double_click = [this](QWidget* w, QPoint p) {
    // Sent to the window rather than the widget, hence the mapping of the point to window
    // coordinates.
    QTest::mouseDClick(window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(window(), p));
  };
  double_click(canvas(), pixel(600, 600));
  double_click(widget<QLineEdit>(), QPoint(5, 5));
  // Pointer moves are logged by the red label as well and are not what is tested here.
  std::erase_if(form.log, [](const std::string& entry) { return entry.starts_with("move"); });
  // The text box has a handler for the double-click but none for the click, so its first press
  // leaves no entry.
  EXPECT_EQ(form.log, (std::vector<std::string>{"click rouge", "dblclick rouge", "dblclick texte"}));
}

// A quick second press whose first press was not on this element (another window closed under the
// pointer, or another element) is reported by Qt as a double-click; it must act as a plain click.
TEST_F(BackendTest, DoubleClickWithoutAFirstClickThereIsAPlainClick) {
  // Built by hand, because QTest::mouseDClick would send a first press and release too, and the
  // case needs the double-click to arrive alone.
  QMouseEvent press(QEvent::MouseButtonDblClick, pixel(600, 600), canvas()->mapToGlobal(pixel(600, 600)),
                    Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(canvas(), &press);
  QTest::mouseRelease(canvas(), Qt::LeftButton, {}, pixel(600, 600));
  std::erase_if(form.log, [](const std::string& entry) { return entry.starts_with("move"); });
  EXPECT_EQ(form.log, (std::vector<std::string>{"click rouge"}));
}

TEST_F(BackendTest, PointerMovesCarryTheButtonState) {
  // In a move event no button is the cause, so that argument is NoButton and the buttons held go
  // in the next one.
  auto move = [this](int x, int y, Qt::MouseButtons buttons) {
    QMouseEvent event(QEvent::MouseMove, QPointF(pixel(x, y)), canvas()->mapToGlobal(QPointF(pixel(x, y))),
                      Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(canvas(), &event);
  };
  move(600, 600, Qt::LeftButton | Qt::MiddleButton);
  move(700, 700, Qt::NoButton);
  move(3000, 4000, Qt::NoButton);  // over nothing that listens
  // 5 is Qt's left button, 1, plus its middle button, 4.
  EXPECT_EQ(form.log, (std::vector<std::string>{"move rouge 5", "move rouge 0"}));
}

TEST_F(BackendTest, MenuFollowsTheTreeAndItsShortcutsRunOnlyReachableItems) {
  // Shortcuts are matched for the active window.
  activate();
  QAction* un = action(u"&Un"_s);
  ASSERT_NE(un, nullptr);
  EXPECT_TRUE(un->isChecked());
  EXPECT_EQ(un->shortcut(), QKeySequence(Qt::Key_F1));

  QTest::keyClick(window(), Qt::Key_F1);
  // The same QAction is asked again after the change, so bringing the menu up to date must keep
  // the action object alive.
  EXPECT_FALSE(un->isChecked()) << "the check mark follows the model";
  QTest::keyClick(window(), Qt::Key_F2);
  QTest::keyClick(window(), Qt::Key_Backspace, Qt::AltModifier);
  // Disables the parent and leaves "M_Deux" itself enabled: an item is reachable only if the menus
  // above it are enabled as well.
  app.dispatch([&] { form.menu("M_Sous").enabled = false; });
  EXPECT_FALSE(action(u"&Sous-menu"_s)->isEnabled());
  QTest::keyClick(window(), Qt::Key_F2);  // its sub-menu is disabled: nothing happens
  action(u"&Deux"_s)->trigger();        // nor when chosen some other way
  EXPECT_EQ(form.log, (std::vector<std::string>{"menu Un", "menu Deux", "menu Effacer"}));
}

// Keys that no text box takes reach the model by name; while a text box holds the keyboard they are
// its own, Tab moves the keyboard into a box, a box moved out of reach gives it back, and the menu
// shortcuts stay shortcuts.
TEST_F(BackendTest, KeysReachTheModelUnlessATextBoxHoldsThem) {
  activate();
  QTest::keyClick(window(), Qt::Key_3);
  QTest::keyClick(window(), Qt::Key_2, Qt::KeypadModifier);
  QTest::keyClick(window(), Qt::Key_G, Qt::ShiftModifier);
  QTest::keyClick(window(), Qt::Key_Return);
  QTest::keyClick(window(), Qt::Key_Space);
  QTest::keyClick(window(), Qt::Key_Left);
  QTest::keyClick(window(), Qt::Key_Eacute);  // the top row of a French keyboard, without Shift
  QTest::keyClick(window(), Qt::Key_F1);
  QTest::keyClick(window(), Qt::Key_G, Qt::ControlModifier);  // not a key of the model
  QTest::keyClick(window(), Qt::Key_Tab);
  QLineEdit* box = widget<QLineEdit>();
  EXPECT_TRUE(box->hasFocus());
  EXPECT_EQ(form.keyboard_focus(), &form.at("texte"));
  // From here the box takes the keys: the 4 shows up as a change of its text, and Return leaves no
  // entry.
  QTest::keyClick(box, Qt::Key_4);
  QTest::keyClick(box, Qt::Key_Return);
  // 9000 twips is beyond the form's height of 4500, so the box can no longer be seen and must give
  // up the keyboard.
  app.dispatch([&] { form.at("texte").move(300, 9000); });
  EXPECT_FALSE(box->hasFocus());
  QTest::keyClick(window(), Qt::Key_5);
  EXPECT_EQ(form.log, (std::vector<std::string>{"key 3", "key 2", "key G", "key Enter", "key Space", "key Left",
                                                "key 2", "menu Un", "change 4", "key 5"}));
}

TEST_F(BackendTest, TextBoxEditsReachTheModelAsUtf8) {
  QLineEdit* box = widget<QLineEdit>();
  box->setFocus();
  QTest::keyClicks(box, "Zo");
  // The text is passed beside the key code, so the box receives "é" itself, which the model must
  // then hold as UTF-8.
  QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Eacute, u"é"_s, Qt::NoModifier);
  EXPECT_EQ(form.at("texte").caption, "Zoé");
  EXPECT_EQ(form.log.back(), "change Zoé");
  // A character the data file cannot hold reaches the model as typed: the window logic refuses it.
  QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, u"ő"_s, Qt::NoModifier);
  EXPECT_EQ(form.at("texte").caption, "Zoéő");

  // A change made by the program shows in the box and is not taken for a user edit.
  form.log.clear();
  // The log must end with a single entry. If the box's update were read back as typing, a second
  // one would follow.
  app.dispatch([&] { form.at("texte").set_text("Œuf"); });
  EXPECT_EQ(box->text(), u"Œuf"_s);
  EXPECT_EQ(form.log, (std::vector<std::string>{"change Œuf"}));
}

TEST_F(BackendTest, ScrollBarShowsAndTakesTheElementsValue) {
  QScrollBar* bar = widget<QScrollBar>();
  EXPECT_EQ(bar->minimum(), 1);
  EXPECT_EQ(bar->maximum(), 10);
  EXPECT_EQ(bar->value(), 3);
  // Steps the bar as a user's arrow click would, from 3 to 4.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(form.at("vitesse").value, 4);
}

TEST_F(BackendTest, TimerTicksWhileItsElementIsEnabled) {
  app.dispatch([&] { form.at("minuterie").enabled = true; });
  QTest::qWait(60);
  // Nothing else has written to the log, so its length is the number of ticks. The bound of two is
  // loose because timers may fire late on a busy machine.
  auto ticks = form.log.size();
  EXPECT_GE(ticks, 2u);
  app.dispatch([&] { form.at("minuterie").enabled = false; });
  // Longer than the interval, so a timer still running would add an entry.
  QTest::qWait(40);
  EXPECT_EQ(form.log.size(), ticks);
}

TEST_F(BackendTest, ActivationAndTheCloseBoxGoToTheModel) {
  TestForm other(app);
  app.focus(other);
  EXPECT_EQ(app.active(), &other);
  activate();
  EXPECT_EQ(app.active(), &form);
  // One activation comes from the fixture's focus and one from the window becoming active after
  // the other form had taken over.
  EXPECT_EQ(form.activations, 2);

  window()->close();  // the form's default answer to its close box is to unload
  EXPECT_FALSE(form.loaded());
  // Lets the event loop run before the window is looked at; the model is already unloaded at this
  // point.
  QTest::qWait(1);
  EXPECT_FALSE(window()->isVisible());
  EXPECT_TRUE(backend.window(other)->isVisible());
}

TEST_F(BackendTest, ReloadingAFormRebuildsItsWidgetsAndMenus) {
  // Unloading and showing happen within one dispatch, so the backend must notice that the form was
  // rebuilt although it is loaded both before and after.
  app.dispatch([&] {
    form.at("bouton").caption = "Changé";
    form.menu("M_Un").checked = false;
    app.unload(form);
    app.show(form);
  });
  EXPECT_EQ(widget<QPushButton>()->text(), u"&Ok"_s);
  EXPECT_TRUE(action(u"&Un"_s)->isChecked());
  EXPECT_TRUE(window()->isVisible());
  // Shows that the handlers set by the second design() are the ones connected.
  click(600, 600);
  EXPECT_EQ(form.log, (std::vector<std::string>{"click rouge"}));
}

TEST_F(BackendTest, ModalBoxesShowTheCurrentStateAndAnswerInFrench) {
  QString title, text, yes, no, button_caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Must be queued before the question is asked: ask() does not return until the box is answered,
  // and the timer fires in the event loop that the box runs meanwhile.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    yes = box->button(QMessageBox::Yes)->text();
    no = box->button(QMessageBox::No)->text();
    // Read while the dispatch is still running, so the new caption can be on screen only if ask()
    // itself brings the screen up to date.
    button_caption = widget<QPushButton>()->text();
    box->button(QMessageBox::No)->click();
  });
  // Starts as true, so that the false expected below can come only from the answer No.
  bool answer = true;
  app.dispatch([&] {
    form.at("bouton").caption = "Attendez";
    answer = platform.ask("Voulez-vous\r\n<b>barrer</b> ?", "Zok");
  });
  EXPECT_FALSE(answer);
  EXPECT_EQ(title, u"Zok"_s);
  // The line break "\r\n" becomes "\n", and the tags stay in the text as they were written.
  EXPECT_EQ(text, u"Voulez-vous\n<b>barrer</b> ?"_s);
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_EQ(yes, u"Oui"_s);
  EXPECT_EQ(no, u"Non"_s);
  EXPECT_EQ(button_caption, u"Attendez"_s) << "the screen is brought up to date before the box opens";

  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  platform.message("Entrée refusée", "Message d'erreur");
  EXPECT_EQ(title, u"Message d'erreur"_s);
  EXPECT_EQ(text, u"Entrée refusée"_s);
}

// Return gives the answer the question proposes: Yes unless told otherwise, No for a question whose
// Yes erases data.
TEST_F(BackendTest, ReturnInAQuestionGivesTheProposedAnswer) {
  // Return is pressed with no button chosen first, so the result rests on the proposed answer
  // alone: true for Yes, false for No.
  for (Answer proposed : {Answer::Yes, Answer::No}) {
    QTimer::singleShot(0, [] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(platform.ask("Effacer ?", "Zok", {}, proposed), proposed == Answer::Yes);
  }
}

TEST_F(BackendTest, PrintsTheClientAreaOnOnePdfPage) {
  QTemporaryDir dir;
  QString pdf = dir.filePath(u"page.pdf"_s);
  // Sets where printing goes from now on; print() then takes the form alone.
  platform.print_to_pdf(pdf);
  ASSERT_EQ(platform.print(form), PrintResult::Printed);

  QProcess info;
  // This test needs the programs pdfinfo and pdftoppm to be installed; where one cannot be
  // started, the wait fails and so does the test.
  info.start(u"pdfinfo"_s, {pdf});
  ASSERT_TRUE(info.waitForFinished());
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(u"Pages:\\s+1\\n"_s)));

  QProcess render;
  // With -singlefile the page number is left out of the name, which gives page.png.
  render.start(u"pdftoppm"_s, {u"-r"_s, u"24"_s, u"-png"_s, u"-singlefile"_s, pdf, dir.filePath(u"page"_s)});
  ASSERT_TRUE(render.waitForFinished());
  QImage page(dir.filePath(u"page.png"_s));
  ASSERT_FALSE(page.isNull());
  int red = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      QColor c = page.pixelColor(x, y);
      // Takes near reds too, since rendering may blend colours. At natural size the label, 900 by
      // 600 twips, covers about 15 by 10 pixels at 24 dots per inch, well above the 20 asked for
      // even with its border and caption taken off.
      if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
    }
  EXPECT_GT(red, 20) << "the red label is on the page";

  // The folder "absent" does not exist, so the file cannot be written and print() must report it.
  platform.print_to_pdf(dir.filePath(u"absent/page.pdf"_s));
  EXPECT_EQ(platform.print(form), PrintResult::Failed);
}

TEST(DataFilePath, FollowsXdgDataHomeElseTheHomeFolder) {
  QTemporaryDir dir;
  // The environment belongs to the whole process, so both variables are kept here and put back at
  // the end for the tests that follow.
  QByteArray saved_xdg = qgetenv("XDG_DATA_HOME"), saved_home = qgetenv("HOME");
  qputenv("XDG_DATA_HOME", dir.filePath(u"donnees"_s).toUtf8());
  EXPECT_EQ(qt::data_file_path(), dir.filePath(u"donnees/zok/zok.ini"_s).toStdString());
  qunsetenv("XDG_DATA_HOME");
  qputenv("HOME", dir.path().toUtf8());
  EXPECT_EQ(qt::data_file_path(), dir.filePath(u".local/share/zok/zok.ini"_s).toStdString());
  // Asking for the path has also created the folder, parents included, as the temporary folder was
  // empty of it before.
  EXPECT_TRUE(QDir(dir.filePath(u".local/share/zok"_s)).exists());
  qputenv("HOME", saved_home);
  // An empty saved value stands for a variable that was not set, so it is removed again rather
  // than set to nothing.
  if (saved_xdg.isEmpty()) qunsetenv("XDG_DATA_HOME"); else qputenv("XDG_DATA_HOME", saved_xdg);
}

}  // namespace
}  // namespace zok::testing

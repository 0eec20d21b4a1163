// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on screen, as its layout builds it.

#include <QWidget>
#include <QWindow>
#include <utility>

#include "qt/backend.h"
#include "tests/unit/fixture.h"
#include "windows/feuille3/feuille3.h"
#include "windows/feuille4/feuille4.h"
#include "windows/feuille5/feuille5.h"
#include "windows/feuille7/feuille7.h"

namespace zok::testing {
namespace {

// Draws the main window through the Qt backend into an image and checks one pixel in each of
// several areas against a fixed colour. The test must fill picture before its first colour_at,
// which only reads that image.
class Feuille1ScreenTest : public ProgramTest {
 protected:
  // Takes form units, 15 to a pixel, and divides as integers: the point 1320, 1020 reads pixel 88,
  // 68. Outside the image pixelColor gives an invalid colour, which equals none of those expected.
  QColor colour_at(int x, int y) { return picture.pixelColor(x / 15, y / 15); }
  QImage picture;
};

TEST_F(Feuille1ScreenTest, ShowsTheSheetsColours) {
  Program& p = program();
  qt::Backend backend(p.app);
  Feuille1& f = main_window();
  picture = backend.picture(f);
  EXPECT_EQ(picture.size(), QSize(f.width / 15, f.height / 15));
  struct Case {
    const char* what;
    int x, y;
    QColor expected;
  };
  const Case cases[] = {
      {"cell of the descending column", 1080 + 240, 840 + 180, QColor(255, 224, 192)},
      {"cell of the ascending column", 1560 + 240, 840 + 180, QColor(255, 192, 192)},
      {"cell of the free column", 2040 + 240, 840 + 180, QColor(192, 192, 255)},
      {"column header", 1080 + 60, 60 + 60, QColor(255, 192, 128)},
      {"row label", 120 + 90, 840 + 30, QColor(255, 128, 128)},
      {"grand total", 1080 + 60, 5880 + 60, QColor(64, 64, 64)},
      {"sheet background", 30, 6780, QColor(255, 255, 255)},
  };
  for (const Case& c : cases) EXPECT_EQ(colour_at(c.x, c.y), c.expected) << c.what;
}

// The windows that the main window's menu opens are transient for it, so that a desktop keeps them
// above it and gives them no task bar entry of their own; each stands where its form puts it.
TEST_F(Feuille1ScreenTest, AuxiliaryWindowsBelongToTheMainWindowWhereTheirFormsPutThem) {
  Program& p = program();
  qt::Backend backend(p.app);
  Feuille1& f = main_window();
  QWindow* main = backend.window(f)->windowHandle();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->transientParent(), nullptr);
  const std::pair<const char*, Form*> commands[] = {
      {"M_Stat", &p.feuille4()}, {"M_Répartition", &p.feuille7()}, {"M_Score", &p.feuille3()}, {"M_Règle", &p.feuille5()}};
  for (auto [command, form] : commands) {
    f.choose(command);
    QWidget* w = backend.window(*form);
    ASSERT_NE(w, nullptr) << command;
    EXPECT_EQ(w->windowHandle()->transientParent(), main) << command;
    EXPECT_EQ(w->pos(), QPoint(form->left / 15, form->top / 15)) << command;
  }
}

}  // namespace
}  // namespace zok::testing

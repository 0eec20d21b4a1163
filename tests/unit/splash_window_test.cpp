// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "tests/unit/fixture.h"
#include "windows/feuille0/feuille0.h"

namespace zok {
namespace {

class SplashTest : public testing::ProgramTest {
 protected:
  // A screen the size of the design, so that the window shows it where it was drawn.
  void SetUp() override {
    ProgramTest::SetUp();
    platform.area = {0, 0, 10140, 7200};
  }
  Feuille0& splash() {
    Program& p = program();
    p.start();
    return p.feuille0();
  }
  // Ticks the frame timer until the demonstration stops or starts again; returns the frames it
  // drew, the first included.
  int run_to_end(Feuille0& f, double seconds_per_frame = 0) {
    int frames = 1;
    for (;;) {
      platform.clock += seconds_per_frame;
      int before = f.j;
      f.tick(*f.cadence);
      if (!f.loaded() || !f.cadence->enabled || f.j < before) return frames;
      ++frames;
    }
  }
  bool game_open() { return program().feuille1().loaded() && program().app.active() == &program().feuille1(); }
};

TEST_F(SplashTest, OpensMaximisedWithTheDemonstrationControls) {
  Feuille0& f = splash();
  ASSERT_TRUE(f.loaded());
  EXPECT_EQ(program().app.active(), &f);
  EXPECT_EQ(f.caption, "Zok (Présentation)");
  EXPECT_TRUE(f.maximized);
  EXPECT_EQ(f.rapidite->kind, Kind::ScrollBar);
  EXPECT_EQ(f.rapidite->minimum, 1);
  EXPECT_EQ(f.rapidite->maximum, 10);
  EXPECT_EQ(f.rapidite->value, 3);
  EXPECT_EQ(f.minuterie1->interval, 4000);
  EXPECT_TRUE(f.minuterie1->enabled);
  EXPECT_FALSE(f.cadence->enabled);
  EXPECT_EQ(f.image1->kind, Kind::PictureBox);
  EXPECT_EQ(f.image1->back, rgb(0, 0, 0));
  EXPECT_TRUE(f.image1->drawing.empty());
}

// Nested rings and frames are stacked the smaller on top, or the larger ones would cover them.
TEST_F(SplashTest, NestedRingsAndFramesShowTheSmallerOnTop) {
  Feuille0& f = splash();
  auto position = [&f](const Element* e) {
    const auto& all = f.elements();
    return std::find_if(all.begin(), all.end(), [e](const auto& p) { return p.get() == e; }) - all.begin();
  };
  struct Nest {
    const char* name;
    std::vector<int> top_first;
  } nests[] = {{"Forme1", {8, 7, 6, 5, 4}}, {"Forme1", {0, 1, 2, 3}}, {"E_Cache1", {4, 3, 2, 1, 0}}};
  for (const Nest& n : nests)
    for (std::size_t k = 0; k + 1 < n.top_first.size(); ++k) {
      Element &upper = f.at(n.name, n.top_first[k]), &lower = f.at(n.name, n.top_first[k + 1]);
      EXPECT_LT(position(&upper), position(&lower)) << n.name << n.top_first[k];
      EXPECT_TRUE(upper.left >= lower.left && upper.top >= lower.top &&
                  upper.left + upper.width <= lower.left + lower.width &&
                  upper.top + upper.height <= lower.top + lower.height)
          << n.name << n.top_first[k];
    }
}

// Image1, présentation and Rapidité take their own clicks; everything else, the title and the play
// panel included, lies under the transparent jouer.
TEST_F(SplashTest, ClicksReachJouerExceptOnTheDemonstrationControls) {
  Feuille0& f = splash();
  struct Case {
    int x, y;
    const char* receiver;
  } cases[] = {
      {10, 10, "jouer"},           {5000, 2800, "jouer"},        // the title
      {5000, 3630, "jouer"},       {200, 3500, "jouer"},         // the bar, a band
      {2900, 7000, "jouer"},       {3500, 4300, "jouer"},        // a frame, a ring
      {10150, 7210, "jouer"},      {8870, 6650, "jouer"},
      {5000, 6000, "Image1"},      {3420, 4740, "Image1"},       // over the play panel
      {8900, 6650, "présentation"}, {10000, 7100, "présentation"},
      {9500, 6900, "Rapidité"},
  };
  for (const Case& c : cases) {
    Element* e = f.hit(c.x, c.y);
    ASSERT_NE(e, nullptr) << c.x << "," << c.y;
    EXPECT_EQ(e->name, c.receiver) << c.x << "," << c.y;
  }
}

// On a larger screen the maximised window shows the design in its middle, and a click anywhere on
// the window, beyond the design too, opens the game.
TEST_F(SplashTest, ALargerScreenShowsTheDesignInTheMiddle) {
  platform.area = {0, 0, 1280 * 15, 1024 * 15};
  Feuille0& f = splash();
  const int dx = 302 * 15, dy = 272 * 15;
  EXPECT_EQ(f.image1->left, 3420 + dx);
  EXPECT_EQ(f.image1->top, 4740 + dy);
  EXPECT_EQ(f.at("Ligne1", 0).x1, 3360 + dx);
  EXPECT_EQ(f.at("Ligne1", 0).y2, 4680 + dy);
  EXPECT_EQ(f.hit(9500 + dx, 6900 + dy), f.rapidite);
  for (auto [x, y] : {std::pair{0, 0}, std::pair{1279 * 15, 1023 * 15}, std::pair{100 + dx, 100 + dy}}) {
    Element* e = f.hit(x, y);
    ASSERT_NE(e, nullptr) << x << "," << y;
    EXPECT_EQ(e->name, "jouer") << x << "," << y;
  }
}

class SplashClickTest : public SplashTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SplashClickTest, AClickOpensTheGameAndUnloadsTheSplash) {
  Feuille0& f = splash();
  f.click_at(GetParam().first, GetParam().second);
  EXPECT_TRUE(game_open());
  EXPECT_FALSE(f.loaded());
}

INSTANTIATE_TEST_SUITE_P(JouerAndImage1, SplashClickTest,
                         ::testing::Values(std::pair{100, 100}, std::pair{5000, 6000}));

TEST_F(SplashTest, TheTimerStartsTheDemonstrationOnceAndTwentySecondsEndIt) {
  Feuille0& f = splash();
  f.tick(*f.minuterie1);
  EXPECT_FALSE(f.minuterie1->enabled);
  EXPECT_TRUE(f.cadence->enabled);
  EXPECT_EQ(f.cadence->interval, Feuille0::pause_unit_ms * 4);  // v = 3
  EXPECT_EQ(f.j, first_frame);
  ASSERT_EQ(f.image1->drawing.size(), 70u);
  EXPECT_EQ(f.image1->drawing[33].color, palette(11));
  EXPECT_EQ(f.image1->drawing[34].color, palette(9));

  platform.clock = 20;
  f.tick(*f.cadence);
  EXPECT_TRUE(f.cadence->enabled);
  EXPECT_EQ(f.j, first_frame + 1);
  platform.clock = 20.01;
  f.tick(*f.cadence);
  EXPECT_FALSE(f.cadence->enabled);
  EXPECT_EQ(f.j, first_frame + 1);
  EXPECT_EQ(f.image1->drawing.size(), 70u);  // the last frame stays drawn
  EXPECT_FALSE(game_open());
}

TEST_F(SplashTest, WithoutTheTimeLimitTheLoopRunsEveryFrame) {
  for (auto [v, frames] : {std::pair{1, 577}, std::pair{10, 5761}}) {
    Feuille0& f = splash();
    f.rapidite->value = v;
    f.click("présentation");
    EXPECT_EQ(f.cadence->interval, Feuille0::pause_unit_ms * (v + 1));
    f.rapidite->value = 5;  // read once, when the loop starts
    EXPECT_EQ(run_to_end(f), frames) << v;
    EXPECT_EQ(f.j, last_frame(v));
    program().app.unload(f);
  }
}

// The clock restarts at midnight: a demonstration started just before it still runs its twenty
// seconds instead of stopping at once.
TEST_F(SplashTest, TheTimeLimitHoldsAcrossMidnight) {
  Feuille0& f = splash();
  platform.clock = 86390;
  f.click("présentation");
  platform.clock = 5;
  f.tick(*f.cadence);
  EXPECT_TRUE(f.cadence->enabled);
  platform.clock = 10.5;
  f.tick(*f.cadence);
  EXPECT_FALSE(f.cadence->enabled);
}

// The window answers during a demonstration: a click on it, Return, Space or Escape opens the game
// at once instead of when the demonstration ends, up to twenty seconds later.
TEST_F(SplashTest, DuringTheDemonstrationAClickOrAKeyOpensTheGameAtOnce) {
  const std::pair<const char*, std::function<void(Feuille0&)>> ways[] = {
      {"jouer", [](Feuille0& f) { f.click_at(100, 100); }},
      {"Image1", [](Feuille0& f) { f.click("Image1"); }},
      {"Enter", [](Feuille0& f) { EXPECT_TRUE(f.key("Enter")); }},
      {"Space", [](Feuille0& f) { EXPECT_TRUE(f.key("Space")); }},
      {"Escape", [](Feuille0& f) { EXPECT_TRUE(f.key("Escape")); }},
  };
  for (const auto& [what, act] : ways) {
    Feuille0& f = splash();
    f.tick(*f.minuterie1);
    for (int frame = 0; frame < 10; ++frame) f.tick(*f.cadence);
    ASSERT_TRUE(f.demo_en_cours) << what;
    EXPECT_FALSE(f.key("A")) << what;
    act(f);
    EXPECT_TRUE(game_open()) << what;
    EXPECT_FALSE(f.loaded()) << what;
    program().app.unload(program().feuille1());
  }
}

// From the keyboard alone under a screen reader: the focus is on Jouer, which says that Return
// plays; Tab reaches Démo, which Space then presses, while Return still plays.
TEST_F(SplashTest, TabReachesDemoAndReturnAlwaysPlays) {
  Feuille0& f = splash();
  EXPECT_FALSE(f.key("Tab"));  // for a screen reader only
  platform.reader = true;
  Element& jouer = f.at("jouer");
  EXPECT_EQ(f.accessible_focus(), &jouer);
  EXPECT_EQ(jouer.accessible.description.rfind("Entrée pour jouer", 0), 0u);
  EXPECT_TRUE(f.key("Tab"));
  EXPECT_EQ(f.accessible_focus(), &f.at("présentation"));
  EXPECT_TRUE(f.key("Space"));
  EXPECT_TRUE(f.cadence->enabled);
  EXPECT_FALSE(game_open());
  EXPECT_TRUE(f.key("Enter"));
  EXPECT_TRUE(game_open());
}

TEST_F(SplashTest, APresentationClickDuringTheDemonstrationRunsItAgainOnceItEnds) {
  Feuille0& f = splash();
  f.click("présentation");
  f.click("présentation");
  run_to_end(f, 0.5);
  EXPECT_TRUE(f.cadence->enabled);
  EXPECT_EQ(f.j, first_frame);
  run_to_end(f, 0.5);
  EXPECT_FALSE(f.cadence->enabled);
  EXPECT_TRUE(f.loaded());
  EXPECT_FALSE(game_open());
}

TEST_F(SplashTest, ADemonstrationStartedByHandKeepsTheTimerFromStartingAnother) {
  Feuille0& f = splash();
  f.click("présentation");
  EXPECT_FALSE(f.minuterie1->enabled);
  run_to_end(f, 1);
  f.tick(*f.minuterie1);
  EXPECT_FALSE(f.cadence->enabled);
  f.click("présentation");
  EXPECT_EQ(f.j, first_frame);
  EXPECT_TRUE(f.cadence->enabled);
}

}  // namespace
}  // namespace zok

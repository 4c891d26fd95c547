// The window kept on a screen of this display, and selections cut into runs.
#include "window/settings/Settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

// Found by the test library for readable failures.
void PrintTo(const ScreenRect &r, std::ostream *out) {
  *out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
}

namespace {

// Expectations traced by hand: "past the right edge" ends at 1000 + 760 = 1760, so it is pulled
// back to 1280 - 760 = 520. "mostly on the second" overlaps the first screen by 180 and the second
// by 620, so it moves onto the second at x = 1280.
TEST(Settings, WindowIsKeptOnTheScreenItOverlapsMost) {
  const std::vector<ScreenRect> one = {{0, 0, 1280, 1024}};
  const std::vector<ScreenRect> two = {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}};
  struct Case {
    const char *name;
    ScreenRect geometry;
    // A reference is enough because both screen lists outlive the loop below.
    const std::vector<ScreenRect> &screens;
    ScreenRect expected;
  };
  // A negative size still places the window as if it had the 320 minimum width, so x = 1000
  // becomes 1280 - 320 = 960. A size below the minimum, such as height -5, is raised to 240.
  const Case cases[] = {
      {"on the screen", {100, 100, 760, 590}, one, {100, 100, 760, 590}},
      {"past the right edge", {1000, 100, 760, 590}, one, {520, 100, 760, 590}},
      {"above and left", {-500, -40, 760, 590}, one, {0, 0, 760, 590}},
      {"larger than the screen", {100, 100, 3000, 2000}, one, {0, 0, 1280, 1024}},
      {"too small", {100, 100, 20, 10}, one, {100, 100, 320, 240}},
      {"on the second screen", {2000, 200, 800, 600}, two, {2000, 200, 800, 600}},
      {"mostly on the second", {1100, 200, 800, 600}, two, {1280, 200, 800, 600}},
      {"a screen that went away", {4000, 300, 800, 600}, two, {480, 300, 800, 600}},
      {"extreme values", {INT_MAX, INT_MIN, INT_MAX, -5}, one, {0, 0, 1280, 240}},
      // -1 is the library's to choose.
      {"place left to the library", {-1, -1, 760, 590}, one, {-1, -1, 760, 590}},
      {"size left to the library", {1000, 100, -1, -1}, one, {960, 100, -1, -1}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(KeptOnScreen(c.geometry, c.screens), c.expected) << c.name;
  // With no screens at all, the geometry comes back unchanged, however far off it lies.
  EXPECT_EQ(KeptOnScreen({-3000, 5, 10, 10}, {}), (ScreenRect{-3000, 5, 10, 10}));
}

TEST(Settings, SelectionsAreStoredAsRunsOfSelectedIndexes) {
  EXPECT_TRUE(RangesOfSelection({}).empty());
  EXPECT_TRUE(RangesOfSelection({false, false}).empty());
  // Each run holds the first and last selected index, both inclusive, so a lone index gives a run
  // like {3, 3}.
  EXPECT_EQ(RangesOfSelection({true, true, false, true, false, false, true, true}),
            (SelectionRanges{{0, 1}, {3, 3}, {6, 7}}));
  EXPECT_EQ(RangesOfSelection(std::vector<bool>(5, true)), (SelectionRanges{{0, 4}}));
}

TEST(Settings, DefaultsFollowTheContext) {
  // The context gives a start directory, a year and the screens. Both directories take the start
  // directory, and the geometry fills the only screen.
  const Settings defaults = DefaultSettings({"/start", 2031, {{0, 0, 640, 480}}});
  EXPECT_EQ(defaults.gameDirectory, "/start");
  EXPECT_EQ(defaults.databaseDirectory, "/start");
  EXPECT_EQ(defaults.lastYear, 2031);
  EXPECT_EQ(defaults.geometry, (ScreenRect{0, 0, 640, 480}));
}

}  // namespace

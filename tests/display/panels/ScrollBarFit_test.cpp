// Which scroll bars a scrolled window shows at its size: only those that fit whole.
#include "display/panels/ScrollBarFit.h"

#include <gtest/gtest.h>

namespace {

// Bars 46 pixels long at least and 15 thick, as GTK's default theme draws them.
constexpr ScrollBarNeeds NEEDS = {{46, 15}, {46, 15}};

TEST(ScrollBarFit, OnlyTheBarsThatFitWholeShow) {
  struct Case {
    const char *name;
    int width;
    int height;
    bool scrollsSideways;
    ScrollBarsShown shown;
  };
  const Case cases[] = {
      {"a roomy list", 180, 150, false, {true, false}},
      {"a list exactly as high as its bar", 180, 46, false, {true, false}},
      {"a list a pixel lower than its bar", 180, 45, false, {false, false}},
      {"a window allocated a pixel or two", 2, 2, false, {false, false}},
      {"a list narrower than its bar is thick", 14, 150, false, {false, false}},
      {"both bars with room for both", 200, 200, true, {true, true}},
      // Each bar runs short of the corner the other leaves.
      {"high enough for both bars", 46 + 15, 46 + 15, true, {true, true}},
      {"a pixel too low beside the sideways bar", 200, 46 + 14, true, {false, true}},
      {"a pixel too narrow beside the upright bar", 46 + 14, 200, true, {true, false}},
      {"too low for the sideways bar's thickness", 200, 14, true, {false, false}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ScrollBarsThatFit(c.width, c.height, c.scrollsSideways, NEEDS), c.shown) << c.name;
}

}  // namespace

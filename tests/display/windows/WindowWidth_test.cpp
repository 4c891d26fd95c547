// How far a side window widens for its lines.
#include "display/windows/WindowWidth.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowWidth, GrowsToTheWidestLineWithinTheScreenAndNeverShrinks) {
  struct Case {
    const char *name;
    // client is the window's current client width, lines the widest line's, screen the screen's;
    // the expected width is the larger of client and lines capped at screen, so a client wider
    // than screen is kept, as with 1400.
    int client, lines, screen, width;
  };
  const Case cases[] = {
      {"lines fit", 650, 500, 1280, 650},
      {"a wider line", 650, 800, 1280, 800},
      {"wider than the screen", 650, 1500, 1280, 1280},
      {"the user's wider window stays", 900, 800, 1280, 900},
      {"a window already wider than the screen", 1400, 1500, 1280, 1400},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ClientWidthForLines(c.client, c.lines, c.screen), c.width) << c.name;
}

}  // namespace

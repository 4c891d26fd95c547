// The front-end's font sizes.
#include "display/panels/Font.h"

#include <gtest/gtest.h>

// Four thirds with integer division: 3 gives 4, 10 gives 13 and 16 gives 21, while 1 and 2 keep
// their values. The weight passes through unchanged.
TEST(Font, PointSizeIsFourThirdsOfTheSizeTruncated) {
  const struct {
    int size;
    int points;
  } cases[] = {{1, 1}, {2, 2}, {3, 4}, {10, 13}, {11, 14}, {16, 21}};
  for (const auto &c : cases) {
    const Font font(c.size, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
    EXPECT_EQ(font.GetPointSize(), c.points) << "size " << c.size;
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
  }
}

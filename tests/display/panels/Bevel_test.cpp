// The bevel of framed panels: which lines each frame style draws.
#include "display/panels/Bevel.h"

#include <gtest/gtest.h>

TEST(Bevel, EachEdgeBitDrawsItsLinesInOrder) {
  const std::vector<BevelLine> all = BevelLines(FRAME_ALL, 100, 50);
  const std::vector<BevelLine> expected = {{255, 1, 49, 1, 0},   {192, 0, 49, 0, 0}, {0, 99, 0, 99, 50},
                                           {128, 98, 0, 98, 50}, {192, 1, 1, 98, 1}, {0, 99, 49, 0, 49},
                                           {128, 98, 48, 1, 48}};
  EXPECT_EQ(all, expected);

  const struct {
    long style;
    std::vector<BevelLine> lines;
  } cases[] = {
      {0, {}},
      {0x0F | 0x100, {}},  // bits other than the four edges change nothing
      {FRAME_LEFT | 0x01, {expected[0], expected[1]}},
      {FRAME_TOP, {expected[4]}},
      // The side-to-move panel below the information panel: no top edge.
      {FRAME_LEFT | FRAME_RIGHT | FRAME_BOTTOM,
       {expected[0], expected[1], expected[2], expected[3], expected[5], expected[6]}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(BevelLines(c.style, 100, 50), c.lines) << c.style;
}

TEST(Bevel, ATinyPanelStillGetsEveryLine) {
  const std::vector<BevelLine> lines = BevelLines(FRAME_ALL, 1, 2);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[2], (BevelLine{0, 0, 0, 0, 2}));
  EXPECT_EQ(lines[4], (BevelLine{192, 1, 1, -1, 1}));
}

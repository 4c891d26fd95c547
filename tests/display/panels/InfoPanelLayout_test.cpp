// The information panel's width from its texts' widths.
#include "display/panels/InfoPanelLayout.h"

#include <gtest/gtest.h>

namespace {

// Borders of 10, grid cells of 3 with a gap of 3: a grid adds 15 to its label and value, a
// section 20.
InfoPanelMeasures Measures(int countLabel, int countValue, int levelLabel, int levelValue) {
  InfoPanelMeasures m;
  m.sectionBorder = 10;
  m.cellBorder = 3;
  m.cellGap = 3;
  m.countLabel = countLabel;
  m.countValue = countValue;
  m.levelLabel = levelLabel;
  m.levelValue = levelValue;
  m.caption = 150;
  m.list = 180;
  m.startButton = 120;
  return m;
}

TEST(InfoPanelLayout, TheWidestSectionDecides) {
  struct Case {
    const char *name;
    InfoPanelMeasures measures;
    int width;
  };
  InfoPanelMeasures wideButton = Measures(60, 100, 50, 60);
  wideButton.startButton = 260;
  InfoPanelMeasures wideCaption = Measures(60, 100, 50, 60);
  wideCaption.caption = 240;
  const Case cases[] = {
      // 20 + 15 + 60 + 210 = 305; the levels need 20 + 15 + 95 + 150 = 280.
      {"the counts", Measures(60, 210, 95, 150), 305},
      {"levels as wide as the counts", Measures(60, 210, 95, 175), 305},
      // 20 + 15 + 185 + 200 = 420: the levels stand beside their labels, however long.
      {"the levels", Measures(70, 220, 185, 200), 420},
      {"the lists' width at least", Measures(20, 40, 30, 40), 200},
      {"the Start button", wideButton, 280},
      {"a caption", wideCaption, 260},
  };
  for (const Case &c : cases)
    EXPECT_EQ(InfoPanelWidth(c.measures), c.width) << c.name;
}

}  // namespace

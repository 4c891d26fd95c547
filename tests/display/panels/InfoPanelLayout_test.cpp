// The information panel's width from its texts' widths, and when its level values stand below
// their labels.
#include "display/panels/InfoPanelLayout.h"

#include <gtest/gtest.h>

namespace {

// Borders of 10, grid cells of 3 (none left of a label) with a gap of 3: a grid adds 12 to its
// label and value, a section 20.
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

TEST(InfoPanelLayout, TheWidestSectionDecidesAndLevelsStandBesideTheirLabelsWhenTheyFit) {
  struct Case {
    const char *name;
    InfoPanelMeasures measures;
    int width;
    bool stacked;
  };
  InfoPanelMeasures wideButton = Measures(60, 100, 50, 60);
  wideButton.startButton = 260;
  InfoPanelMeasures wideCaption = Measures(60, 100, 50, 60);
  wideCaption.caption = 240;
  const Case cases[] = {
      // 20 + 12 + 60 + 210 = 302; the levels need 20 + 12 + 95 + 150 = 277.
      {"counts widest, levels beside", Measures(60, 210, 95, 150), 302, false},
      {"levels exactly as wide as the counts", Measures(60, 210, 95, 175), 302, false},
      // 20 + 12 + 95 + 205 = 332, a tenth more than 302 at most.
      {"levels a little wider widen the panel", Measures(60, 210, 95, 205), 332, false},
      // Beside they would need 20 + 12 + 185 + 200 = 417, far more: below their labels they need
      // 20 + max(185 + 3, 6 + 200 + 6) = 232, less than the counts.
      {"long labels and values stand stacked", Measures(70, 220, 185, 200), 322, true},
      // Stacked they still need 20 + 6 + 330 + 6 = 362, more than anything else.
      {"a stacked value wider than the rest", Measures(60, 210, 100, 330), 362, true},
      {"the lists' width at least", Measures(20, 40, 30, 40), 200, false},
      {"the Start button", wideButton, 280, false},
      {"a caption", wideCaption, 260, false},
  };
  for (const Case &c : cases) {
    const InfoPanelShape shape = ShapeInfoPanel(c.measures);
    EXPECT_EQ(shape.width, c.width) << c.name;
    EXPECT_EQ(shape.levelStacked, c.stacked) << c.name;
  }
}

}  // namespace

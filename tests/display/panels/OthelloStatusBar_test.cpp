// The main window's status bar: its fields, switches, side-to-move marks and ticking clocks.
#include "display/panels/OthelloStatusBar.h"

#include <wx/statbmp.h>

#include "PanelTest.h"
#include "model/OthelloClock.h"
#include "support/gui/GuiEvents.h"
#include "support/gui/Screenshot.h"

namespace {

double now = 0;

class OthelloStatusBarTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    bar = new OthelloStatusBar(frame);
    frame->SetStatusBar(bar);
    ResizeFrame(760, 500);
  }

  // The side-to-move marks, in the order black, white.
  std::vector<wxStaticBitmap *> Marks() const {
    std::vector<wxStaticBitmap *> marks;
    for (wxWindow *child : bar->GetChildren())
      if (auto *mark = dynamic_cast<wxStaticBitmap *>(child))
        marks.push_back(mark);
    return marks;
  }
  std::string Field(StatusField field) const { return bar->GetStatusText(field).utf8_string(); }

  OthelloStatusBar *bar = nullptr;
  // The clocks the bar shows: they outlive it, whose timer reads them until the frame is gone.
  OthelloClock clock, unlimited;
};

}  // namespace

TEST_F(OthelloStatusBarTest, TenFieldsOfFixedWidthsButTheOpeningName) {
  ASSERT_EQ(bar->GetFieldsCount(), STATUS_FIELD_COUNT);
  EXPECT_EQ(bar->GetStatusWidth(FIELD_OPENING_NAME), -1);
  for (int field = 1; field < STATUS_FIELD_COUNT; ++field) {
    const int width = bar->GetStatusWidth(field);
    EXPECT_GE(width, bar->FromDIP(STATUS_FIELD_WIDTHS[field])) << field;
    // Widened only as far as the usual texts need.
    EXPECT_GT(width, bar->GetTextExtent(wxString("  ") + STATUS_FIELD_SAMPLES[field]).x) << field;
  }
  EXPECT_EQ(bar->GetStatusWidth(FIELD_PRINCIPAL_VARIATION), bar->FromDIP(130));
}

TEST_F(OthelloStatusBarTest, TextsShowWhileTheirSwitchIsOn) {
  bar->SetOpeningName("Tiger");
  bar->SetPrincipalVariation("f5 d6 c3");
  bar->SetScoreString("+1.25");
  bar->SetSearchDepth("12");
  bar->SetNodesSearched("1234 kN");
  bar->SetSearchSpeed("800 kN/s");
  EXPECT_EQ(Field(FIELD_OPENING_NAME), "  Tiger");
  EXPECT_EQ(Field(FIELD_PRINCIPAL_VARIATION), "");
  EXPECT_EQ(Field(FIELD_SCORE), "  +1.25");
  EXPECT_EQ(Field(FIELD_SEARCH_DEPTH), "");

  bar->ShowStatistics(true);
  bar->ShowPrincipalVariation(true);
  EXPECT_EQ(Field(FIELD_SEARCH_DEPTH), "  12");
  EXPECT_EQ(Field(FIELD_NODES_SEARCHED), "  1234 kN");
  EXPECT_EQ(Field(FIELD_SEARCH_SPEED), "  800 kN/s");
  EXPECT_EQ(Field(FIELD_PRINCIPAL_VARIATION), "  f5 d6 c3");
  bar->ShowScore(false);
  bar->ShowStatistics(false);
  EXPECT_EQ(Field(FIELD_SCORE), "");
  EXPECT_EQ(Field(FIELD_SEARCH_SPEED), "");
  bar->SetOpeningName("Rose");
  EXPECT_EQ(Field(FIELD_OPENING_NAME), "  Rose");
}

TEST_F(OthelloStatusBarTest, MarksSitInTheirFieldsAndFollowAResize) {
  const std::vector<wxStaticBitmap *> marks = Marks();
  ASSERT_EQ(marks.size(), 2u);
  bar->SetBlackToMove(true);
  bar->SetWhiteToMove(false);
  EXPECT_TRUE(marks[0]->IsShown());
  EXPECT_FALSE(marks[1]->IsShown());
  for (const int width : {760, 520}) {
    ResizeFrame(width, 400);
    for (int side = 0; side < 2; ++side) {
      wxRect field;
      ASSERT_TRUE(bar->GetFieldRect(FIELD_BLACK_TO_MOVE + side, field));
      EXPECT_EQ(marks[side]->GetPosition(), field.GetTopLeft() + wxPoint(1, 1)) << width;
    }
  }
}

TEST_F(OthelloStatusBarTest, ClocksTickFromTheRegisteredClock) {
  OthelloClock::SetTimeSource([] { return now; });
  now = 1000;
  clock.ResetClock(300, 600);
  bar->UpdateClocks(clock);
  clock.StartBlackClock();
  now += 61;
  EXPECT_TRUE(RunEventsUntil([this] { return Field(FIELD_BLACK_TIME) == "   3:59"; }));
  EXPECT_EQ(Field(FIELD_WHITE_TIME), "  10:00");

  bar->SetOpeningName("Cow");
  bar->ShowPrincipalVariation(true);
  bar->ShowStatistics(true);
  bar->SetPrincipalVariation("f5 d6 c3 d3 c4 f4 f6 f3");
  bar->SetScoreString("+1.25");
  bar->SetSearchDepth("12");
  bar->SetNodesSearched("1234 kN");
  bar->SetSearchSpeed("812 kN/s");
  bar->SetBlackToMove(true);
  bar->SetWhiteToMove(false);
  SaveScreenshot(bar, "status-bar-760");
  ResizeFrame(520, 300);
  bar->SetBlackToMove(false);
  bar->SetWhiteToMove(true);
  SaveScreenshot(bar, "status-bar-520");

  bar->UpdateClocks(unlimited);
  EXPECT_EQ(Field(FIELD_BLACK_TIME), "  ");
  EXPECT_EQ(Field(FIELD_WHITE_TIME), "  ");
  OthelloClock::SetTimeSource(nullptr);
}

// The main window's status bar: its fields, switches, side-to-move marks and ticking clocks.
#include "display/panels/OthelloStatusBar.h"

#include <wx/statbmp.h>

#include "PanelTest.h"
#include "display/panels/StatusFieldWidths.h"
#include "model/OthelloClock.h"
#include "support/InterfaceLanguages.h"
#include "support/gui/GuiEvents.h"
#include "support/gui/Screenshot.h"
#include "texts/TextSlot.h"

namespace {

// The time the test's clock source returns; the clock test moves it by hand instead of waiting for
// real seconds to pass.
double now = 0;

// The clocks the bars show: registered for every status bar, they outlive them all, whose timers
// read them until their frames are gone.
OthelloClock timedClock, unlimitedClock;

// Each test puts a new status bar into the fixture's frame and sizes the frame to 760 by 500
// before the test body runs.
class OthelloStatusBarTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    bar = new OthelloStatusBar(frame, &english);
    // Installed as the frame's status bar, the bar is laid out by the frame, so ResizeFrame's wait
    // for the bar's width applies to it.
    frame->SetStatusBar(bar);
    ResizeFrame(760, 500);
  }

  // The side-to-move marks, in the order black, white.
  std::vector<wxStaticBitmap *> Marks() const {
    // Only the bar's bitmap children are kept, so the marks are found without knowing the bar's
    // other child windows; they come in the order the bar lists its children.
    std::vector<wxStaticBitmap *> marks;
    for (wxWindow *child : bar->GetChildren())
      if (auto *mark = dynamic_cast<wxStaticBitmap *>(child))
        marks.push_back(mark);
    return marks;
  }
  // Field texts read back as UTF-8; the bar puts two spaces in front of each text it shows.
  std::string Field(StatusField field) const { return bar->GetStatusText(field).utf8_string(); }

  const English english;
  OthelloStatusBar *bar = nullptr;
};

}  // namespace

TEST_F(OthelloStatusBarTest, EveryFieldHoldsItsLongestTextsInTheBarsFontInEveryLanguage) {
  ASSERT_EQ(bar->GetFieldsCount(), STATUS_FIELD_COUNT);
  // Widths measured with the bar's own font, and the bar's conversion from DIPs to pixels, so the
  // need computed for each field matches what the bar draws.
  const StatusBarMeasures measures = {
      [this](const std::string &text) { return bar->GetTextExtent(wxString::FromUTF8(text)).x; },
      [this](int width) { return bar->FromDIP(width); }};
  // Both switches on, so the variation and statistics fields have a width to check.
  bar->ShowPrincipalVariation(true);
  bar->ShowStatistics(true);
  const auto languages = InterfaceLanguages();
  for (const auto &language : languages) {
    const std::string name = language->Text(TXT_SUBMENU_LANGUAGE).utf8_string();
    bar->SetLanguage(language.get());
    // A frame as wide as the bar's least width: the opening name's field holds every name too.
    ResizeFrame(bar->GetLeastWidth(), 300);
    ASSERT_EQ(bar->GetSize().x, bar->GetLeastWidth()) << name;
    // -1 is wxWidgets' mark for a variable-width field: the opening name takes whatever room the
    // fixed fields leave.
    EXPECT_EQ(bar->GetStatusWidth(FIELD_OPENING_NAME), -1) << name;
    for (int field = 0; field < STATUS_FIELD_COUNT; ++field) {
      // The field's share of the bar: its rectangle and the borders beside it.
      wxRect rect;
      ASSERT_TRUE(bar->GetFieldRect(field, rect));
      // Adds a border width on each side: a field rectangle 100 wide with a border of 2 counts as
      // 104.
      rect.Inflate(bar->GetBorderX(), 0);
      if (field != FIELD_OPENING_NAME) {
        // Fixed fields never shrink below their table width, scaled from DIPs.
        EXPECT_GE(bar->GetStatusWidth(field), bar->FromDIP(STATUS_FIELD_WIDTHS[field])) << name << " " << field;
      }
      EXPECT_GE(rect.width, StatusFieldWidestNeed(static_cast<StatusField>(field), *language, measures))
          << name << " " << field;
    }
  }
  // The languages go before the bar.
  bar->SetLanguage(&english);
  // Switched off, a field takes no room.
  bar->ShowStatistics(false);
  // With statistics off, the nodes field is given zero width, while the score, still switched on,
  // keeps a width.
  EXPECT_EQ(bar->GetStatusWidth(FIELD_NODES_SEARCHED), 0);
  EXPECT_GT(bar->GetStatusWidth(FIELD_SCORE), 0);
}

// The variation and statistics switches start off, so their fields stay empty while the opening
// name and the score show at once.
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

  // Texts set while a switch was off are kept and appear as soon as it is turned on.
  bar->ShowStatistics(true);
  bar->ShowPrincipalVariation(true);
  EXPECT_EQ(Field(FIELD_SEARCH_DEPTH), "  12");
  EXPECT_EQ(Field(FIELD_NODES_SEARCHED), "  1234 kN");
  EXPECT_EQ(Field(FIELD_SEARCH_SPEED), "  800 kN/s");
  EXPECT_EQ(Field(FIELD_PRINCIPAL_VARIATION), "  f5 d6 c3");
  // Turning a switch off empties its fields again, and a text set later in a field that is shown
  // appears at once.
  bar->ShowScore(false);
  bar->ShowStatistics(false);
  EXPECT_EQ(Field(FIELD_SCORE), "");
  EXPECT_EQ(Field(FIELD_SEARCH_SPEED), "");
  bar->SetOpeningName("Rose");
  EXPECT_EQ(Field(FIELD_OPENING_NAME), "  Rose");
}

TEST_F(OthelloStatusBarTest, MarksSitInTheirFieldsAndFollowAResize) {
  const std::vector<wxStaticBitmap *> marks = Marks();
  // Exactly two bitmap children, one mark for each side.
  ASSERT_EQ(marks.size(), 2u);
  bar->SetBlackToMove(true);
  bar->SetWhiteToMove(false);
  EXPECT_TRUE(marks[0]->IsShown());
  EXPECT_FALSE(marks[1]->IsShown());
  // Checked at two widths, so the marks must move when the fields move.
  for (const int width : {760, 520}) {
    ResizeFrame(width, 400);
    for (int side = 0; side < 2; ++side) {
      wxRect field;
      ASSERT_TRUE(bar->GetFieldRect(FIELD_BLACK_TO_MOVE + side, field));
      // Each mark sits one pixel right of and below its field's top-left corner; white's field is
      // the one after black's.
      EXPECT_EQ(marks[side]->GetPosition(), field.GetTopLeft() + wxPoint(1, 1)) << width;
    }
  }
}

TEST_F(OthelloStatusBarTest, ClocksTickFromTheRegisteredClock) {
  // The clock reads time from the lambda, so raising now by 61 makes 61 seconds pass with no
  // waiting.
  OthelloClock::SetTimeSource([] { return now; });
  now = 1000;
  // Gives black 300 seconds and white 600.
  timedClock.ResetClock(300, 600);
  SetStatusBarClock(timedClock);
  bar->UpdateClocks();
  timedClock.StartBlackClock();
  now += 61;
  // The bar's timer redraws the clocks, so the test runs events until the text changes. Black has
  // run 61 seconds: 300 - 61 = 239 s, shown as "3:59". Both clock texts are seven characters long.
  EXPECT_TRUE(RunEventsUntil([this] { return Field(FIELD_BLACK_TIME) == "   3:59"; }));
  EXPECT_EQ(Field(FIELD_WHITE_TIME), "  10:00");

  // Every field is filled so that the screenshots show a full bar.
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
  // The second screenshot is narrower, with white to move.
  ResizeFrame(520, 300);
  bar->SetBlackToMove(false);
  bar->SetWhiteToMove(true);
  SaveScreenshot(bar, "status-bar-520");

  // The unlimited clock was never reset; its fields keep only the two-space prefix.
  SetStatusBarClock(unlimitedClock);
  bar->UpdateClocks();
  EXPECT_EQ(Field(FIELD_BLACK_TIME), "  ");
  EXPECT_EQ(Field(FIELD_WHITE_TIME), "  ");
  // Clears the test's time source.
  OthelloClock::SetTimeSource(nullptr);
}

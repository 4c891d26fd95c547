// The side-to-move panel: its size follows the board's squares, and it shows a disc of the colour
// to move, centred, or only its frame.
#include "display/panels/SideToMovePanel.h"

#include "PanelTest.h"
#include "support/display/ShippedRenderer.h"
#include "support/gui/GuiEvents.h"
#include "support/gui/Screenshot.h"

namespace {

class SideToMovePanelTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    panel = new SideToMovePanel(host, wxPoint(20, 20), 220);
    panel->SetFrameStyle(FRAME_LEFT | FRAME_RIGHT | FRAME_BOTTOM);
    RunPendingEvents();
  }
  // Brightness of the panel's centre on the screen.
  int CentreGrey() {
    const wxImage picture = CaptureWindow(panel);
    const int x = picture.GetWidth() / 2;
    const int y = picture.GetHeight() / 2;
    return (picture.GetRed(x, y) + picture.GetGreen(x, y) + picture.GetBlue(x, y)) / 3;
  }

  ShippedRenderer renderer;
  SideToMovePanel *panel = nullptr;
};

}  // namespace

TEST_F(SideToMovePanelTest, TheSquareSizeSetsTheHeight) {
  EXPECT_EQ(panel->GetSize(), wxSize(220, 100));
  EXPECT_EQ(panel->GetSquareSize(), 60);
  panel->SetSquareSize(24);
  EXPECT_EQ(panel->GetSize(), wxSize(220, 24 + 2 * panel->FromDIP(10)));
  panel->SetWidth(240);
  EXPECT_EQ(panel->GetSize(), wxSize(240, 24 + 2 * panel->FromDIP(10)));
}

TEST_F(SideToMovePanelTest, ShowsADiscOfTheColourToMove) {
  EXPECT_LT(CentreGrey(), 100) << "black to move at first";
  SaveScreenshot(panel, "side-to-move-black-60");
  panel->SetSideToMove(WHITE_COLOR);
  EXPECT_GT(CentreGrey(), 180);
  panel->SetSquareSize(30);
  EXPECT_GT(CentreGrey(), 180);
  SaveScreenshot(panel, "side-to-move-white-30");
  // The disc's picture has the panel's background, which is the window's around it.
  const wxImage shown = CaptureWindow(frame);
  const wxPoint corner = panel->GetPosition() + wxPoint(panel->GetSize().x / 2 - 15, 12);
  EXPECT_EQ(PixelAt(shown, corner.x, corner.y), PixelAt(shown, 5, 5));
  panel->SetActive(false);
  const wxImage inactive = CaptureWindow(panel);
  EXPECT_EQ(PixelAt(inactive, inactive.GetWidth() / 2, inactive.GetHeight() / 2), PixelAt(shown, 5, 5));
}

TEST_F(SideToMovePanelTest, SmallAndEmptySizesDrawWhatFits) {
  panel->SetSquareSize(0);
  panel->SetWidth(0);
  CaptureWindow(panel);
  panel->SetSquareSize(80);
  panel->SetWidth(40);
  EXPECT_LT(CentreGrey(), 100) << "the disc, clipped";
}

// Framed panels on the screen: the bevel's shades on each edge.
#include "display/panels/Panel.h"

#include <wx/dcclient.h>

#include "PanelTest.h"
#include "support/gui/GuiEvents.h"
#include "support/gui/Screenshot.h"

namespace {

// A panel that draws only its frame, as every derived panel does first.
class FramedPanel : public Panel {
 public:
  // A 120 by 80 panel at (20, 20) on the fixture's host panel; its paint handler draws only the
  // frame, so every pixel off the frame keeps the background.
  explicit FramedPanel(wxWindow *parent)
      : Panel(parent, wxID_ANY, wxPoint(20, 20), wxSize(120, 80), wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE, "panel") {
    Bind(wxEVT_PAINT, [this](wxPaintEvent &) {
      wxPaintDC dc(this);
      DrawFrame(dc);
    });
  }
};

// The four shades the bevel is expected to use.
const wxColour WHITE(255, 255, 255);
const wxColour LIGHT(192, 192, 192);
const wxColour DARK(128, 128, 128);
const wxColour BLACK(0, 0, 0);

}  // namespace

using PanelFrame = PanelTest;

TEST_F(PanelFrame, RaisedBevelLightOnTheLeftAndTopDarkOnTheRightAndBottom) {
  auto *panel = new FramedPanel(host);
  // Lets the panel paint before it is captured.
  RunPendingEvents();
  const wxImage picture = CaptureWindow(panel);
  SaveScreenshot(panel, "panel-frame");
  ASSERT_EQ(picture.GetSize(), wxSize(120, 80));
  // The left edge has two shades: column 0 light grey, column 1 white; the right edge has black
  // outside and dark grey inside.
  EXPECT_EQ(PixelAt(picture, 0, 40), LIGHT);
  EXPECT_EQ(PixelAt(picture, 1, 40), WHITE);
  EXPECT_EQ(PixelAt(picture, 119, 40), BLACK);
  EXPECT_EQ(PixelAt(picture, 118, 40), DARK);
  // Top row 1 is light grey, while row 0 stays background, as the check at the end of this block
  // shows.
  EXPECT_EQ(PixelAt(picture, 60, 1), LIGHT);
  EXPECT_EQ(PixelAt(picture, 60, 79), BLACK);
  EXPECT_EQ(PixelAt(picture, 60, 78), DARK);
  const wxColour background = PixelAt(picture, 60, 40);
  EXPECT_EQ(PixelAt(picture, 60, 0), background) << "row 0 keeps the background";

  // Without the top edge, row 1 shows the background and the bottom edge is unchanged.
  panel->SetFrameStyle(FRAME_LEFT | FRAME_RIGHT | FRAME_BOTTOM);
  const wxImage withoutTop = CaptureWindow(panel);
  EXPECT_EQ(PixelAt(withoutTop, 60, 1), background);
  EXPECT_EQ(PixelAt(withoutTop, 60, 79), BLACK);

  // Style 0 draws no edge at all.
  panel->SetFrameStyle(0);
  const wxImage plain = CaptureWindow(panel);
  for (const wxPoint point : {wxPoint(0, 40), wxPoint(119, 40), wxPoint(60, 79)})
    EXPECT_EQ(PixelAt(plain, point.x, point.y), background);
}

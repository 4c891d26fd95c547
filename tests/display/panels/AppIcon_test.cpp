// The program's icon on a frame.
#include "display/panels/AppIcon.h"

#include <wx/bitmap.h>
#include <wx/icon.h>

#include "PanelTest.h"

using AppIconTest = PanelTest;

// The 16 × 16 icon is taken from the frame's icon bundle and converted to an image. Eight pixels
// are checked against exact colours, then every pixel must be opaque, so any transparency fails
// the test.
TEST_F(AppIconTest, GreenFigureWithRedStrokesOnBlack) {
  SetAppIcon(frame);
  const wxIcon icon = frame->GetIcons().GetIcon(wxSize(16, 16));
  ASSERT_TRUE(icon.IsOk());
  const wxImage image = wxBitmap(icon).ConvertToImage();
  ASSERT_EQ(image.GetSize(), wxSize(16, 16));
  const wxColour black(0, 0, 0), green(0, 128, 0), red(255, 0, 0);
  const struct {
    int x, y;
    wxColour colour;
  } pixels[] = {{0, 0, black},  {6, 0, green},   {7, 2, red},  {15, 5, green},
                {0, 10, green}, {15, 10, black}, {8, 13, red}, {5, 15, green}};
  for (const auto &p : pixels)
    EXPECT_EQ(PixelAt(image, p.x, p.y), p.colour) << p.x << "," << p.y;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      EXPECT_FALSE(image.IsTransparent(x, y)) << x << "," << y;
}

// The renderer's square texts: a short text in the largest bold font that fits the square, with a
// drop shadow, anti-aliased over the board cloth.
#include <algorithm>
#include <cmath>

#include "display/panels/Font.h"
#include "display/renderer/AntiAliasMap.h"
#include "display/renderer/Lighting.h"
#include "display/renderer/Renderer.h"
#include "display/renderer/Supersampling.h"
#include "display/renderer/TextRaster.h"

using namespace lighting;

namespace {

Font SquareTextFont(int size) {
  return Font(size, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
}

// Pixels of the black-on-white text that count as text.
bool IsTextPixel(const RgbPicture &text, int x, int y) {
  return x >= 0 && y >= 0 && x < text.Width() && y < text.Height() && text.Pixel(x, y)[0] == 0;
}

}  // namespace

int Renderer::SquareTextFontSize(const wxString &text, int bound, double widthShare,
                                 double heightShare) const {
  // A font whose text never outgrows the bounds ends the search here instead of looping.
  const int largest = 4 * bound + 16;
  int size = textFontSize;
  for (int tries = 1;; ++tries) {
    ++size;
    const wxSize extent = MeasureText(text, SquareTextFont(size));
    if (extent.x <= widthShare * bound && extent.y <= heightShare * bound) {
      if (size >= largest)
        return size;
      continue;
    }
    if (tries > 1)
      return size;
    // Already too large at the first try: the search starts again from the smallest size.
    size = 0;
  }
}

PlacedBitmap Renderer::RenderTextInSquare(int size, const wxString &text, wxColour colour,
                                          double widthShare, double heightShare) const {
  // The text is measured and drawn at three times the square's size, then sampled down.
  const int large = 3 * size;
  const int fontSize = SquareTextFontSize(text, large, widthShare, heightShare);
  textFontSize = std::max(fontSize - 2, 0);
  const RgbPicture textPicture = RasterizeText(text, SquareTextFont(fontSize));
  const int w = textPicture.Width(), h = textPicture.Height();

  const int shadowX = static_cast<int>(-large * sinElevation * cosAzimuth * reliefHeight);
  const int shadowY = static_cast<int>(large * sinElevation * sinAzimuth * reliefHeight);
  PlacedBitmap placed;
  placed.bitmap = RgbPicture((w + shadowX) / 3 + 1, (h + shadowY) / 3 + 1);
  placed.x = (size - placed.bitmap.Width()) / 2;
  placed.y = (size - placed.bitmap.Height()) / 2;

  const Shade ink{1.0 * colour.Red(), 1.0 * colour.Green(), 1.0 * colour.Blue()};
  const AntiAliasMap weights(3, 3);
  for (int Y = 0; Y < placed.bitmap.Height(); ++Y) {
    for (int X = 0; X < placed.bitmap.Width(); ++X) {
      const unsigned char *texel = BitmapPixel(boardTexture, X + placed.x, Y + placed.y);
      const Shade shadow{std::trunc(AMBIENT * texel[0]), std::trunc(AMBIENT * texel[1]),
                         std::trunc(AMBIENT * texel[2])};
      ShadeSum sum;
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
          const int x = 3 * X + i, y = 3 * Y + j;
          const Shade shade = IsTextPixel(textPicture, x, y)                       ? ink
                              : IsTextPixel(textPicture, x - shadowX, y - shadowY) ? shadow
                                                                                   : Plain(texel);
          sum.Add(weights.GetWeight(i, j), shade);
        }
      }
      sum.Store(weights.GetTotalWeight(), placed.bitmap.Pixel(X, Y));
    }
  }
  return placed;
}

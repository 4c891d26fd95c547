// Texts drawn by the window system into plain pictures.
#include "display/renderer/TextRaster.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

wxSize MeasureText(const wxString &text, const wxFont &font) {
  // The 1 × 1 bitmap only gives the memory device context something to be selected into; nothing
  // is drawn on it.
  wxBitmap canvas(1, 1);
  wxMemoryDC dc(canvas);
  dc.SetFont(font);
  return dc.GetTextExtent(text);
}

RgbPicture RasterizeText(const wxString &text, const wxFont &font) {
  const wxSize extent = MeasureText(text, font);
  // An empty extent yields an empty picture, so no zero-sized bitmap is created.
  if (extent.x <= 0 || extent.y <= 0)
    return RgbPicture();
  wxBitmap canvas(extent.x, extent.y, 24);
  {
    // The device context lives in its own scope so that it releases the bitmap before the bitmap
    // is converted to an image.
    wxMemoryDC dc(canvas);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(font);
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(text, 0, 0);
  }
  return RgbPicture::FromImage(canvas.ConvertToImage());
}

void DrawText(RgbPicture &target, int x, int y, const wxString &text, const wxFont &font,
              const wxColour &colour) {
  const RgbPicture mask = RasterizeText(text, font);
  const unsigned char ink[3] = {colour.Red(), colour.Green(), colour.Blue()};
  for (int row = 0; row < mask.Height(); ++row) {
    for (int column = 0; column < mask.Width(); ++column) {
      const int tx = x + column, ty = y + row;
      if (tx < 0 || ty < 0 || tx >= target.Width() || ty >= target.Height())
        continue;
      // Black on white: the darker the mask, the more of the text's colour.
      const int coverage = 255 - mask.Pixel(column, row)[0];
      unsigned char *pixel = target.Pixel(tx, ty);
      for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<unsigned char>(
            (pixel[channel] * (255 - coverage) + ink[channel] * coverage + 127) / 255);
    }
  }
}

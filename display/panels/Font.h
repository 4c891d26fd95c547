// The front-end's font: every window makes its fonts through this class, so sizes scale alike.
#pragma once

#include <wx/font.h>

class Font : public wxFont {
 public:
  // A font of (4 * size) / 3 points, truncated, so the sizes callers give (8 to 16) read well on
  // today's screens; the other arguments pass through unchanged.
  Font(int size, wxFontFamily family, wxFontStyle style, wxFontWeight weight,
       bool underline = false, const wxString &face = wxEmptyString,
       wxFontEncoding encoding = wxFONTENCODING_DEFAULT);

  // The point size a font made for the given size gets.
  static constexpr int PointSize(int size) { return size * 4 / 3; }
};

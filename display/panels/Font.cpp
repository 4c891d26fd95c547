// The front-end's font.
#include "display/panels/Font.h"

// Sizes pass through PointSize before wxFontInfo sees them, so a size of 9 becomes 12 points and
// 10 becomes 13, truncated.
Font::Font(int size, wxFontFamily family, wxFontStyle style, wxFontWeight weight, bool underline,
           const wxString &face, wxFontEncoding encoding)
    : wxFont(wxFontInfo(PointSize(size))
                 .Family(family)
                 .Style(style)
                 .Weight(weight)
                 .Underlined(underline)
                 .FaceName(face)
                 .Encoding(encoding)) {}

// Texts drawn by the window system into plain pictures: the one place where the board graphics
// need a display.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "display/renderer/RgbPicture.h"

// The width and height of the text in the font.
wxSize MeasureText(const wxString &text, const wxFont &font);

// The text in black on white, as large as its extent; empty when the extent is.
RgbPicture RasterizeText(const wxString &text, const wxFont &font);

// Draws the text in the colour with its upper-left corner at (x, y), blending its anti-aliased
// edges with what lies beneath.
void DrawText(RgbPicture &target, int x, int y, const wxString &text, const wxFont &font,
              const wxColour &colour);

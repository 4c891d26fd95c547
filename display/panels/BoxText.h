// The lines of a box's text, broken so that the box fits the screen.
#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

// The width of a text as it will be drawn, in pixels.
using TextWidth = std::function<int(const wxString &)>;

// The widest a line of a box's text may be: a comfortable reading width of so many average
// characters, and never more than half the screen, which leaves the box's icon, margins and
// buttons room on any screen.
int BoxLineWidth(int screenWidth, int averageCharacterWidth);

// The text's lines, each no wider than the width. The text's own line ends stay; a line that fits
// stays whole. A longer one breaks at its last blank that fits, or inside a path after a "/",
// whichever comes later; a run of characters with neither (a long file name) breaks between two
// characters, never inside one.
std::vector<wxString> BreakBoxText(const wxString &text, int width, const TextWidth &measure);

// The lines joined by line ends: the text a message box shows.
wxString FitBoxText(const wxString &text, int width, const TextWidth &measure);

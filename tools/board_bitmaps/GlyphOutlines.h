// The board's coordinate glyphs, a to h and 1 to 8, drawn from stroke outlines of our own: lines
// and elliptic arcs stroked with round caps and supersampled into coverage bytes.
#pragma once

#include "display/renderer/Glyphs.h"

// The 16 glyphs in the order of "frame.fnt": the letters, then the digits.
GlyphSet MakeCoordinateGlyphs();

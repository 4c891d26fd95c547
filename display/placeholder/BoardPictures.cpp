// Stand-in picture writers for programs built without the board renderer: nothing is written.
#include "../BoardPictures.h"

bool BmpDumpPosition(const OthelloBoard &, const char *, int) { return false; }

bool PngDumpPosition(const OthelloBoard &, const char *, int) { return false; }

// The program's 16 x 16 icon: a green figure with red strokes on black.
#include "display/panels/AppIcon.h"

#include <wx/icon.h>
#include <wx/toplevel.h>

namespace {

// XPM image: 16 x 16 pixels, 17 colours, one character per pixel.
const char *const APP_ICON_XPM[] = {
    "16 16 17 1",       "  c None",         "K c #000000",      "m c #800000",
    "G c #008000",      "o c #808000",      "n c #000080",      "p c #800080",
    "t c #008080",      "d c #808080",      "l c #C0C0C0",      "R c #FF0000",
    "g c #00FF00",      "y c #FFFF00",      "b c #0000FF",      "f c #FF00FF",
    "c c #00FFFF",      "w c #FFFFFF",      "KKKKKKGGGGGKKKKK", "KKKKKGGGGGKKKKKK",
    "KKKKGGGRGGKKKKKK", "KKKGGGRRRGKKKKKK", "KKGGGRRRRGGKKKKK", "KGGGRRRRRGGGKKKG",
    "GGGRRRGRRGGGGGGG", "GGRRRGGRRGGGRGGG", "GGGRGGGRRGGRRRGG", "GGGGGGGRRGRRRGGG",
    "GKKKGGGRRRRRGGGK", "KKKKKGGRRRRGGGKK", "KKKKKKGRRRGGGKKK", "KKKKKKGGRGGGKKKK",
    "KKKKKKGGGGGKKKKK", "KKKKKGGGGGKKKKKK"};

}  // namespace

void SetAppIcon(wxTopLevelWindow *window) { window->SetIcon(wxIcon(APP_ICON_XPM)); }

// Tighter tool bar buttons, so that all 24 fit the window's default width.
#pragma once

class wxToolBar;

// The GTK theme pads each button to about 36 pixels around its 24-pixel picture, which pushes a
// third of the buttons into an overflow menu at the default window width; this trims the padding
// of this tool bar's buttons only.
void MakeToolBarCompact(wxToolBar *bar);

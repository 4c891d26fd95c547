// The main window's tool bar, built from the table of its buttons.
#pragma once

class Language;
class wxBitmap;
class wxFrame;
class wxString;
class wxToolBar;

// Side of the square tool pictures, in pixels.
constexpr int TOOL_PICTURE_SIZE = 24;

// Creates the frame's tool bar with its 24 buttons and separators.
wxToolBar *CreateCommandToolBar(wxFrame *frame);
// Gives every button its tool tip, the command's label without mnemonic marks.
void LabelCommandToolBar(wxToolBar *bar, const Language &language);
// The picture of a button read from "bitmaps/<name>.bmp" of the home directory; a plain
// placeholder, without any message, when the file is missing or unreadable.
wxBitmap LoadToolPicture(const wxString &name);

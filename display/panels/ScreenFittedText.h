// Texts of message boxes and notices broken into lines that fit the screen, and the message boxes
// that show them: a long path or file name must not make a box wider than the screen, out of
// reach of its buttons.
#pragma once

#include <vector>

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

// The part of the screen the window is on that windows may take (the main screen's without a
// window, or for a window on none).
wxRect ScreenAreaOf(const wxWindow *window);

// The lines of the text in the font, none wider than a box over the window's screen allows (the
// main screen without a window).
std::vector<wxString> ScreenFittedLines(const wxString &text, const wxFont &font,
                                        const wxWindow *window);

// The text as a message box shows it, in the box's own font, its lines joined by line ends.
wxString ScreenFittedMessage(const wxString &text, const wxWindow *window);

// The library's modal message box (its style and answers: wxOK, wxYES, wxNO, wxCANCEL) with its
// message so fitted; every message box of the program goes through here.
int ShowMessageBox(const wxString &message, const wxString &caption, long style, wxWindow *parent);

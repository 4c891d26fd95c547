// What the windows tell a program that drives them from outside, such as the end-to-end tests.
#pragma once

#include <wx/string.h>

class wxWindow;

// With the environment variable GVORNA_AUTOMATION set, writes one line "topic text" on the
// standard output, the text's line breaks written as "\n": where the board lies on the screen, the
// texts of the boxes shown. Each starts a line of its own, also after a progress line left
// unfinished (engine/standard_output.h). Nothing otherwise.
void ReportToAutomation(const char *topic, const wxString &text);

// Whether the reports are wanted: a report that must first measure the screen measures nothing
// otherwise.
bool AutomationReportsWanted();

// "painted" and the title of the window's top-level window: the window has painted itself, so a
// screenshot now shows what it shows.
void ReportPainted(const wxWindow *window);

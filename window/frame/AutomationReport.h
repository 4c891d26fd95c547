// What the main window tells a program that drives it from outside, such as the end-to-end tests.
#pragma once

#include <wx/string.h>

// With the environment variable GVORNA_AUTOMATION set, writes one line "topic text" on the
// standard output, the text's line breaks written as "\n": where the board lies on the screen, the
// texts of the boxes shown. Nothing otherwise.
void ReportToAutomation(const char *topic, const wxString &text);

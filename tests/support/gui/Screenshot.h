// Pictures of windows as the test's X display shows them, for checks and for looking at them.
#pragma once

#include <string>

#include <wx/image.h>

class wxWindow;

// The window's pixels on the screen, its frame or border included, once pending paints are done.
wxImage CaptureWindow(wxWindow *window);

// Writes the window's picture to <folder>/<name>.png when the environment variable
// GVORNA_SCREENSHOT_DIR names a folder; otherwise does nothing.
void SaveScreenshot(wxWindow *window, const std::string &name);

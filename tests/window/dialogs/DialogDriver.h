// Running the dialogs in the window tests: a parent frame, a modal run driven by a script, user
// input through the simulator and finding controls.
#pragma once

#include <functional>
#include <vector>

#include <wx/dialog.h>
#include <wx/window.h>

#include "support/gui/WindowChildren.h"

// The frame every dialog of the tests belongs to.
wxWindow *TestFrame();

// Shows the dialog modally and runs the script inside its event loop; returns what ShowModal
// returned. A dialog still open when the script ends is closed with -1.
int RunModal(wxDialog &dialog, const std::function<void()> &script);

// The button whose label is the text.
class wxButton;
wxButton *ButtonLabelled(const wxWindow &window, const wxString &label);

// User input through the X server, each followed by the events it causes.
void Click(wxWindow *control);
void DoubleClick(wxWindow *control, wxPoint inside);
// Typing goes to the end of a field that has the keyboard already, and replaces the text of a
// field that gets it (GTK selects the text of a field it focuses).
void TypeInto(wxWindow *control, const char *text);
void PressKey(wxWindow *window, int key);
// Keys pressed one after the other, all sent before the window handles any.
void PressKeys(wxWindow *window, const std::vector<int> &keys);

// Sets a spin control as the user would and lets its change event run.
class wxSpinCtrl;
void SpinTo(wxSpinCtrl *spin, int value);

// The dialogs of the option commands: the user-defined level, the user's time limits and the
// opening the engine must follow.
#include "window/frame/OthelloWindow.h"

bool OthelloWindow::AskUserDefinedLevel() { return false; }

bool OthelloWindow::AskUserTimeLimits() { return false; }

bool OthelloWindow::AskForcedOpening() { return false; }

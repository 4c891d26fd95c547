// The dialogs of the option commands: the user-defined level, the user's time limits and the
// opening the engine must follow.
#include "window/frame/OthelloWindow.h"

#include "window/dialogs/CustomLevelDialog.h"
#include "window/dialogs/OpeningSelectionDialog.h"
#include "window/dialogs/TimeLimitDialog.h"

bool OthelloWindow::AskUserDefinedLevel() {
  CustomLevelDialog dialog(this, *currentLanguage, &options.userMidgameDepth,
                           &options.userExactDepth, &options.userWldDepth);
  return dialog.ShowModal() == wxID_OK;
}

bool OthelloWindow::AskUserTimeLimits() {
  TimeLimitDialog dialog(this, *currentLanguage, &options.blackTimeLimit, &options.whiteTimeLimit);
  return dialog.ShowModal() != 0;
}

bool OthelloWindow::AskForcedOpening() {
  OpeningSelectionDialog dialog(this, *currentLanguage, &displayedGame, options.forcedOpening);
  return dialog.ShowModal() != 0;
}

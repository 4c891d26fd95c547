// The dialogs of the option commands: the user-defined level, the user's time limits and the
// opening the engine must follow.
#include "window/frame/OthelloWindow.h"

#include "window/dialogs/CustomLevelDialog.h"
#include "window/dialogs/OpeningSelectionDialog.h"
#include "window/dialogs/TimeLimitDialog.h"

bool OthelloWindow::AskUserDefinedLevel() {
  CustomLevelDialog dialog(
      this, *currentLanguage,
      {options.userMidgameDepth, options.userExactDepth, options.userWldDepth});
  if (dialog.ShowModal() != wxID_OK)
    return false;
  const DepthTriple depths = dialog.GetDepths();
  options.userMidgameDepth = depths.first;
  options.userExactDepth = depths.second;
  options.userWldDepth = depths.third;
  return true;
}

bool OthelloWindow::AskUserTimeLimits() {
  TimeLimitDialog dialog(this, *currentLanguage, {options.blackTimeLimit, options.whiteTimeLimit});
  if (dialog.ShowModal() == 0)
    return false;
  const TimeAllowances allowances = dialog.GetAllowances();
  options.blackTimeLimit = allowances.black;
  options.whiteTimeLimit = allowances.white;
  return true;
}

bool OthelloWindow::AskForcedOpening() {
  OpeningSelectionDialog dialog(this, *currentLanguage, displayedGame);
  if (dialog.ShowModal() == 0)
    return false;
  options.forcedOpening = dialog.GetOpening();
  return true;
}

// Which of the tool bar's buttons a player reaches on the bar itself.
#pragma once

class wxToolBar;

// The buttons the bar shows, and all of its buttons: those that do not fit its width go into an
// overflow menu, out of sight.
struct ToolsInReach {
  int shown;
  int count;
};

ToolsInReach ToolBarReach(wxToolBar *bar);

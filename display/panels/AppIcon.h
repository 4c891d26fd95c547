// The program's 16 x 16 icon for its top-level windows.
#pragma once

class wxTopLevelWindow;

// Gives the window the program's icon.
void SetAppIcon(wxTopLevelWindow *window);

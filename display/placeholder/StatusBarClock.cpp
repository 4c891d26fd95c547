// Stand-in status bar hook for programs built without the display: there is no clock to draw.
#include "../StatusBarClock.h"

void SetStatusBarClock(OthelloClock &) {}

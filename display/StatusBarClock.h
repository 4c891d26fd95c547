// The status bar's hook for the clock it shows.
#pragma once

class OthelloClock;

// From now on the status bar draws both remaining times from this clock, which must outlive it.
void SetStatusBarClock(OthelloClock &clock);

// The clock registered last; null before the first registration.
OthelloClock *RegisteredStatusBarClock();

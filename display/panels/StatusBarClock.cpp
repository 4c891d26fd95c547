// The game clock the status bar shows, registered by the controller.
#include "display/StatusBarClock.h"

namespace {

OthelloClock *registeredClock = nullptr;

}  // namespace

void SetStatusBarClock(OthelloClock &clock) { registeredClock = &clock; }

OthelloClock *RegisteredStatusBarClock() { return registeredClock; }

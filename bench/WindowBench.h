// What the benchmarks of windows share: wall-clock milliseconds, and letting the window system
// catch up before a time is taken.
#pragma once

#include <chrono>

#include <wx/app.h>

namespace window_bench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// Lets the window system catch up: pending events, layout and painting.
inline void Settle() {
  for (int round = 0; round < 5; round++) {
    wxTheApp->ProcessPendingEvents();
    while (wxTheApp->Pending())
      wxTheApp->Dispatch();
    wxTheApp->ProcessIdle();
  }
}

}  // namespace window_bench

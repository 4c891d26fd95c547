// Running the event loop from in-process window tests.
#include "support/gui/GuiEvents.h"

#include <thread>

#include <wx/app.h>
#include <wx/evtloop.h>

void RunPendingEvents() {
  // Several rounds: a paint or idle handler may queue further events.
  for (int round = 0; round < 10; ++round) {
    wxTheApp->ProcessPendingEvents();
    while (wxTheApp->Pending())
      wxTheApp->Dispatch();
    if (!wxTheApp->ProcessIdle() && !wxTheApp->Pending())
      break;
  }
}

bool RunEventsUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end)
      return false;
    RunPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

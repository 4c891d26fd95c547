// The pointer over a frame, whichever of the frame's windows lies under it.
#include "window/frame/PointerWatch.h"

#include <utility>

#include <wx/event.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

PointerWatch::PointerWatch(wxWindow &frame_, std::function<void(wxPoint)> moved_)
    : frame(frame_), moved(std::move(moved_)), startedAt(wxGetMousePosition()) {
  // Registered as a global filter, it sees each application event before any handler does, until
  // the destructor removes it.
  wxEvtHandler::AddFilter(this);
}

PointerWatch::~PointerWatch() { wxEvtHandler::RemoveFilter(this); }

int PointerWatch::FilterEvent(wxEvent &event) {
  const wxEventType type = event.GetEventType();
  if (type != wxEVT_MOTION && type != wxEVT_ENTER_WINDOW && type != wxEVT_LEAVE_WINDOW)
    return Event_Skip;
  auto *window = wxDynamicCast(event.GetEventObject(), wxWindow);
  // Only windows whose top-level parent is this frame count, so pointer events in a dialog or
  // another frame pass by unreported.
  if (window == nullptr || wxGetTopLevelParent(window) != &frame)
    return Event_Skip;
  const wxPoint at = wxGetMousePosition();
  // Once the pointer has left its starting place this stays true, so a later return to that same
  // spot is still reported.
  movedSinceStart = movedSinceStart || at != startedAt;
  if (movedSinceStart)
    moved(frame.ScreenToClient(at));
  return Event_Skip;
}

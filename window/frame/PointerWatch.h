// The pointer over a frame, whichever of the frame's windows lies under it.
#pragma once

#include <functional>

#include <wx/eventfilter.h>
#include <wx/gdicmn.h>

class wxWindow;

// While it lives, tells where the pointer is, in the frame's client coordinates, each time a
// window of the frame hears the pointer move, arrive or go, once the pointer has moved from where
// it stood as the watch began: a window that comes to lie under a pointer standing still has not
// been reached by it. GTK tells only the window under the pointer, not the frame around it; a
// pointer that jumps onto a window brings no motion, only crossings, and a jump from a panel onto
// the frame's own margin at times brings the frame nothing at all, only the panel's leaving: so
// the pointer's place is asked for, not taken from the event.
class PointerWatch : public wxEventFilter {
 public:
  PointerWatch(wxWindow &frame, std::function<void(wxPoint)> moved);
  ~PointerWatch() override;
  PointerWatch(const PointerWatch &) = delete;
  PointerWatch &operator=(const PointerWatch &) = delete;

  int FilterEvent(wxEvent &event) override;

 private:
  wxWindow &frame;
  std::function<void(wxPoint)> moved;
  // On the screen.
  const wxPoint startedAt;
  bool movedSinceStart = false;
};

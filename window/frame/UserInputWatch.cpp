// The user's input, told before the program handles it.
#include "window/frame/UserInputWatch.h"

#include <utility>

#include <wx/event.h>

UserInputWatch::UserInputWatch(std::function<void()> arriving_) : arriving(std::move(arriving_)) {
  wxEvtHandler::AddFilter(this);
}

UserInputWatch::~UserInputWatch() { wxEvtHandler::RemoveFilter(this); }

int UserInputWatch::FilterEvent(wxEvent &event) {
  // A menu's own windows are GTK's, whose clicks reach the program only as the command chosen.
  if (event.GetEventCategory() == wxEVT_CATEGORY_USER_INPUT || event.GetEventType() == wxEVT_MENU)
    arriving();
  return Event_Skip;
}

// Binding the main window's commands so that each runs only while its update rule holds, and the
// menus and the tool bar show which may run.
#pragma once

#include <wx/event.h>

#include "CommandId.h"
#include "CommandTable.h"
#include "UpdateRules.h"

// The frame provides `CommandState CommandStateNow() const`.

// Binds the handler to the commands first..last. Accelerators run a command even while its item
// is disabled, and events queued before a search began arrive during it: the rule is asked again
// here, before the handler acts.
template <typename Frame>
void BindCommand(Frame *frame, int first, int last, void (Frame::*handler)(wxCommandEvent &)) {
  frame->Bind(
      wxEVT_MENU,
      [frame, handler](wxCommandEvent &event) {
        if (IsEnabled(RuleOf(event.GetId()), frame->CommandStateNow()))
          (frame->*handler)(event);
      },
      first, last);
}

template <typename Frame>
void BindCommand(Frame *frame, int id, void (Frame::*handler)(wxCommandEvent &)) {
  BindCommand(frame, id, id, handler);
}

// Enables and disables every menu item and tool bar button by its rule; those without a rule are
// left enabled, and no check mark is touched.
template <typename Frame>
void BindCommandUpdates(Frame *frame) {
  frame->Bind(
      wxEVT_UPDATE_UI,
      [frame](wxUpdateUIEvent &event) {
        const UpdateRule rule = RuleOf(event.GetId());
        if (rule != UpdateRule::Always)
          event.Enable(IsEnabled(rule, frame->CommandStateNow()));
      },
      ID_MENU_COMMAND_FIRST, ID_MENU_COMMAND_LAST);
}

// The main window's commands dispatched to their handlers, each only while its update rule
// holds, and the menus and the tool bar told which may run.
#pragma once

#include <functional>
#include <map>

#include <wx/event.h>

#include "CommandId.h"
#include "CommandTable.h"
#include "UpdateRules.h"

// The frame provides `CommandState CommandStateNow() const`.
template <typename Frame>
class CommandDispatcher {
 public:
  using Handler = void (Frame::*)(wxCommandEvent &);
  // Told of every menu command delivered: its id, and whether its rule let it run.
  using Observer = std::function<void(int id, bool ran)>;

  void Add(int first, int last, Handler handler) {
    for (int id = first; id <= last; id++)
      handlers[id] = handler;
  }
  void Add(int id, Handler handler) { Add(id, id, handler); }

  // Binds the menu commands (menu items, tool bar buttons, accelerators) and their update
  // events. Accelerators run a command even while its item is disabled, and commands queued
  // before a search began arrive during it: the rule is asked again before the handler acts.
  void Bind(Frame *frame, Observer observer = nullptr) {
    frame->Bind(
        wxEVT_MENU,
        [this, frame, observer](wxCommandEvent &event) {
          const int id = event.GetId();
          const bool ran = IsEnabled(RuleOf(id), frame->CommandStateNow());
          if (observer)
            observer(id, ran);
          const auto found = handlers.find(id);
          if (ran && found != handlers.end())
            (frame->*found->second)(event);
        },
        ID_MENU_COMMAND_FIRST, ID_MENU_COMMAND_LAST);
    // Items and buttons without a rule are left enabled, and no check mark is touched.
    frame->Bind(
        wxEVT_UPDATE_UI,
        [frame](wxUpdateUIEvent &event) {
          const UpdateRule rule = RuleOf(event.GetId());
          if (rule != UpdateRule::Always)
            event.Enable(IsEnabled(rule, frame->CommandStateNow()));
        },
        ID_MENU_COMMAND_FIRST, ID_MENU_COMMAND_LAST);
  }

 private:
  std::map<int, Handler> handlers;
};

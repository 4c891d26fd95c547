// The program with a probe inside that gives two commands in the main loop while an option's redraw
// waits there. It takes the user's step forward over and makes it itself from the main loop,
// switching the evaluations on the board off while the step's board is drawn; as the step's
// handling returns, it goes to the start of the game with a step forward queued behind. A user's
// keys arrive there only between the end of a showing and the window's next idle time, which no key
// sent from outside can be timed to hit; the test that runs the program (RedrawProbe_test.cpp)
// replays a game and steps in it.

#include <wx/eventfilter.h>

#include "ProbedApp.h"
#include "display/AutomationReport.h"
#include "window/commands/CommandId.h"
#include "window/frame/OthelloWindow.h"

namespace {

// Takes the user's first step forward over, once.
class CommandsBehindAWaitingRedraw : public wxEventFilter {
 public:
  explicit CommandsBehindAWaitingRedraw(OthelloWindow *window_) : window(window_) {
    wxEvtHandler::AddFilter(this);
    window->Bind(wxEVT_IDLE, &CommandsBehindAWaitingRedraw::OnIdle, this);
  }
  ~CommandsBehindAWaitingRedraw() override { wxEvtHandler::RemoveFilter(this); }
  CommandsBehindAWaitingRedraw(const CommandsBehindAWaitingRedraw &) = delete;
  CommandsBehindAWaitingRedraw &operator=(const CommandsBehindAWaitingRedraw &) = delete;

  int FilterEvent(wxEvent &event) override {
    if (stage != Stage::WAITING || event.GetEventType() != wxEVT_MENU || event.GetId() != ID_STEP_FORWARD)
      return Event_Skip;
    stage = Stage::CUED;
    return Event_Processed;
  }

 private:
  enum class Stage { WAITING, CUED, STEPPING, DONE };

  void Command(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    window->ProcessWindowEvent(command);
  }

  void OnIdle(wxIdleEvent &event) {
    event.Skip();
    if (stage == Stage::STEPPING) {
      // Inside the step, which lets events run while its board is drawn: the option's redraw
      // waits until the step has been shown.
      stage = Stage::DONE;
      Command(ID_EVALS_ON_BOARD);
      return;
    }
    if (stage != Stage::CUED)
      return;
    // In the main loop's idle time.
    stage = Stage::STEPPING;
    Command(ID_STEP_FORWARD);
    // The step has been shown and the redraw waits: two keys that arrive now.
    ReportToAutomation("probe", "going to the start");
    window->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, ID_STEP_FORWARD));
    Command(ID_GOTO_START);
  }

  OthelloWindow *window;
  Stage stage = Stage::WAITING;
};

}  // namespace

class RedrawProbeApp : public ProbedApp<CommandsBehindAWaitingRedraw> {};

wxIMPLEMENT_APP(RedrawProbeApp);

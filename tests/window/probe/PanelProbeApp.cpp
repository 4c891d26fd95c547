// The program with a probe inside that takes a move back at one exact moment: while the
// information panel lets events run as a step forward is shown, after the board and the panel have
// shown the step and before the status line has. No key sent from outside can be timed to arrive
// there; the test that runs the program (PanelProbe_test.cpp) replays a game and steps in it.
#include <array>

#include <wx/eventfilter.h>

#include "ProbedApp.h"
#include "display/AutomationReport.h"
#include "display/panels/OthelloInfoPanel.h"
#include "display/panels/StatusBarTexts.h"
#include "window/commands/CommandId.h"
#include "window/frame/OthelloWindow.h"

namespace {

OthelloInfoPanel *InfoPanelOf(wxWindow *window) {
  for (wxWindow *child : window->GetChildren())
    if (auto *panel = dynamic_cast<OthelloInfoPanel *>(child))
      return panel;
  return nullptr;
}

// Arms itself at the first step forward; the first time the window then lets events run with the
// panel's counts changed and the status line's score not yet, it takes a move back, once.
class TakeBackInsideThePanel : public wxEventFilter {
 public:
  explicit TakeBackInsideThePanel(OthelloWindow *window_) : window(window_), panel(InfoPanelOf(window_)) {
    wxEvtHandler::AddFilter(this);
    window->Bind(wxEVT_IDLE, &TakeBackInsideThePanel::OnIdle, this);
  }
  ~TakeBackInsideThePanel() override { wxEvtHandler::RemoveFilter(this); }
  TakeBackInsideThePanel(const TakeBackInsideThePanel &) = delete;
  TakeBackInsideThePanel &operator=(const TakeBackInsideThePanel &) = delete;

  int FilterEvent(wxEvent &event) override {
    if (!done && !armed && event.GetEventType() == wxEVT_MENU && event.GetId() == ID_STEP_FORWARD) {
      armed = true;
      counts = panel->GetCountTexts();
      score = ScoreShown();
    }
    return Event_Skip;
  }

 private:
  wxString ScoreShown() const { return window->GetStatusBar()->GetStatusText(FIELD_SCORE); }

  void OnIdle(wxIdleEvent &event) {
    event.Skip();
    if (!armed || panel->GetCountTexts() == counts || ScoreShown() != score)
      return;
    armed = false;
    done = true;
    ReportToAutomation("probe", "taking back");
    wxCommandEvent takeBack(wxEVT_MENU, ID_TAKE_BACK);
    window->ProcessWindowEvent(takeBack);
  }

  OthelloWindow *window;
  OthelloInfoPanel *panel;
  bool armed = false;
  bool done = false;
  std::array<wxString, 2> counts;
  wxString score;
};

}  // namespace

class PanelProbeApp : public ProbedApp<TakeBackInsideThePanel> {};

wxIMPLEMENT_APP(PanelProbeApp);

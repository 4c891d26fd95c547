// The re-entrancy torture, driven from inside the real program: every command of the command table
// issued inside a search, inside the book's learning, between the steps of a flip animation and
// inside a close, in every session. A timer that the engine's call-back and the animation dispatch
// like any other event issues the commands; a modal dialog hook answers every box without showing
// it, and issues the commands of a close while the quit question is asked.
#pragma once

#include <array>
#include <random>
#include <vector>

#include <wx/event.h>
#include <wx/modalhook.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "model/ModeType.h"

class OthelloWindow;

class TortureDriver : public wxEvtHandler, public wxModalDialogHook {
 public:
  enum Situation { SEARCH, LEARNING, ANIMATION, CLOSE, SITUATION_COUNT, NO_SITUATION = SITUATION_COUNT };

  // Drives the window until every situation of every session has had its commands, or its time
  // ran out; then closes the program, answering yes.
  explicit TortureDriver(OthelloWindow *window);
  ~TortureDriver() override;

 protected:
  int Enter(wxDialog *dialog) override;
  void Exit(wxDialog *) override {}

 private:
  struct Phase {
    ModeType mode;
    int sessionCommand;
    Situation situation;
  };

  // Issues a command whenever it arrives inside a situation.
  void OnProbe(wxTimerEvent &);
  // Steers towards the next situation whenever it arrives outside one.
  void OnSteer(wxTimerEvent &);
  // The situation the tick arrived in: inside a search or learning, between animation steps.
  Situation SituationNow() const;
  // Brings the window towards the phase's session and situation.
  void Steer();
  void ProvokeSearch();
  void ProvokeAnimation();
  // A legal move of the side to move, played as a click on its square; false when there is none.
  bool PlayAMove();
  // Issues the next command not yet issued in the situation and session, or any command.
  void IssueNext(Situation situation);
  // Every command not yet issued in the situation and session, one after the other.
  void IssueAll(Situation situation);
  // A command as a menu sends it, a check item with its new state (random when not given).
  void Issue(int id);
  void Issue(int id, bool checked);
  bool Covered(Situation situation, ModeType mode) const;
  void Finish();
  // One line per situation and session: the commands issued there, all commands, and whether the
  // session was reached at all.
  void ReportCoverage() const;

  wxWeakRef<OthelloWindow> window;
  wxTimer probe;
  wxTimer steer;
  std::mt19937 random;
  std::vector<int> commands;
  std::vector<Phase> phases;
  std::size_t phase = 0;
  long phaseEnd = 0;
  int provocations = 0;
  // issued[situation][mode][index of the command]
  std::vector<std::vector<std::vector<bool>>> issued;
  // The sessions the window was in at some tick.
  std::array<bool, SETUP_MODE + 1> reached{};
  std::size_t nextCommand = 0;
  bool steering = false;
  bool closing = false;
  bool finishing = false;
  bool closedWindowTortured = false;
  int finishingTicks = 0;
  int hookDepth = 0;
};

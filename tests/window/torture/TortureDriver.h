// The re-entrancy torture, driven from inside the real program: every command of the command table
// and every gesture on the board and the move lists (legal, illegal and right-button clicks,
// double clicks in the history and the evaluation list) issued inside a search, inside the book's
// learning, between the steps of a flip animation and inside a close, in every session, in a
// timed game. A timer that the engine's call-back and the animation dispatch like any other event
// issues them; a modal dialog hook answers every box without showing it, and issues the commands
// of a close while the quit question is asked. All along it checks that no clock runs while no
// side is to move, and reports each time one does.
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
class wxDialog;

class TortureDriver : public wxEvtHandler, public wxModalDialogHook {
 public:
  enum Situation { SEARCH, LEARNING, ANIMATION, CLOSE, SITUATION_COUNT, NO_SITUATION = SITUATION_COUNT };

  // Answers the program's boxes from now on: made before the main window, so that the window's
  // own watch over the boxes sees each one open first, and closed once answered.
  TortureDriver();
  ~TortureDriver() override;

  // Drives the window until every situation of every session has had its commands, or its time
  // ran out; then closes the program, answering yes.
  void Drive(OthelloWindow *window);

 protected:
  int Enter(wxDialog *dialog) override;
  void Exit(wxDialog *) override {}

 private:
  // The answer given in place of the box's user.
  int Answer(wxDialog *dialog);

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
  // Forces a search that has gone on too long to end. The window's idle events do it: a search
  // started inside the handlers of both timers lets neither run again, but the engine's call-back
  // always processes idle events.
  void OnIdle(wxIdleEvent &event);
  void ForceLongSearch();
  // Brings the window towards the phase's session and situation.
  void Steer();
  void SteerInto(const Phase &target);
  void ProvokeSearch();
  void ProvokeAnimation();
  // A left click on a square where the side to move may play, or may not; false when there is
  // none.
  bool ClickSquare(bool legal);
  // A right-button preview on any square, ended at once or left for the next click to end.
  void RightClick();
  // Issues the next command or gesture not yet issued in the situation and session, gestures
  // first, or any command.
  void IssueNext(Situation situation);
  // Every command not yet issued in the situation and session, one after the other.
  void IssueAll(Situation situation);
  // A command as a menu sends it, a check item with its new state (random when not given), or a
  // gesture.
  void Issue(int id);
  void Issue(int id, bool checked);
  void Gesture(int id);
  // The controller's session: the window shows a retrograde analysis as an analysis.
  ModeType SessionNow() const;
  // Whether practice's evaluation of every move is on the stack.
  bool PracticeScoring() const;
  // Whether the phase goes on past its time: practice's scoring search waits for a legal click
  // inside it, the situation the test must see whatever the load.
  bool Awaits(const Phase &target) const;
  bool Covered(Situation situation, ModeType mode) const;
  // No clock runs while no side is to move: while the game waits for Start, once it is over,
  // while a side is told to pass, while a box holds the engine's search; a clock that runs is the
  // side to move's. A fault is reported with the place it was seen in.
  void CheckClocks(const char *where, const wxDialog *box = nullptr);
  bool StartButtonShown() const;
  void Finish();
  // One line per situation and session: the commands issued there, all commands, and whether the
  // session was reached at all; then how many of each gesture were made while practice's moves
  // were scored.
  void ReportCoverage() const;
  // The phase begun, so that a torture that does not end tells where it stood.
  void ReportPhase() const;

  wxWeakRef<OthelloWindow> window;
  wxTimer probe;
  wxTimer steer;
  std::mt19937 random;
  // The commands of the menus and keys, then the gestures.
  std::vector<int> commands;
  std::vector<Phase> phases;
  std::size_t phase = 0;
  long phaseEnd = 0;
  // When the search going on was first seen; 0 while none is.
  long searchSince = 0;
  int provocations = 0;
  // issued[situation][mode][index of the command]
  std::vector<std::vector<std::vector<bool>>> issued;
  // The sessions the window was in at some tick.
  std::array<bool, SETUP_MODE + 1> reached{};
  // Gestures made while practice's evaluation of every move was on the stack, by gesture; a click
  // only when there was a square to click.
  std::vector<int> scoringGestures;
  std::size_t nextCommand = 0;
  bool steering = false;
  bool confirmNextBox = false;
  bool negamaxRan = false;
  bool closing = false;
  bool finishing = false;
  bool closedWindowTortured = false;
  int finishingTicks = 0;
  int hookDepth = 0;
};

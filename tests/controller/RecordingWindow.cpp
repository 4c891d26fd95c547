// The recording main window of the controller's tests.
#include "RecordingWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/OthelloMove.h"
#include "model/OthelloProgram.h"

namespace {

// Games appear in call texts only as their number of moves, so a twelve-move game shows as
// "UpdateWindow(12)" and tests compare plain strings.
std::string Moves(const OthelloGame &game) { return std::to_string(game.GetNumberOfMoves()); }

}  // namespace

RecordingWindow::RecordingWindow(OthelloProgram &program_) : program(program_) {}

// rfind(prefix, 0) can match only at the start of the call, so "UpdateAnalysis(" picks
// "UpdateAnalysis(3)" and nothing that merely contains it; the calls keep their order.
std::vector<std::string> RecordingWindow::CallsStartingWith(const std::string &prefix) const {
  std::vector<std::string> found;
  for (const std::string &call : calls)
    if (call.rfind(prefix, 0) == 0)
      found.push_back(call);
  return found;
}

// The trigger is moved out and erased before it runs, so it fires once, and an action that records
// the same text again does not run it a second time; a call after destruction is still appended,
// as well as failing the test.
void RecordingWindow::Record(const std::string &call) {
  if (destroyed)
    ADD_FAILURE() << "call after the window was destroyed: " << call;
  calls.push_back(call);
  const auto trigger = triggers.find(call);
  if (trigger != triggers.end()) {
    const Action action = std::move(trigger->second);
    triggers.erase(trigger);
    action();
  }
}

// The window hands the square to the controller, which decides.
void RecordingWindow::ClickSquare(int row, int column) { program.SquareSelected(SquareType(row, column)); }

// During a move search or the evaluation of all moves, the close goes to the controller, whose
// RequestClose later decides it; otherwise the window closes at once and no RequestClose is
// recorded.
void RecordingWindow::Close() {
  // While a search is on the stack the window closes once the engine has returned.
  const EngineWork work = program.GetEngineWork();
  if (work == EngineWork::MOVE || work == EngineWork::ALL_MOVES)
    program.ExitProgram();
  else
    AcceptClose();
}

void RecordingWindow::TakeBack() { program.TakeBackRequested(); }

void RecordingWindow::Force() { program.ForceComputerMove(); }

void RecordingWindow::StepForward() {
  // The same guard as the real command: an engine at work, a run in progress or a window not
  // waiting for the user makes the step a no-op.
  const bool waiting =
      program.GetEngineWork() == EngineWork::IDLE && !program.RunInProgress() && readiness == WAITING_FOR_USER;
  if (!waiting || shownGame.IsGameOver())
    return;
  if (windowMode == REPLAY_MODE)
    program.StepForwardRequested();
  else if ((windowMode == GAME_MODE || windowMode == PRACTICE_MODE) && program.CanStepForward())
    program.PlayerMovePerformed(program.GetForwardMove());
}

void RecordingWindow::Dispatch() {
  // With no hook set, dispatching does nothing.
  if (atEveryDispatch)
    atEveryDispatch();
}

void RecordingWindow::PressStart() {
  // As the real window: a click the controller cannot take leaves the button where it is.
  if (!startButtonShown || !program.MayStartGame())
    return;
  // The window stops waiting for Start before the controller is told, so the calls StartGame makes
  // find the button already hidden.
  SetReadiness(READY);
  ShowStartButton(false);
  program.StartGame();
}

void RecordingWindow::AcceptClose() {
  // The window leaves the controller first; any call recorded after this fails the test.
  program.RemoveOthelloWindow();
  destroyed = true;
}

void RecordingWindow::SetTitle(const char *text) {
  title = text;
  Record(std::string("SetTitle(") + text + ")");
}

void RecordingWindow::SetReadiness(InterfaceStatus status) {
  readiness = status;
  Record("SetReadiness(" + std::to_string(status) + ")");
}

void RecordingWindow::UpdateWindow(OthelloGame &game, bool quick) {
  shownGame = game;
  Record("UpdateWindow(" + Moves(game) + (quick ? ",quick)" : ")"));
  // The hook runs after the call is recorded, while the position is shown, so an action can see
  // and react to "UpdateWindow(n)".
  Dispatch();
}

void RecordingWindow::ClearStatusBar() { Record("ClearStatusBar"); }

void RecordingWindow::UpdateClocks(OthelloClock &) { Record("UpdateClocks"); }

void RecordingWindow::UpdateComputerStats(ComputerStats &) { Record("UpdateComputerStats"); }

void RecordingWindow::UpdatePrincipalVariation(const char *) { Record("UpdatePrincipalVariation"); }

void RecordingWindow::UpdateCurrentScore(const char *) { Record("UpdateCurrentScore"); }

void RecordingWindow::UpdateComputerEvaluations(OthelloMove &move) {
  Record("UpdateComputerEvaluations(" + move.GetMoveString() + ")");
}

bool RecordingWindow::Init(const char *name, ModeType mode, OthelloGame &game) {
  // The counter rises before the trigger and the dispatch run; a nested Init or InitSetup raises
  // it again. For example, session 3 is entered, a trigger on "InitPractice(0)" enters session 4,
  // and the outer Init sees 4 and returns false without touching readiness.
  const unsigned long long session = ++sessionsEntered;
  windowMode = mode;
  shownGame = game;
  startButtonShown = false;
  Record(std::string(name) + "(" + Moves(game) + ")");
  Dispatch();
  // A session that a command let through has entered stands as that command left it.
  if (sessionsEntered != session)
    return false;
  readiness = READY;
  return true;
}

void RecordingWindow::InitGame(OthelloGame &game) { Init("InitGame", GAME_MODE, game); }

void RecordingWindow::InitPractice(OthelloGame &game) {
  shownEvaluations.Clear();
  Init("InitPractice", PRACTICE_MODE, game);
}

void RecordingWindow::InitReplay(OthelloGame &game) { Init("InitReplay", REPLAY_MODE, game); }

void RecordingWindow::InitAnalysis(OthelloGame &game) {
  // An analysis replaced while being entered is not started.
  if (Init("InitAnalysis", ANALYSIS_MODE, game))
    program.StartGame();
}

void RecordingWindow::InitSelfPlay(OthelloGame &game) { Init("InitSelfPlay", SELF_PLAY_MODE, game); }

void RecordingWindow::InitSetup(OthelloGame &game) {
  // Counts as a session entered, so an enclosing Init knows it was replaced, but it dispatches
  // nothing and leaves readiness alone.
  ++sessionsEntered;
  windowMode = SETUP_MODE;
  shownGame = game;
  startButtonShown = false;
  Record("InitSetup(" + Moves(game) + ")");
}

void RecordingWindow::GetPlayerMove(OthelloGame &game, int row, int column) {
  shownGame = game;
  // The user's move is asked for, not Start.
  startButtonShown = false;
  Record("GetPlayerMove(" + Moves(game) + "," + std::to_string(row) + "," + std::to_string(column) + ")");
  if (game.IsGameOver())
    return;
  const ColorType side = game.GetAtMove();
  // A square given by the controller, such as a click remembered during a search
  // ("GetPlayerMove(0,5,6)" for f5), is played at once if legal; (0,0) asks for nothing.
  if (row >= 1 && column >= 1) {
    const OthelloMove move(SquareType(row, column), side);
    if (game.ValidMove(move)) {
      program.PlayerMovePerformed(move);
      return;
    }
  }
  if (autoForcedMoves && program.GetForcedMovesEnabled() && windowMode == GAME_MODE) {
    OthelloMove lone;
    int legal = 0;
    // Counts the legal squares; lone keeps the last one found, which is the only one when exactly
    // one exists.
    for (int r = 1; r <= 8; r++)
      for (int c = 1; c <= 8; c++)
        if (game.ValidMove(OthelloMove(SquareType(r, c), side))) {
          legal++;
          lone = OthelloMove(SquareType(r, c), side);
        }
    if (legal == 1) {
      program.PlayerMovePerformed(lone);
      return;
    }
  }
  SetReadiness(WAITING_FOR_USER);
}

void RecordingWindow::AskForPass() {
  Record("AskForPass");
  // A pass is answered at once for the side to move in the last shown game.
  program.PlayerMovePerformed(OthelloMove(SquareType(), shownGame.GetAtMove()));
}

void RecordingWindow::AskForStart() {
  Record("AskForStart");
  // Readiness changes here without a SetReadiness call, so only "AskForStart" is recorded.
  readiness = WAITING_FOR_USER;
  startButtonShown = true;
}

void RecordingWindow::ShowStartButton(bool show) {
  startButtonShown = show;
  Record(std::string("ShowStartButton(") + (show ? "1" : "0") + ")");
}

void RecordingWindow::ShowPassButton(bool show) { Record(std::string("ShowPassButton(") + (show ? "1" : "0") + ")"); }

void RecordingWindow::ShowEvaluationList(OthelloMoveList &moves) {
  shownEvaluations = moves;
  Record("ShowEvaluationList(" + std::to_string(moves.Size()) + ")");
}

void RecordingWindow::AnnounceGameOver(OthelloGame &game, PlayerType black, PlayerType white) {
  announcements++;
  Record("AnnounceGameOver(" + Moves(game) + "," + std::to_string(black) + "," + std::to_string(white) + ")");
}

void RecordingWindow::SleepingAction() {
  Record("SleepingAction");
  // The depth rises before the hook and the queued action run, so a search started from inside
  // them records a depth of 2; each call takes at most one queued action, first in first out.
  sleepDepth++;
  deepestSleep = std::max(deepestSleep, sleepDepth);
  Dispatch();
  if (!duringSleep.empty()) {
    const Action action = std::move(duringSleep.front());
    duringSleep.pop_front();
    action();
  }
  sleepDepth--;
}

void RecordingWindow::ClearAnalysis() { Record("ClearAnalysis"); }

void RecordingWindow::UpdateAnalysis(OthelloGame &, int moveNumber) {
  Record("UpdateAnalysis(" + std::to_string(moveNumber) + ")");
}

void RecordingWindow::UpdateInfoPanelAnalysisInfo(const char *playedMove, const char *playedScore, const char *bestMove,
                                                  const char *bestScore) {
  Record(std::string("UpdateInfoPanelAnalysisInfo(") + playedMove + "," + playedScore + "," + bestMove + "," +
         bestScore + ")");
}

void RecordingWindow::ClearInfoPanelAnalysisInfo() { Record("ClearInfoPanelAnalysisInfo"); }

void RecordingWindow::RequestClose() {
  Record("RequestClose");
  // The close handler: the engine is idle now, so the close is accepted unless the user refuses.
  if (!refuseClose)
    AcceptClose();
}

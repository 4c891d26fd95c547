// The controller's play loop: the next step of each session, the computer's and the user's
// moves, take-backs and the engine's call-back.
#include "OthelloProgram.h"

#include <cstdio>

#include <wx/time.h>
#include <wx/utils.h>

#include "DisplayInterface.h"
#include "ErrorReport.h"
#include "OthelloClock.h"
#include "Vorna.h"
#include "storage/RegularFile.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

// Every move handed to MakeMove is appended to this file by TraceMove, together with the mode,
// before MakeMove checks the window or the move.
constexpr const char *MOVE_TRACE_NAME = "foo.log";
// How long the pause after a move sleeps between two rounds of event dispatch.
constexpr unsigned long PAUSE_POLL_MILLISECONDS = 10;
// Where the invariant checks of the play loop report from.
constexpr int PROCEED_MODE_LINE = 1760;
constexpr int PLAYER_MOVE_MODE_LINE = 1074;

// Local wall-clock milliseconds from wxWidgets; this is the default time source for the pause
// after a move.
long long GuiMilliseconds() { return wxGetLocalTimeMillis().GetValue(); }

// Read only by PauseAfterMove. SetMillisecondSource replaces it, and a null source puts
// GuiMilliseconds back, so the pause never calls through a null pointer.
OthelloProgram::MillisecondSource millisecondSource = GuiMilliseconds;

// Opens the trace for appending on each call and closes it right after one line, so each line is
// written out before the move is tried. A file that cannot be opened just leaves that move
// untraced.
void TraceMove(int mode, const OthelloMove &move) {
  if (std::FILE *trace = OpenRegularFile(MOVE_TRACE_NAME, "a")) {
    std::fprintf(trace, "mode=%d move=%s\n", mode, move.GetMoveString().c_str());
    std::fclose(trace);
  }
}

// The principal variation of a move as a text.
std::string VariationOf(const OthelloMove &move) {
  // The buffer has the size OthelloMove declares for its texts; the variation is written into it
  // and copied into the returned string.
  char text[OthelloMove::TEXT_SIZE];
  move.GetPrincipalVariationString(text, sizeof text);
  return text;
}

// Marks a run as going on for as long as it lives.
class RunMark {
 public:
  // Keeps the flag's earlier value rather than false, so a run inside another run restores the
  // outer run's true when it ends, instead of clearing it.
  explicit RunMark(bool &flag_) : flag(flag_), before(flag_) { flag = true; }
  ~RunMark() { flag = before; }
  RunMark(const RunMark &) = delete;
  RunMark &operator=(const RunMark &) = delete;

 private:
  bool &flag;
  bool before;
};

}  // namespace

void OthelloProgram::SetMillisecondSource(MillisecondSource source) {
  millisecondSource = source != nullptr ? source : GuiMilliseconds;
}

// Takes the next step of the current session and dispatches on the mode; the step may call Proceed
// again, so one call can carry a game through several moves.
void OthelloProgram::Proceed() {
  // Before any session has begun, or once the window has gone, there is nothing to show or to ask
  // for.
  if (noSessionYet || !HasWindow())
    return;
  // Nothing starts inside a running engine call: the session is shown as it stands once the call
  // has returned.
  if (EngineWorking()) {
    // The flag is left for the code that regains control after the engine call; it calls Proceed
    // once TakeDeferredReevaluation reports it.
    reevaluationPending = true;
    return;
  }
  // This run shows the position with the settings as they are now.
  reevaluationPending = false;
  // A practice branch taken from a replay returns to the replay once the user takes back past the
  // branch. For example, a branch made by playing move 20 stores 20; taking back to 19 moves makes
  // 19 < 20, so replay mode is entered again.
  if (mode == PRACTICE_MODE && practiceFromReplay &&
      currentGame.GetNumberOfMoves() < branchMoveCount) {
    if (!FinishCurrentSession())
      return;
    practiceFromReplay = false;
    mode = REPLAY_MODE;
    if (!EnterInWindow(&DisplayInterface::InitReplay))
      return;
    othelloWindow->ClearStatusBar();
  }
  // Redraws quickly while an action is pending. A command handled during the redraw owns what
  // happens next, so this run stops.
  if (!ShowGameUnchanged(pendingAction != NO_ACTION))
    return;
  switch (mode) {
    case GAME_MODE: return ProceedInGame();
    case PRACTICE_MODE: return ProceedInPractice();
    case REPLAY_MODE: return ProceedInReplay();
    case ANALYSIS_MODE: return ProceedInAnalysis();
    case RETROGRADE_MODE: return ProceedInRetrograde();
    case SELF_PLAY_MODE: return ProceedInSelfPlay();
    // Setup waits for the user's edits; no step runs on its own.
    case SETUP_MODE: return;
    default: InvariantFailed(PROCEED_MODE_LINE);
  }
}

// changeCount goes up with each change of the game. A different count after UpdateWindow means an
// event handled during the redraw moved the game on, and the caller must not act on the old
// position.
bool OthelloProgram::ShowGameUnchanged(bool quick) {
  const unsigned long long before = changeCount;
  othelloWindow->UpdateWindow(currentGame, quick);
  return Unchanged(before);
}

// The counter is bumped before the window's init call. If that call handles events that enter
// another session, the counter has moved past this one, and the caller drops the rest of its work.
bool OthelloProgram::EnterInWindow(void (DisplayInterface::*enter)(OthelloGame &)) {
  const unsigned long long session = ++sessionsEntered;
  (othelloWindow->*enter)(currentGame);
  return sessionsEntered == session && HasWindow();
}

void OthelloProgram::ProceedInGame() {
  if (currentGame.IsGameOver()) {
    waitingForStart = false;
    // A take-back asked for during the computer's last move.
    if (pendingAction == PENDING_TAKE_BACK) {
      pendingAction = NO_ACTION;
      TakeBackRequested();
    }
    return;
  }
  const ColorType side = currentGame.GetAtMove();
  if (IsComputer(side)) {
    if (waitingForStart)
      return WaitForStart();
    othelloWindow->SetReadiness(ENGINE_WORKING);
    // The search dispatches events. A changed count means a new game or a take-back arrived, and
    // the move found belongs to a position that is no longer shown.
    const unsigned long long before = changeCount;
    const OthelloMove move = GetComputerMove();
    if (!Unchanged(before))
      return;
    MakeMove(move, true);
    if (!ShowGameUnchanged(pendingAction != NO_ACTION))
      return;
    // Taken after the redraw, so a command handled during the game-over announcement also stops
    // the recursive Proceed below.
    const unsigned long long after = changeCount;
    othelloWindow->SetReadiness(READY);
    if (currentGame.IsGameOver())
      AnnounceGameOver();
    if (Unchanged(after))
      Proceed();
    return;
  }
  // With two human players and observe on, the engine's view of the position is shown before the
  // user is asked to move.
  if (!IsComputer(OpponentOf(side)) && observe && !waitingForStart) {
    if (!ShowComputerEvaluation())
      return;
    if (TakeDeferredReevaluation())
      return Proceed();
  }
  GetPlayerMove();
}

bool OthelloProgram::ShowComputerEvaluation() {
  othelloWindow->SetReadiness(ENGINE_WORKING);
  const unsigned long long before = changeCount;
  OthelloMove evaluation = GetComputerEvaluation();
  if (!Unchanged(before))
    return false;
  othelloWindow->UpdateComputerEvaluations(evaluation);
  othelloWindow->SetReadiness(READY);
  return true;
}

void OthelloProgram::ProceedInPractice() {
  if (!ShowCompleteEvaluation(onlyBookPractice, READY))
    return;
  if (TakeDeferredReevaluation())
    return Proceed();
  GetPlayerMove();
}

void OthelloProgram::ProceedInReplay() {
  // Before the next move's stored analysis is shown, the engine can show its own fresh evaluation
  // of the position.
  if (observeReplay) {
    if (!ShowComputerEvaluation())
      return;
    if (TakeDeferredReevaluation())
      return Proceed();
  }
  ShowReplayAnalysis();
  GetPlayerMove();
}

void OthelloProgram::ShowReplayAnalysis() {
  if (currentGame.GetNumberOfMoves() < replayGame.GetNumberOfMoves()) {
    ShowNextMoveAnalysis();
  } else {
    othelloWindow->ClearInfoPanelAnalysisInfo();
    othelloWindow->ClearStatusBar();
  }
}

// Shows the stored evaluation of the replayed game's next move: the move played, the best move
// from its variation, and the score of each.
void OthelloProgram::ShowNextMoveAnalysis() {
  const int played = currentGame.GetNumberOfMoves();
  const int total = replayGame.GetNumberOfMoves();
  OthelloMove &next = replayGame.GetMove(played + 1);
  othelloWindow->UpdateComputerEvaluations(next);
  const std::string variation = VariationOf(next);
  std::string bestMove;
  std::string bestScore;
  if (!variation.empty()) {
    // The best move is the first two characters of the stored variation; when the variation is a
    // single character, the move's own string is used instead.
    bestMove = variation.size() == 1 ? next.GetMoveString() : variation.substr(0, 2);
    bestScore = next.GetShortScoreString(false, true);
  }
  const std::string playedMove = next.GetMoveString();
  std::string playedScore;
  // If the played move was the best one, both share a score. Otherwise the score comes from the
  // reply's evaluation, or, when the reply is a pass, from the move after that. For example, with
  // 10 moves played out of 30, move 11 is shown and its score is read from move 12, or from move
  // 13 if move 12 is a pass.
  if (bestMove == playedMove) {
    playedScore = bestScore;
  } else if (played + 2 <= total) {
    const OthelloMove &reply = replayGame.GetMove(played + 2);
    if (!reply.IsPass())
      playedScore = reply.GetShortScoreString(true, true);
    else if (played + 3 <= total)
      playedScore = replayGame.GetMove(played + 3).GetShortScoreString(false, true);
  }
  othelloWindow->UpdateInfoPanelAnalysisInfo(playedMove.c_str(), playedScore.c_str(),
                                             bestMove.c_str(), bestScore.c_str());
}

void OthelloProgram::ProceedInAnalysis() { ProceedInRun(&OthelloProgram::AnalyseForwards); }

void OthelloProgram::ProceedInRetrograde() { ProceedInRun(&OthelloProgram::AnalyseBackwards); }

void OthelloProgram::ProceedInSelfPlay() { ProceedInRun(&OthelloProgram::PlayBothSides); }

void OthelloProgram::ProceedInRun(bool (OthelloProgram::*steps)()) {
  if (waitingForStart)
    return WaitForStart();
  bool ended;
  {
    // runInProgress is true only while the steps run, and the guard restores it even when the
    // steps return early.
    const RunMark run(runInProgress);
    othelloWindow->SetReadiness(ENGINE_WORKING);
    ended = (this->*steps)();
  }
  // false means a command took over during the run and has already set up what comes next, so the
  // session is neither finished nor continued here.
  if (!ended)
    return;
  othelloWindow->SetReadiness(READY);
  if (FinishCurrentSession())
    Proceed();
}

// Each replay move is evaluated at the position before it, the result is stored in replayGame, and
// then the move is played, until the end or a stop request.
bool OthelloProgram::AnalyseForwards() {
  othelloWindow->ClearAnalysis();
  while (currentGame.GetNumberOfMoves() < replayGame.GetNumberOfMoves() && !stopAnalysis) {
    const int next = currentGame.GetNumberOfMoves() + 1;
    if (!AnalyseReplayMove(next))
      return false;
    MakeMove(replayGame.GetMove(next), false);
    if (!ShowGameUnchanged(false))
      return false;
  }
  // Stopped: the moves not analysed are played as they were.
  PlayReplayMovesUpTo(replayGame.GetNumberOfMoves());
  // Cleared so that the next analysis run does not stop at once.
  stopAnalysis = false;
  return true;
}

bool OthelloProgram::AnalyseReplayMove(int number) {
  const unsigned long long before = changeCount;
  const OthelloMove evaluation = GetComputerEvaluation();
  if (!Unchanged(before))
    return false;
  replayGame.GetMove(number).CopyEvalInfo(evaluation);
  othelloWindow->UpdateAnalysis(replayGame, number);
  return true;
}

// Works from the current move back to the first, rebuilding each position from the start. For
// example, with 30 moves played, k = 30 rewinds, replays 29 moves and evaluates move 30, then k =
// 29 replays 28 moves.
bool OthelloProgram::AnalyseBackwards() {
  const int last = currentGame.GetNumberOfMoves();
  othelloWindow->ClearAnalysis();
  for (int k = last; k >= 1 && !stopAnalysis; k--) {
    RewindGame();
    PlayReplayMovesUpTo(k - 1);
    if (!ShowGameUnchanged(false) || !AnalyseReplayMove(k))
      return false;
  }
  // Whatever position the run began at, it ends at the replay's final position.
  RewindGame();
  PlayReplayMovesUpTo(replayGame.GetNumberOfMoves());
  stopAnalysis = false;
  return true;
}

bool OthelloProgram::PlayBothSides() {
  while (!currentGame.IsGameOver() && !stopSelfPlay) {
    const unsigned long long before = changeCount;
    const OthelloMove move = GetComputerMove();
    if (!Unchanged(before))
      return false;
    // A move the game refuses has been reported; asking again would only repeat it.
    if (!MakeMove(move, true))
      break;
    if (!ShowGameUnchanged(false))
      return false;
  }
  // Cleared so that the next self-play run is not stopped at its first move.
  stopSelfPlay = false;
  return true;
}

OthelloMove OthelloProgram::GetComputerMove() {
  // A force asked for after the last search had ended concerns no search of this one.
  forceMove = false;
  const ColorType side = currentGame.GetAtMove();
  OthelloClock &clock = currentGame.GetClock();
  // Only an active clock is started. The stop after the search is issued either way.
  if (clock.IsActive())
    StartClockOf(side);
  const OthelloMove move = vorna->GetComputerMove(currentGame.GetBoard(), side, clock, false);
  DropClockHold();
  StopClockOf(side);
  ShowSearchStatistics(move);
  CloseIfRequested();
  return move;
}

OthelloMove OthelloProgram::GetComputerEvaluation() {
  forceMove = false;
  const ColorType side = currentGame.GetAtMove();
  OthelloMove move;
  if (mode == ANALYSIS_MODE) {
    OthelloClock &clock = currentGame.GetClock();
    const bool timed = clock.IsActive();
    if (timed)
      StartClockOf(side);
    move = vorna->GetComputerMove(currentGame.GetBoard(), side, clock, true);
    DropClockHold();
    if (timed)
      StopClockOf(side);
  } else {
    // Outside analysis mode the search gets a fresh local clock, so no time is taken from the
    // game's clock.
    OthelloClock unlimited;
    move = vorna->GetComputerMove(currentGame.GetBoard(), side, unlimited, true);
  }
  ShowSearchStatistics(move);
  CloseIfRequested();
  return move;
}

OthelloMoveList OthelloProgram::GetCompleteComputerEvaluation(bool bookOnly) {
  forceMove = false;
  const OthelloBoard &board = currentGame.GetBoard();
  const ColorType side = currentGame.GetAtMove();
  OthelloMoveList moves =
      bookOnly ? vorna->GetBookMoves(board, side) : vorna->GetAllMoves(board, side);
  DropClockHold();
  // Refreshed here because ShowSearchStatistics works from a single move, while this result is a
  // list.
  vorna->UpdateStatistics();
  othelloWindow->UpdateComputerStats(vorna->GetComputerStats());
  othelloWindow->UpdatePrincipalVariation(vorna->GetPrincipalVariation().c_str());
  othelloWindow->UpdateCurrentScore(vorna->GetCurrentScore().c_str());
  CloseIfRequested();
  return moves;
}

void OthelloProgram::ShowSearchStatistics(const OthelloMove &move) {
  othelloWindow->UpdateComputerStats(vorna->GetComputerStats());
  othelloWindow->UpdatePrincipalVariation(VariationOf(move).c_str());
}

void OthelloProgram::CloseIfRequested() {
  if (!closeAfterMove)
    return;
  // Cleared before the close is requested, so the request is made only once per ExitProgram call.
  closeAfterMove = false;
  othelloWindow->SetReadiness(READY);
  othelloWindow->RequestClose();
}

bool OthelloProgram::ShowCompleteEvaluation(bool bookOnly, InterfaceStatus readinessAfter) {
  if (currentGame.IsGameOver())
    return false;
  othelloWindow->SetReadiness(ENGINE_WORKING);
  // The previous list is cleared before the search, so the partial lists IdleAction shows do not
  // mix with stale scores.
  OthelloMoveList empty;
  othelloWindow->ShowEvaluationList(empty);
  const unsigned long long before = changeCount;
  OthelloMoveList evaluated = GetCompleteComputerEvaluation(bookOnly);
  if (!Unchanged(before))
    return false;
  // The board and side are kept with the list, so EvaluatedMove reuses a score only for the exact
  // position it was computed for. TransformGames transforms the list and board together to keep
  // them matched.
  evaluatedMoves = evaluated;
  evaluatedBoard = currentGame.GetBoard();
  evaluatedSide = currentGame.GetAtMove();
  othelloWindow->ShowEvaluationList(evaluated);
  othelloWindow->SetReadiness(readinessAfter);
  return true;
}

void OthelloProgram::EvaluateAllMoves() {
  if (EngineWorking() || !ShowCompleteEvaluation(false, WAITING_FOR_USER))
    return;
  // No move is asked for afterwards, so a take-back asked for meanwhile is carried out now.
  if (pendingAction == PENDING_TAKE_BACK) {
    pendingAction = NO_ACTION;
    TakeBackRequested();
  }
}

void OthelloProgram::GetPlayerMove() {
  if (HasWindow()) {
    switch (mode) {
      case GAME_MODE:
        // As over the board, the clock of a side that must pass runs until the pass is taken.
        if (currentGame.GetClock().IsActive())
          StartClockOf(currentGame.GetAtMove());
        [[fallthrough]];
      case PRACTICE_MODE:
        // When a move on the default square is valid for the side to move, the window asks for a
        // pass instead of a square.
        if (currentGame.ValidMove(OthelloMove(SquareType(), currentGame.GetAtMove()))) {
          othelloWindow->AskForPass();
        } else {
          SquareType square;
          // A square clicked during practice's evaluation of all moves, stored by
          // PlayerMovePerformed, is handed to the window as the move to make.
          if (pendingAction == PENDING_MOVE) {
            pendingAction = NO_ACTION;
            square = pendingSquare;
          }
          othelloWindow->GetPlayerMove(currentGame, square.row, square.column);
        }
        break;
      // In replay no square is preselected.
      case REPLAY_MODE: othelloWindow->GetPlayerMove(currentGame, 0, 0); break;
      default: InvariantFailed(PLAYER_MOVE_MODE_LINE);
    }
  }
  // Runs even without a window, so a take-back stored during a search is never left pending.
  if (pendingAction == PENDING_TAKE_BACK) {
    pendingAction = NO_ACTION;
    TakeBackRequested();
  }
}

void OthelloProgram::SquareSelected(SquareType square) {
  OthelloMove move(square, currentGame.GetAtMove());
  // A square of the board that the side to move may play: a pass is not chosen on the board.
  if (move.IsPass() || !currentGame.ValidMove(move))
    return;
  // While the engine works, only practice's evaluation of every move takes a move, played once the
  // evaluation has been cut short.
  if (EngineWorking() && !(mode == PRACTICE_MODE && GetEngineWork() == EngineWork::ALL_MOVES))
    return;
  switch (mode) {
    case GAME_MODE:
      // The computer's moves are its own, also while the game waits for Start.
      if (IsComputer(move.GetColor()))
        return;
      break;
    // A practice move takes the evaluation found for its square, so the move that is played keeps
    // its score.
    case PRACTICE_MODE: move = EvaluatedMove(move); break;
    case REPLAY_MODE: break;
    default: return;
  }
  PlayerMovePerformed(move);
}

OthelloMove OthelloProgram::EvaluatedMove(const OthelloMove &move) const {
  // Returns the bare move when the evaluation was made for another board or side, or when no
  // evaluated move is on its square.
  if (evaluatedBoard != currentGame.GetBoard() || evaluatedSide != move.GetColor())
    return move;
  for (int i = 0; i < evaluatedMoves.Size(); i++)
    if (evaluatedMoves[i].GetSquare() == move.GetSquare())
      return evaluatedMoves[i];
  return move;
}

void OthelloProgram::PlayerMovePerformed(OthelloMove move) {
  // While every move is being evaluated, only the first practice click is kept, and the evaluation
  // is forced to end. The window is then given that square by GetPlayerMove. In other modes, the
  // click is dropped.
  if (GetEngineWork() == EngineWork::ALL_MOVES) {
    if (mode == PRACTICE_MODE && pendingAction == NO_ACTION) {
      pendingAction = PENDING_MOVE;
      pendingSquare = move.GetSquare();
      ForceComputerMove();
    }
    return;
  }
  // While the engine chooses or evaluates a move, during the pause before its reply, or while the
  // book is searched, no move of the user's applies.
  if (EngineWorking() || pausing)
    return;
  othelloWindow->SetReadiness(READY);
  if (currentGame.GetClock().IsActive())
    StopClockOf(move.GetColor());
  MakeMove(move, false);
  forcedMovesEnabled = true;
  const unsigned long long after = changeCount;
  if (mode == GAME_MODE) {
    const bool over = currentGame.IsGameOver();
    // The move is shown before its announcement or the pause; a command handled while it is drawn
    // has the last word, and nothing of this move's is announced over it.
    if (over || (pause && (IsComputer(BLACK_COLOR) || IsComputer(WHITE_COLOR)))) {
      if (!ShowGameUnchanged(false))
        return;
      if (over)
        AnnounceGameOver();
      else
        PauseAfterMove();
    }
    if (!Unchanged(after))
      return;
  }
  // A user move in replay branches into practice at that point. The game so far becomes the main
  // line, and the clock is reset with zero limits.
  if (mode == REPLAY_MODE) {
    practiceFromReplay = true;
    branchMoveCount = currentGame.GetNumberOfMoves();
    if (!FinishCurrentSession())
      return;
    mode = PRACTICE_MODE;
    ResetClock(0, 0);
    mainLine = currentGame;
    if (!EnterInWindow(&DisplayInterface::InitPractice))
      return;
  }
  Proceed();
}

// Dispatches events every poll interval until PAUSE_MILLISECONDS have passed or a command changes
// the game. pausing keeps the user's moves out during the pause.
void OthelloProgram::PauseAfterMove() {
  pausing = true;
  const unsigned long long after = changeCount;
  const long long start = millisecondSource();
  while (millisecondSource() - start < PAUSE_MILLISECONDS && Unchanged(after)) {
    othelloWindow->SleepingAction();
    wxMilliSleep(PAUSE_POLL_MILLISECONDS);
  }
  pausing = false;
}

void OthelloProgram::TakeBackRequested() {
  // During a search, the take-back waits. The search is forced to end, and the loop that regains
  // control carries out the stored take-back. A second request while one is pending is dropped.
  if (Searching()) {
    if (pendingAction == NO_ACTION) {
      pendingAction = PENDING_TAKE_BACK;
      ForceComputerMove();
    }
    return;
  }
  // The book's work is never cut short, and nothing may search inside it.
  if (EngineWorking())
    return;
  switch (mode) {
    case GAME_MODE: return TakeBackInGame();
    case PRACTICE_MODE:
      othelloWindow->ClearStatusBar();
      othelloWindow->ShowPassButton(false);
      return TakeBackLastMove();
    case REPLAY_MODE: return TakeBackLastMove();
    default: return;
  }
}

// Takes back to just before the last non-pass move of a chosen side: the human's side when exactly
// one side is the computer's, otherwise the side that moved last, or any side when both are human.
// For example, with a human black and move 11 black's last, it goes back to 10 moves. The
// computer's clocks are reset.
void OthelloProgram::TakeBackInGame() {
  OthelloClock &clock = currentGame.GetClock();
  StopClocks();
  const bool blackComputer = IsComputer(BLACK_COLOR);
  const bool whiteComputer = IsComputer(WHITE_COLOR);
  const bool anyColor = !blackComputer && !whiteComputer;
  ColorType chosen;
  if (blackComputer != whiteComputer)
    chosen = blackComputer ? WHITE_COLOR : BLACK_COLOR;
  else
    chosen = OpponentOf(currentGame.GetAtMove());
  int found = 0;
  for (int k = currentGame.GetNumberOfMoves(); k >= 1 && found == 0; k--) {
    const OthelloMove &move = currentGame.GetMove(k);
    if (!move.IsPass() && (anyColor || move.GetColor() == chosen))
      found = k;
  }
  // When no such move exists, the game stays as it is, and the pass button and status bar are
  // still cleared.
  if (found > 0) {
    if (blackComputer)
      clock.ResetBlackClock();
    if (whiteComputer)
      clock.ResetWhiteClock();
    TakeBackTo(found - 1);
  }
  othelloWindow->ClearStatusBar();
  othelloWindow->ShowPassButton(false);
  forcedMovesEnabled = false;
  Proceed();
}

void OthelloProgram::TakeBackLastMove() {
  if (currentGame.GetNumberOfMoves() == 0)
    return;
  // A pass that is taken back goes together with the move before it. For example, with 20 moves
  // and move 20 a pass, it goes back to 18 moves; with a single pass, it goes back to zero.
  const bool pass = currentGame.GetLastMove().IsPass();
  int remaining = currentGame.GetNumberOfMoves() - 1;
  if (pass && remaining > 0)
    remaining--;
  TakeBackTo(remaining);
  Proceed();
}

bool OthelloProgram::MakeMove(OthelloMove move, bool fromEngine) {
  TraceMove(mode, move);
  // Without a window, no move is made; callers that loop on MakeMove stop on false.
  if (!HasWindow())
    return false;
  const bool ok = currentGame.MakeMove(move, true);
  if (ok) {
    changeCount++;
    waitingForStart = false;
    // A move that leaves the main line makes the current game the new main line; a move that
    // follows it keeps the moves beyond.
    if (!currentGame.IsPrefixOf(mainLine))
      mainLine = currentGame;
  } else if (fromEngine) {
    warning_message("%s", CurrentLanguage().Text(TXT_NO_VALID_MOVE).utf8_str().data());
    // The game waits for Start again, so the computer is not asked the same position again at
    // once.
    waitingForStart = true;
  } else {
    fatal_error("%s", CurrentLanguage().Text(TXT_ILLEGAL_MOVE).utf8_str().data());
  }
  UpdateOpeningName();
  return ok;
}

void OthelloProgram::UpdateOpeningName() { vorna->SetOpeningName(currentGame); }

// The return value tells the engine to break off its search: true only when a force was asked for
// or the window has gone, and never during book work.
bool OthelloProgram::IdleAction() {
  // A book search cut short would store its abort score in the book: the book's searches always
  // run to their end, even when the window has gone.
  const EngineWork work = GetEngineWork();
  if (!HasWindow())
    return work != EngineWork::BOOK;
  OthelloClock &clock = currentGame.GetClock();
  if (clock.IsActive())
    othelloWindow->UpdateClocks(clock);
  vorna->UpdateStatistics();
  othelloWindow->UpdateComputerStats(vorna->GetComputerStats());
  othelloWindow->UpdatePrincipalVariation(vorna->GetPrincipalVariation().c_str());
  othelloWindow->UpdateCurrentScore(vorna->GetCurrentScore().c_str());
  if (work == EngineWork::ALL_MOVES) {
    int signature;
    OthelloMoveList partial = vorna->GetCurrentMoveList(&signature);
    // A partial list is redrawn only when its signature changes, so an unchanged list is not
    // redrawn on every idle call.
    if (signature != shownSignature) {
      othelloWindow->ShowEvaluationList(partial);
      shownSignature = signature;
    }
  }
  othelloWindow->SleepingAction();
  if (work == EngineWork::BOOK)
    return false;
  // A box the events opened has closed, and the search goes on.
  ResumeClocks();
  if (!HasWindow() || forceMove) {
    forceMove = false;
    return true;
  }
  return false;
}

void OthelloProgram::ForceComputerMove() {
  forceMove = true;
  // A force also ends an analysis or self-play loop, which checks these flags between moves.
  if (mode == ANALYSIS_MODE || mode == RETROGRADE_MODE)
    stopAnalysis = true;
  if (mode == SELF_PLAY_MODE)
    stopSelfPlay = true;
}

void OthelloProgram::ExitProgram() {
  // Through the force, so that an analysis or self-play run ends instead of going on.
  ForceComputerMove();
  closeAfterMove = true;
  // With no engine call to return from, the close must not wait for one.
  if (!Searching())
    CloseIfRequested();
}

bool OthelloProgram::IsComputer(ColorType color) const {
  return (color == BLACK_COLOR ? blackPlayer : whitePlayer) == COMPUTER_PLAYER;
}

void OthelloProgram::StartClockOf(ColorType color) {
  if (color == BLACK_COLOR)
    currentGame.GetClock().StartBlackClock();
  else
    currentGame.GetClock().StartWhiteClock();
}

void OthelloProgram::StopClockOf(ColorType color) {
  if (color == BLACK_COLOR)
    currentGame.GetClock().StopBlackClock();
  else
    currentGame.GetClock().StopWhiteClock();
}

void OthelloProgram::StopClocks() {
  currentGame.GetClock().StopBlackClock();
  currentGame.GetClock().StopWhiteClock();
}

void OthelloProgram::ModalBoxOpened() {
  // Only during a search, and only the first box, is recorded. Which clocks were running and the
  // change count are saved, and both clocks are stopped while the box is open.
  if (!Searching() || clockHold)
    return;
  const OthelloClock &clock = currentGame.GetClock();
  clockHold = ClockHold{clock.BlackTimeRunning(), clock.WhiteTimeRunning(), changeCount};
  StopClocks();
}

void OthelloProgram::ResumeClocks() {
  if (!clockHold)
    return;
  const ClockHold hold = *clockHold;
  clockHold.reset();
  // If the game changed while the box was open, the clocks stay stopped and the hold is discarded.
  if (!Unchanged(hold.changes))
    return;
  if (hold.black)
    currentGame.GetClock().StartBlackClock();
  if (hold.white)
    currentGame.GetClock().StartWhiteClock();
}

void OthelloProgram::WaitForStart() {
  // No clock runs while the game waits for the user to press Start.
  StopClocks();
  othelloWindow->AskForStart();
}

void OthelloProgram::AnnounceGameOver() {
  othelloWindow->AnnounceGameOver(currentGame, blackPlayer, whitePlayer);
}

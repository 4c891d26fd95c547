// The controller: construction, the main window's registration, sessions and settings.
#include "OthelloProgram.h"

#include "DisplayInterface.h"
#include "DisplayServices.h"
#include "ErrorReport.h"
#include "ProgramAssert.h"
#include "Vorna.h"

// The colour draw is seeded once here. The clock is registered at once, so the status bar shows
// the current game's clock before any game is set.
OthelloProgram::OthelloProgram() : colorDraw(std::random_device{}()) { RegisterClock(); }

OthelloProgram::~OthelloProgram() = default;

void OthelloProgram::InvariantFailed(int line) {
  program_assertion_failed("0", "OthelloProgram.cpp", line);
}

// The window is stored before the adapter is created. Until the adapter exists, GetEngineWork
// reports IDLE.
void OthelloProgram::AddOthelloWindow(DisplayInterface *window) {
  othelloWindow = window;
  vorna = std::make_unique<Vorna>(this);
}

// Increasing changeCount and switching to detachedDisplay make Unchanged false for any caller that
// let events run. A running search is forced to end so that control comes back.
void OthelloProgram::RemoveOthelloWindow() {
  othelloWindow = &detachedDisplay;
  changeCount++;
  closeAfterMove = false;
  if (Searching())
    ForceComputerMove();
}

const Language *OthelloProgram::GetLanguage() const { return othelloWindow->GetLanguage(); }

// Until AddOthelloWindow has created the adapter, the engine counts as idle.
EngineWork OthelloProgram::GetEngineWork() const {
  return vorna != nullptr ? vorna->CurrentWork() : EngineWork::IDLE;
}

// Only these two kinds of work count as searching; other engine work, such as book work, is not
// stopped by a force.
bool OthelloProgram::Searching() const {
  const EngineWork work = GetEngineWork();
  return work == EngineWork::MOVE || work == EngineWork::ALL_MOVES;
}

// "%s" keeps any percent signs in the text from being read as conversions.
void OthelloProgram::DisplayWarningMessage(const char *text) { warning_message("%s", text); }

void OthelloProgram::BeginSession() {
  noSessionYet = false;
  changeCount++;
  pendingAction = NO_ACTION;
  pendingSquare = SquareType();
  practiceFromReplay = false;
}

void OthelloProgram::ResetClock(int black, int white) {
  currentGame.GetClock().ResetClock(black, white);
}

// One fair draw decides both players, so exactly one player is human.
void OthelloProgram::DrawColors() {
  const bool humanBlack = std::bernoulli_distribution(0.5)(colorDraw);
  blackPlayer = humanBlack ? HUMAN_PLAYER : COMPUTER_PLAYER;
  whitePlayer = humanBlack ? COMPUTER_PLAYER : HUMAN_PLAYER;
}

// BeginSession runs before the old session is finished, so calls that let events run during the
// finish see a changed count. The adapter is dereferenced below, so AddOthelloWindow must have run
// first.
void OthelloProgram::InitGameSession() {
  if (EngineWorking())
    return;
  BeginSession();
  forcedMovesEnabled = true;
  if (!FinishCurrentSession())
    return;
  SetFileName("");
  mode = GAME_MODE;
  if (randomColor)
    DrawColors();
  currentGame.Reset();
  ResetClock(blackTimeLimit, whiteTimeLimit);
  mainLine = currentGame;
  vorna->Reset();
  waitingForStart = true;
  if (!EnterInWindow(&DisplayInterface::InitGame))
    return;
  // The readiness is set only after the window has entered the game and before the play loop
  // starts.
  othelloWindow->SetReadiness(ENGINE_WORKING);
  othelloWindow->ClearStatusBar();
  Proceed();
}

void OthelloProgram::InitPracticeSession() {
  if (EngineWorking())
    return;
  BeginSession();
  if (!FinishCurrentSession())
    return;
  SetFileName("");
  mode = PRACTICE_MODE;
  currentGame.Reset();
  // Practice runs without time limits and, unlike a game, does not reset the engine.
  ResetClock(0, 0);
  mainLine = currentGame;
  if (!EnterInWindow(&DisplayInterface::InitPractice))
    return;
  othelloWindow->ClearStatusBar();
  Proceed();
}

void OthelloProgram::InitReplaySession() {
  if (EngineWorking())
    return;
  BeginSession();
  if (!FinishCurrentSession())
    return;
  mode = REPLAY_MODE;
  // The whole game is kept in replayGame while the current game is rewound. The file name is kept.
  StopClocks();
  replayGame = currentGame;
  currentGame.Rewind();
  mainLine = currentGame;
  if (!EnterInWindow(&DisplayInterface::InitReplay))
    return;
  othelloWindow->ClearStatusBar();
  Proceed();
}

void OthelloProgram::InitAnalysisSession() {
  if (EngineWorking())
    return;
  BeginSession();
  // Coming from a replay, the replayed game and the rewound position stay, and FinishReplaySession
  // does not run. No Proceed follows; the run waits for StartGame.
  if (mode != REPLAY_MODE) {
    if (!FinishCurrentSession())
      return;
    ResetClock(blackTimeLimit, whiteTimeLimit);
    replayGame = currentGame;
    currentGame.Rewind();
  }
  mainLine = currentGame;
  mode = ANALYSIS_MODE;
  othelloWindow->ClearStatusBar();
  EnterInWindow(&DisplayInterface::InitAnalysis);
}

void OthelloProgram::InitRetrogradSession() {
  if (EngineWorking())
    return;
  BeginSession();
  // Unlike the analysis, the position is not rewound, so the run starts from the current move.
  if (mode != REPLAY_MODE) {
    if (!FinishCurrentSession())
      return;
    ResetClock(blackTimeLimit, whiteTimeLimit);
    replayGame = currentGame;
  }
  mainLine = currentGame;
  mode = RETROGRADE_MODE;
  othelloWindow->ClearStatusBar();
  EnterInWindow(&DisplayInterface::InitAnalysis);
}

void OthelloProgram::InitSelfPlaySession() {
  if (EngineWorking())
    return;
  BeginSession();
  if (!FinishCurrentSession())
    return;
  // Self-play goes on from the current game as it is, without resetting it or the clock.
  mode = SELF_PLAY_MODE;
  mainLine = currentGame;
  waitingForStart = true;
  if (!EnterInWindow(&DisplayInterface::InitSelfPlay))
    return;
  othelloWindow->ClearStatusBar();
  Proceed();
}

void OthelloProgram::InitSetupSession() {
  if (EngineWorking())
    return;
  BeginSession();
  if (!FinishCurrentSession())
    return;
  mode = SETUP_MODE;
  EnterInWindow(&DisplayInterface::InitSetup);
}

bool OthelloProgram::FinishGameSession() {
  // Only a game stops its clocks; both game and practice record the mode that play will return to.
  StopClocks();
  lastPlayingMode = GAME_MODE;
  return true;
}

bool OthelloProgram::FinishPracticeSession() {
  lastPlayingMode = PRACTICE_MODE;
  return true;
}

bool OthelloProgram::ReturnToPlayingMode() {
  // Any last mode other than practice returns to a game. A game then waits for Start.
  mode = lastPlayingMode == PRACTICE_MODE ? PRACTICE_MODE : GAME_MODE;
  if (mode == PRACTICE_MODE)
    return EnterInWindow(&DisplayInterface::InitPractice);
  waitingForStart = true;
  return EnterInWindow(&DisplayInterface::InitGame);
}

bool OthelloProgram::FinishReplaySession() {
  changeCount++;
  // Wherever the replay or analysis stopped, the rest of the game stays the line a forward step
  // follows, so breaking off at the start loses none of its moves.
  if (mode != SELF_PLAY_MODE && currentGame.IsPrefixOf(replayGame))
    mainLine = replayGame;
  return ReturnToPlayingMode();
}

bool OthelloProgram::FinishAnalysisSession() { return FinishReplaySession(); }

bool OthelloProgram::FinishRetrogradSession() { return FinishReplaySession(); }

bool OthelloProgram::FinishSelfPlaySession() { return FinishReplaySession(); }

bool OthelloProgram::FinishSetupSession() {
  changeCount++;
  // The evaluation is short-circuit: when showing the game reports a change, the window does not
  // return to the playing session.
  if (!ShowGameUnchanged(false) || !ReturnToPlayingMode())
    return false;
  if (mode == GAME_MODE)
    vorna->Reset();
  return true;
}

bool OthelloProgram::FinishCurrentSession() {
  switch (mode) {
    case GAME_MODE: return FinishGameSession();
    case PRACTICE_MODE: return FinishPracticeSession();
    case REPLAY_MODE: return FinishReplaySession();
    case ANALYSIS_MODE: return FinishAnalysisSession();
    case RETROGRADE_MODE: return FinishRetrogradSession();
    case SELF_PLAY_MODE: return FinishSelfPlaySession();
    case SETUP_MODE: return FinishSetupSession();
    // Modes without a session ending finish at once.
    default: return true;
  }
}

void OthelloProgram::CompleteSetupSession(const OthelloGame &game, bool accepted) {
  if (EngineWorking())
    return;
  BeginSession();
  // Only an accepted setup replaces the game, through SetGame so that the clock is registered
  // again, and clears the file name. Otherwise the old game stays.
  if (accepted) {
    SetGame(game);
    SetFileName("");
    mainLine = currentGame;
  }
  // The mode stays SETUP_MODE until FinishSetupSession switches back to the playing mode; play
  // proceeds only if that switch succeeded.
  if (FinishSetupSession())
    Proceed();
}

void OthelloProgram::ProceedAsGameSession() {
  if (EngineWorking())
    return;
  BeginSession();
  if (!FinishCurrentSession())
    return;
  // Unlike InitGameSession, the current position is kept: there is no reset of the game, the file
  // name or the colour draw.
  mode = GAME_MODE;
  ResetClock(blackTimeLimit, whiteTimeLimit);
  vorna->Reset();
  waitingForStart = true;
  forcedMovesEnabled = true;
  if (!EnterInWindow(&DisplayInterface::InitGame))
    return;
  Proceed();
}

void OthelloProgram::ProceedAsPracticeSession() {
  if (EngineWorking())
    return;
  BeginSession();
  if (!FinishCurrentSession())
    return;
  mode = PRACTICE_MODE;
  ResetClock(0, 0);
  if (!EnterInWindow(&DisplayInterface::InitPractice))
    return;
  Proceed();
}

void OthelloProgram::StartGame() {
  if (EngineWorking())
    return;
  waitingForStart = false;
  Proceed();
}

void OthelloProgram::SetComputerFunction(ComputerFunction function) {
  switch (function) {
    case RANDOM_COLOR_FUNCTION:
      observe = false;
      randomColor = true;
      DrawColors();
      break;
    case PLAYS_BLACK_FUNCTION:
    case PLAYS_WHITE_FUNCTION:
      observe = false;
      randomColor = false;
      blackPlayer = function == PLAYS_BLACK_FUNCTION ? COMPUTER_PLAYER : HUMAN_PLAYER;
      whitePlayer = function == PLAYS_WHITE_FUNCTION ? COMPUTER_PLAYER : HUMAN_PLAYER;
      break;
    case OBSERVE_FUNCTION:
    case INACTIVE_FUNCTION:
      observe = function == OBSERVE_FUNCTION;
      randomColor = false;
      blackPlayer = HUMAN_PLAYER;
      whitePlayer = HUMAN_PLAYER;
      break;
    // An unknown function changes nothing and does not re-run play.
    default: return;
  }
  // Only in a game does the new choice of players take effect at once; elsewhere it is only
  // stored.
  if (mode != GAME_MODE)
    return;
  // While the engine works, the window's readiness belongs to the running search.
  if (EngineWorking()) {
    reevaluationPending = true;
    return;
  }
  othelloWindow->SetReadiness(READY);
  othelloWindow->ShowPassButton(false);
  othelloWindow->ShowStartButton(false);
  Proceed();
}

void OthelloProgram::ReevaluatePosition() {
  // When the engine is idle, play runs again at once. Otherwise a flag is set, and in practice an
  // evaluation of all moves is forced to end early.
  if (!EngineWorking())
    return Proceed();
  reevaluationPending = true;
  if (GetEngineWork() == EngineWork::ALL_MOVES && mode == PRACTICE_MODE)
    ForceComputerMove();
}

bool OthelloProgram::TakeDeferredReevaluation() {
  // A move or take-back that the user made meanwhile comes first. The flag is cleared either way,
  // so it answers true at most once.
  const bool pending = reevaluationPending && pendingAction == NO_ACTION;
  reevaluationPending = false;
  return pending;
}

void OthelloProgram::SetSearchLevel(int midgame, int exact, int wld) {
  vorna->SetSearchLevel(midgame, exact, wld);
  if (mode == PRACTICE_MODE)
    ReevaluatePosition();
}

void OthelloProgram::SetBookRandomness(int randomness) {
  vorna->SetRandomness(randomness);
  if (mode == PRACTICE_MODE)
    ReevaluatePosition();
}

void OthelloProgram::SetMidgameRandomness(int amplitude) { vorna->SetMidgameRandomness(amplitude); }

void OthelloProgram::SetHashKeySize(int bits) { vorna->SetHashKeySize(bits); }

void OthelloProgram::SetTime(int blackSeconds, int whiteSeconds) {
  // The engine plays on a timed level whenever either limit is non-zero. The window's clocks are
  // updated at once.
  vorna->SetTimedLevel(blackSeconds != 0 || whiteSeconds != 0);
  blackTimeLimit = blackSeconds;
  whiteTimeLimit = whiteSeconds;
  ResetClock(blackSeconds, whiteSeconds);
  othelloWindow->UpdateClocks(currentGame.GetClock());
}

void OthelloProgram::SetObserveReplay(bool observe_) { observeReplay = observe_; }

void OthelloProgram::SetOnlyBookPractice(bool only) {
  onlyBookPractice = only;
  if (mode == PRACTICE_MODE)
    ReevaluatePosition();
}

void OthelloProgram::SetUseOpeningBook(bool use) {
  vorna->SetBookUse(use);
  if (mode == PRACTICE_MODE)
    ReevaluatePosition();
}

void OthelloProgram::SetUseHumanOpenings(bool use) { vorna->SetHumanOpenings(use); }

void OthelloProgram::SetUseThorMatchOpenings(bool use) { vorna->SetThorMatchOpenings(use); }

void OthelloProgram::SetForcedOpening(const char *moves) { vorna->SetForcedOpening(moves); }

void OthelloProgram::SetDeviationLevel(int depth) { vorna->SetDeviationLevel(depth); }

void OthelloProgram::SetExactCorrection(int depth) { vorna->SetExactCorrection(depth); }

void OthelloProgram::SetWldCorrection(int depth) { vorna->SetWldCorrection(depth); }

// Any non-zero value turns the pause on.
void OthelloProgram::SetPause(int pause_) { pause = pause_ != 0; }

void OthelloProgram::SetGame(const OthelloGame &game) {
  // The clock is registered again after the copy, so the status bar follows the clock that
  // currentGame now holds.
  currentGame = game;
  RegisterClock();
}

void OthelloProgram::RegisterClock() {
  InstalledDisplayServices().statusBarClock(currentGame.GetClock());
}

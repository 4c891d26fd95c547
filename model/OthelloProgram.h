// The controller: owns the games and the engine adapter, runs the sessions and the play loop,
// and drives the main window.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "ColorType.h"
#include "DetachedDisplay.h"
#include "EngineWork.h"
#include "FrameType.h"
#include "ModeType.h"
#include "OthelloBoard.h"
#include "OthelloGame.h"
#include "OthelloMove.h"
#include "OthelloMoveList.h"
#include "PlayerType.h"
#include "SquareType.h"

class DisplayInterface;
class Language;
class Vorna;

// One controller for the whole run, used on the GUI thread only. The engine searches inside the
// controller's calls and calls back into IdleAction, where the window's pending events run; user
// commands that arrive there are remembered and carried out once the engine has returned, and
// every operation that would start an engine call does nothing while one runs (EngineWorking).
class OthelloProgram {
 public:
  // The source of the elapsed time in milliseconds that the pause after a move is measured with.
  using MillisecondSource = long long (*)();
  // Replaces the GUI library's elapsed-time clock; null restores it.
  static void SetMillisecondSource(MillisecondSource source);
  // The pause between a human move and the computer's reply.
  static constexpr long long PAUSE_MILLISECONDS = 2000;

  OthelloProgram();
  ~OthelloProgram();
  OthelloProgram(const OthelloProgram &) = delete;
  OthelloProgram &operator=(const OthelloProgram &) = delete;

  // Registers the main window, then creates the engine adapter, which loads the opening book and
  // sets the engine up.
  void AddOthelloWindow(DisplayInterface *window);
  // The main window tells the controller that it is closing: the controller never calls it again
  // and lets every running session end.
  void RemoveOthelloWindow();
  // The main window's current text record, or nullptr while no window is registered.
  const Language *GetLanguage() const;

  // Shows the text as a warning, taken literally rather than as a format.
  void DisplayWarningMessage(const char *text);

  // Sessions.
  void InitGameSession();
  void InitPracticeSession();
  void InitReplaySession();
  void InitAnalysisSession();
  void InitRetrogradSession();
  void InitSelfPlaySession();
  void InitSetupSession();
  // Each ending returns false when a command that the window let through as it returned to the
  // playing session entered another session, which then stands: the caller must not go on.
  bool FinishGameSession();
  bool FinishPracticeSession();
  bool FinishReplaySession();
  bool FinishAnalysisSession();
  bool FinishRetrogradSession();
  bool FinishSelfPlaySession();
  bool FinishSetupSession();
  bool FinishCurrentSession();
  // The board set-up has ended, accepted or not.
  void CompleteSetupSession(const OthelloGame &game, bool accepted);
  // Go on from the current position as a game or as practice.
  void ProceedAsGameSession();
  void ProceedAsPracticeSession();
  // "Start game!", also the start of an analysis run.
  void StartGame();
  // Whether "Start game!" can start now: not while the engine works (the book, say), since the
  // game's searches would run inside that call; the game then waits for Start as before.
  bool MayStartGame() const { return !EngineWorking(); }

  // Players and settings. Those that change what the session shows (the players in a game; the
  // level, book use, book randomness and book only in practice) run the play loop again, deferred
  // while the engine works so that no search starts inside the running one.
  void SetComputerFunction(ComputerFunction function);
  void SetSearchLevel(int midgame, int exact, int wld);
  void SetBookRandomness(int randomness);
  void SetMidgameRandomness(int amplitude);
  void SetHashKeySize(int bits);
  void SetTime(int blackSeconds, int whiteSeconds);
  void SetObserveReplay(bool observe);
  void SetOnlyBookPractice(bool only);
  void SetUseOpeningBook(bool use);
  void SetUseHumanOpenings(bool use);
  void SetUseThorMatchOpenings(bool use);
  void SetForcedOpening(const char *moves);
  void SetDeviationLevel(int depth);
  void SetExactCorrection(int depth);
  void SetWldCorrection(int depth);
  void SetPause(int pause_);

  // Accessors.
  OthelloGame &GetGame() { return currentGame; }
  OthelloGame &GetReplayGame() { return replayGame; }
  void SetGame(const OthelloGame &game);
  ModeType GetMode() const { return mode; }
  int GetBlackTimeLimit() const { return blackTimeLimit; }
  int GetWhiteTimeLimit() const { return whiteTimeLimit; }
  bool GetForcedMovesEnabled() const { return forcedMovesEnabled; }

  // The play loop: the next step of the running session.
  void Proceed();
  OthelloMove GetComputerMove();
  OthelloMove GetComputerEvaluation();
  OthelloMoveList GetCompleteComputerEvaluation(bool bookOnly);
  // Shows the evaluation of every legal move while replaying.
  void EvaluateAllMoves();
  void GetPlayerMove();
  // The user chose a square, on the board or as a row of the evaluation list: played when it is
  // a legal move of the user's in the session as it stands, remembered while practice's
  // evaluation runs, ignored otherwise.
  void SquareSelected(SquareType square);
  // The user's move, or one played for the user.
  void PlayerMovePerformed(OthelloMove move);
  void TakeBackRequested();
  // Plays the move in the current game; false when it was illegal.
  bool MakeMove(OthelloMove move, bool fromEngine);
  void UpdateOpeningName();
  // The engine's call-back during a search; true asks the search to stop now.
  bool IdleAction();
  // The window opened a modal box or dialog. One opened while the engine searches holds the
  // game, since the search waits for it: no clock runs until the search goes on.
  void ModalBoxOpened();
  void ForceComputerMove();
  // The main window's close while the engine works: the window is closed once the engine has
  // returned.
  void ExitProgram();

  // Files.
  void SetFileName(const std::string &name);
  std::string GetFileName() const { return currentGame.GetFileName(); }
  std::string GetBaseFileName() const { return currentGame.GetBaseFileName(); }
  // Writes the current game; in a replay or an analysis, the whole game being replayed.
  bool SaveGame(const char *path);
  bool LoadGame(const char *path);
  void ReleaseGame();
  bool EnterTextGame(const char *text);
  bool ImportTextGame(const char *path);
  bool ImportSgfGame(const char *path);
  bool ImportPgnGame(const char *path);
  void ImportThorGame(const char *moveText);
  void FinalizeImport();

  // Exports of the current game or position; a failure is reported with the path.
  bool ExportAsciiGame(const char *path);
  bool ExportSgfGame(const char *path);
  // A web page reports each of its files that could not be written (page, applet archive,
  // pictures) and fails when any could not.
  bool ExportHtmlGame(const char *path, const char *pictureDirectory, bool applet, int pictureSize);
  bool ExportEpsGame(const char *path, int points, bool discBackground, int firstMove,
                     FrameType frame);
  bool ExportPngGame(const char *path, int pixels, int firstMove);
  bool ExportEpsBoard(const char *path, int points, bool lastMove, bool flippedDiscs,
                      FrameType frame);
  bool ExportBmpBoard(const char *path, int pixels);
  bool ExportPngBoard(const char *path, int pixels);

  // Symmetries of the current game, the replay source and the main line.
  void TransposeInDownDiagonal();
  void TransposeInUpDiagonal();
  void Rotate90Degrees();

  // Navigation.
  void StepForwardRequested();
  void GotoFinalPositionRequested();
  void GotoInitialPositionRequested();
  void GotoMove(int moveCount);
  void BreakReplay();
  bool CanStepForward() const;
  OthelloMove GetForwardMove() const;
  int GetMainLineLength() const;

  // The opening book and the stable discs. Learning and negamax search inside the call; they do
  // nothing while the engine searches or the book is already being worked on, since their searches
  // would run inside that one.
  void LearnCurrentGame();
  void NegamaxBook();
  bool MayWorkOnBook() const { return !EngineWorking(); }

  // What the engine is doing, as the adapter tells: the one answer to whether an engine call is
  // on the stack, which every command that would start another one asks first.
  EngineWork GetEngineWork() const;
  bool EngineWorking() const { return GetEngineWork() != EngineWork::IDLE; }
  // True while a search of the engine is on the stack, which a force stops.
  bool Searching() const;
  // An analysis, retrograde analysis or self-play run goes on: the engine searches position after
  // position, and between two searches the run still holds the game.
  bool RunInProgress() const { return runInProgress; }
  OthelloBoard GetStabilityBoard(const OthelloBoard &board, ColorType side);

 private:
  // What the user did while the engine worked, carried out once it has returned.
  enum PendingAction { NO_ACTION = 0, PENDING_MOVE = 1, PENDING_TAKE_BACK = 2 };

  // The status bar shows the current game's clock, which lives as long as the controller.
  void RegisterClock();
  // Common start of every session and of every replacement of the game: play may begin, nothing
  // remembered from before applies any more.
  void BeginSession();
  // The main window's preparation for the game or practice session that play returns to; false
  // as EnterInWindow's.
  bool ReturnToPlayingMode();
  // The game a save writes: the current game, or in a replay or an analysis the whole replayed
  // game.
  OthelloGame GameToSave() const;
  // The continuation after a game was loaded or imported.
  void ContinueWithNewGame();
  // True when nothing changed the session or the game since the count was taken: a caller that
  // let events run checks this before it goes on.
  bool Unchanged(unsigned long long count) const { return count == changeCount && HasWindow(); }
  // Shows the current game; false when the events dispatched meanwhile changed the session or the
  // game, so that the caller must not go on.
  bool ShowGameUnchanged(bool quick);
  // Has the window enter its session with the current game; false when a command that the window
  // let through meanwhile entered another session, which then stands as that command left it, or
  // closed the window, so that the caller must not go on.
  bool EnterInWindow(void (DisplayInterface::*enter)(OthelloGame &));
  bool HasWindow() const { return othelloWindow != &detachedDisplay; }
  bool IsComputer(ColorType color) const;
  void ResetClock(int black, int white);
  void StartClockOf(ColorType color);
  void StopClockOf(ColorType color);
  void StopClocks();
  // The clocks a box stopped, started again as they were once the search goes on (unless the game
  // or the session changed meanwhile).
  void ResumeClocks();
  // The hold forgotten: the engine call it was made in has returned, and the caller stops the
  // clock itself.
  void DropClockHold() { clockHold.reset(); }
  // The window waits for "Start game!"; until then no clock runs.
  void WaitForStart();
  // The practice evaluation of the square's move, when the list shown belongs to the position.
  OthelloMove EvaluatedMove(const OthelloMove &move) const;
  // Changes of the current game that callers letting events run must notice.
  void RewindGame();
  // The player kinds drawn at random, one of them human.
  void DrawColors();
  // The replay source's moves played into the current game until it has the given number.
  void PlayReplayMovesUpTo(int moveCount);
  void TakeBackTo(int moveCount);
  // Runs a book operation unless the engine works; a setting changed meanwhile is shown after it.
  void WorkOnBook(const std::function<void()> &operation);
  // A setting changed what the session shows: the play loop runs again, at once when the engine
  // is idle, otherwise once it has returned (a stale evaluation of all moves is cut short).
  void ReevaluatePosition();
  // True once when a re-evaluation was deferred and has not been run since.
  bool TakeDeferredReevaluation();
  // The display after an engine call: statistics, then the close the user asked for meanwhile.
  void ShowSearchStatistics(const OthelloMove &move);
  void CloseIfRequested();
  // The pause after a human move; it ends early when the user changes the game or the session.
  void PauseAfterMove();
  // Session steps of the play loop.
  void ProceedInGame();
  void ProceedInPractice();
  // Evaluates every move of the current position and shows the list, then sets the readiness;
  // false when the game is over or the session changed meanwhile.
  bool ShowCompleteEvaluation(bool bookOnly, InterfaceStatus readinessAfter);
  // Evaluates the current position and shows the engine's view of it; false when the session
  // changed meanwhile.
  bool ShowComputerEvaluation();
  // Evaluates the current position into the replayed game's move `number` and shows it in the
  // analysis; false when the session changed meanwhile.
  bool AnalyseReplayMove(int number);
  void ProceedInReplay();
  void ProceedInAnalysis();
  void ProceedInRetrograde();
  void ProceedInSelfPlay();
  // An analysis, retrograde analysis or self-play once Start was given: the steps run as one run,
  // which returns to the playing session when they end (true) rather than being overtaken by
  // another session.
  void ProceedInRun(bool (OthelloProgram::*steps)());
  bool AnalyseForwards();
  bool AnalyseBackwards();
  bool PlayBothSides();
  // What a replay shows of the position: the analysis stored with the replayed game's next move,
  // or none at its end. It reads the stored moves only; the engine is not asked.
  void ShowReplayAnalysis();
  void ShowNextMoveAnalysis();
  void TakeBackInGame();
  void TakeBackLastMove();
  // The game-over announcement with the two player kinds.
  void AnnounceGameOver();
  // The export's result, reported when it failed.
  bool Exported(bool ok, const char *path);
  // A symmetry applied to the current game, the replay source, the main line and the evaluated
  // moves with their position, then shown, in a replay with the next move's analysis. It takes
  // each of them in turn (all have the three symmetries of the board).
  template <typename Symmetry>
  void TransformGames(Symmetry symmetry);
  // A game read from the source into the current game, which play then continues.
  bool ImportGame(bool (OthelloGame::*import)(const char *), const char *source);
  // Reports a broken invariant of the controller from the given line and ends the program.
  [[noreturn]] static void InvariantFailed(int line);

  std::unique_ptr<Vorna> vorna;
  DetachedDisplay detachedDisplay;
  DisplayInterface *othelloWindow = &detachedDisplay;
  OthelloGame currentGame;
  OthelloGame replayGame;
  OthelloGame mainLine;
  ModeType mode = GAME_MODE;
  ModeType lastPlayingMode = GAME_MODE;
  PlayerType blackPlayer = HUMAN_PLAYER;
  PlayerType whitePlayer = COMPUTER_PLAYER;
  bool noSessionYet = true;
  bool observe = false;
  bool randomColor = false;
  bool observeReplay = false;
  bool onlyBookPractice = false;
  bool pause = false;
  bool waitingForStart = false;
  bool forcedMovesEnabled = true;
  int blackTimeLimit = 0;
  int whiteTimeLimit = 0;
  bool practiceFromReplay = false;
  int branchMoveCount = 0;
  bool forceMove = false;
  bool stopAnalysis = false;
  bool stopSelfPlay = false;
  bool closeAfterMove = false;
  // A setting changed while the engine worked; the play loop runs again once it has returned.
  bool reevaluationPending = false;
  int pendingAction = NO_ACTION;
  SquareType pendingSquare;
  // Counts every change of the session, the game or the window, so that a caller that let the
  // window's events run can tell whether it may go on.
  unsigned long long changeCount = 0;
  // Counts the sessions the window was asked to enter; see EnterInWindow.
  unsigned long long sessionsEntered = 0;
  // The pause after a human move is running: the computer is to move, so moves are ignored.
  bool pausing = false;
  bool runInProgress = false;
  // The last complete evaluation of every move, and the position it was made in.
  OthelloMoveList evaluatedMoves;
  OthelloBoard evaluatedBoard;
  ColorType evaluatedSide = BLACK_COLOR;
  // The clocks a box stopped while it held the search: which ran, and the change count then.
  struct ClockHold {
    bool black;
    bool white;
    unsigned long long changes;
  };
  std::optional<ClockHold> clockHold;
  // The signature of the evaluation list last shown while the engine evaluated.
  int shownSignature = 0;
  // Draws the computer's colour; seeded once per run.
  std::mt19937 colorDraw;
};

// What the controller needs of the main window: the window implements this, so the game model
// and the controller never depend on the windowing library.
#pragma once

#include "InterfaceStatus.h"
#include "PlayerType.h"

class ComputerStats;
class Language;
class OthelloClock;
class OthelloGame;
class OthelloMove;
class OthelloMoveList;

// Several operations call back into the controller before they return (InitAnalysis,
// GetPlayerMove, AskForPass, SleepingAction); the controller is written for that.
class DisplayInterface {
 public:
  // The current text record of the window.
  virtual const Language *GetLanguage() const = 0;

  virtual void SetTitle(const char *title) = 0;
  // Also the cursor: busy while the engine works.
  virtual void SetReadiness(InterfaceStatus status) = 0;
  // Keeps a copy of the game and shows it; quick: no flip animation, database window left alone.
  virtual void UpdateWindow(OthelloGame &game, bool quick) = 0;

  // The status bar.
  virtual void ClearStatusBar() = 0;
  // Redraws the clocks at once. The clock is always the controller's game clock, which the
  // controller registered with the status bar through the display services (DisplayServices.h).
  virtual void UpdateClocks(OthelloClock &clock) = 0;
  virtual void UpdateComputerStats(ComputerStats &stats) = 0;
  virtual void UpdatePrincipalVariation(const char *text) = 0;
  virtual void UpdateCurrentScore(const char *text) = 0;
  // The move's principal variation and short score.
  virtual void UpdateComputerEvaluations(OthelloMove &move) = 0;

  // The window's preparation for each kind of session. InitAnalysis ends by calling the
  // controller's StartGame, so the whole analysis runs inside it; InitSelfPlay prepares the same
  // way without starting.
  virtual void InitGame(OthelloGame &game) = 0;
  virtual void InitPractice(OthelloGame &game) = 0;
  virtual void InitReplay(OthelloGame &game) = 0;
  virtual void InitAnalysis(OthelloGame &game) = 0;
  virtual void InitSelfPlay(OthelloGame &game) = 0;
  virtual void InitSetup(OthelloGame &game) = 0;

  // Hands the turn to the user. A given legal square (row and column 1 or more) is played at once
  // through the controller's PlayerMovePerformed, as may be a lone legal move in a game;
  // otherwise the window waits for the user.
  virtual void GetPlayerMove(OthelloGame &game, int row, int column) = 0;
  // Tells the user to pass, then reports the pass through PlayerMovePerformed.
  virtual void AskForPass() = 0;
  // Waits for "Start game!", which calls the controller's StartGame.
  virtual void AskForStart() = 0;
  virtual void ShowStartButton(bool show) = 0;
  virtual void ShowPassButton(bool show) = 0;
  virtual void ShowEvaluationList(OthelloMoveList &moves) = 0;
  // Modal; returns when the user has read the result.
  virtual void AnnounceGameOver(OthelloGame &game, PlayerType black, PlayerType white) = 0;

  // Runs every pending event and idle handler; user commands reach the controller from here,
  // nested inside whatever the controller is doing.
  virtual void SleepingAction() = 0;

  // The analysis and score graph windows, and the information panel's analysis fields.
  virtual void ClearAnalysis() = 0;
  virtual void UpdateAnalysis(OthelloGame &game, int moveNumber) = 0;
  virtual void UpdateInfoPanelAnalysisInfo(const char *playedMove, const char *playedScore,
                                           const char *bestMove, const char *bestScore) = 0;
  virtual void ClearInfoPanelAnalysisInfo() = 0;

  // Asks the window to close as the user's close does, which the window may refuse. A window that
  // accepts calls the controller's RemoveOthelloWindow before it is destroyed.
  virtual void RequestClose() = 0;

 protected:
  ~DisplayInterface() = default;
};

// A main window for the controller's tests: records every call and answers as the real window
// does, with scripted user actions delivered while the controller lets events run.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/DisplayInterface.h"
#include "model/ModeType.h"
#include "model/OthelloGame.h"
#include "model/OthelloMoveList.h"
#include "texts/English.h"

class OthelloProgram;

class RecordingWindow final : public DisplayInterface {
 public:
  using Action = std::function<void()>;

  explicit RecordingWindow(OthelloProgram &program);

  // Every call in order, as "Name(arguments)"; games appear as their number of moves.
  std::vector<std::string> calls;
  // The calls whose names begin with the prefix.
  std::vector<std::string> CallsStartingWith(const std::string &prefix) const;
  // Forgets the calls so far.
  void ClearCalls() { calls.clear(); }

  // Each SleepingAction runs the next of these, if any: what the user does while the controller
  // lets events run.
  std::deque<Action> duringSleep;
  // Runs wherever the real window lets pending events run: in SleepingAction, while it shows a
  // position (its board's flips, its panels) and as it enters a session, before its readiness
  // changes. What the user does all the time, such as a key held down.
  Action atEveryDispatch;
  // The deepest nesting of SleepingAction seen: 2 or more means a search was started inside the
  // call-back of a running one.
  int deepestSleep = 0;
  // Runs the action right after the call recorded with exactly this text, once.
  void After(const std::string &call, Action action) { triggers[call] = std::move(action); }
  // Plays a lone legal move in a game by itself, as with the option to make forced moves.
  bool autoForcedMoves = false;
  // The close handler refuses, as when the user answers no to "Really quit?".
  bool refuseClose = false;

  // The user's commands, passed on as the real window passes them.
  void ClickSquare(int row, int column);
  void Close();
  void TakeBack();
  void Force();
  // Step forward, as the window's command passes it on: only while the window waits for the user
  // and the engine is idle; in a replay along the replayed game, in a game or practice along the
  // main line, as the user's move.
  void StepForward();
  // "Start game!" pressed while the button is shown.
  void PressStart();

  // The window's current text record; English as at start-up.
  const Language *language = &english;

  // State that the calls leave behind.
  InterfaceStatus readiness = READY;
  ModeType windowMode = NO_MODE;
  std::string title = "Gvorna 4.0.1";
  OthelloGame shownGame;
  OthelloMoveList shownEvaluations;
  bool destroyed = false;
  bool startButtonShown = false;
  int announcements = 0;

  const Language *GetLanguage() const override { return language; }
  void SetTitle(const char *text) override;
  void SetReadiness(InterfaceStatus status) override;
  void UpdateWindow(OthelloGame &game, bool quick) override;
  void ClearStatusBar() override;
  void UpdateClocks(OthelloClock &clock) override;
  void UpdateComputerStats(ComputerStats &stats) override;
  void UpdatePrincipalVariation(const char *text) override;
  void UpdateCurrentScore(const char *text) override;
  void UpdateComputerEvaluations(OthelloMove &move) override;
  void InitGame(OthelloGame &game) override;
  void InitPractice(OthelloGame &game) override;
  void InitReplay(OthelloGame &game) override;
  void InitAnalysis(OthelloGame &game) override;
  void InitSelfPlay(OthelloGame &game) override;
  void InitSetup(OthelloGame &game) override;
  void GetPlayerMove(OthelloGame &game, int row, int column) override;
  void AskForPass() override;
  void AskForStart() override;
  void ShowStartButton(bool show) override;
  void ShowPassButton(bool show) override;
  void ShowEvaluationList(OthelloMoveList &moves) override;
  void AnnounceGameOver(OthelloGame &game, PlayerType black, PlayerType white) override;
  void SleepingAction() override;
  void ClearAnalysis() override;
  void UpdateAnalysis(OthelloGame &game, int moveNumber) override;
  void UpdateInfoPanelAnalysisInfo(const char *playedMove, const char *playedScore, const char *bestMove,
                                   const char *bestScore) override;
  void ClearInfoPanelAnalysisInfo() override;
  void RequestClose() override;

 private:
  English english;

  // Records the call (a call after the window's destruction fails the test) and runs its trigger.
  void Record(const std::string &call);
  // Enters the session; false, as the real window, when a command let through meanwhile entered
  // another.
  bool Init(const char *name, ModeType mode, OthelloGame &game);
  // The pending events run, as the real window runs them.
  void Dispatch();
  // The window accepts the close: it leaves the controller and is gone.
  void AcceptClose();

  OthelloProgram &program;
  std::map<std::string, Action> triggers;
  int sleepDepth = 0;
  // Counts the sessions entered, as the real window does.
  unsigned long long sessionsEntered = 0;
};

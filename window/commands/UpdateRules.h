// When each command of the main window may run: its update rule over the window's state.
#pragma once

#include "model/InterfaceStatus.h"
#include "model/ModeType.h"

// What the rules read of the main window, the controller and the loaded databases.
struct CommandState {
  InterfaceStatus readiness = READY;
  ModeType mode = NO_MODE;
  int shownMoves = 0;           // moves of the game the window shows
  bool shownGameOver = false;   // that game has ended
  bool canStepForward = false;  // the controller's main line goes on past the shown position
  bool gameLearnable = false;   // the controller's game may be learnt into the book
  bool gameDatabaseLoaded = false;
  bool playerDatabaseLoaded = false;
  bool tournamentDatabaseLoaded = false;
  bool lookupAllPositions = false;  // the database window follows every position
};

// One rule per group of commands that are enabled alike. The menus ask the rules before they
// open and the tool bar when idle; every handler asks again before it acts, since accelerators
// run their command even while its menu item is disabled.
enum class UpdateRule {
  Always,              // no rule
  Awake,               // the window is idle and no board is being set up
  GameOrPractice,      // idle in a game or practice
  Analyze,             // idle in a game, practice or replay
  ProceedAsGame,       // idle in practice
  ProceedAsPractice,   // idle in a game
  StepBack,            // a move to take back, not while the book works
  StepForward,         // waiting, with a move to step forward to
  GotoStart,           // waiting in replay, away from the start
  GotoEnd,             // waiting in replay, before the end
  Replay,              // waiting in replay
  StopThinking,        // the engine is thinking
  LearnGame,           // a learnable game, and the engine idle
  NegamaxBook,         // the engine idle
  Lookup,              // all three kinds of database loaded, idle in a game, practice or replay
  LookupThisPosition,  // as Lookup, while the database window does not follow every position
  PlayerLoadable,      // awake, no player database loaded yet
  TournamentLoadable,  // awake, no tournament database loaded yet
};

bool IsEnabled(UpdateRule rule, const CommandState &state);

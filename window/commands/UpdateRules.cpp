// The update rules of the main window's commands.
#include "UpdateRules.h"

namespace {

// Idle means waiting for the user's move or plainly ready; any other readiness, such as the engine
// or the book working, counts as busy.
bool Idle(const CommandState &s) { return s.readiness == WAITING_FOR_USER || s.readiness == READY; }

bool Playing(const CommandState &s) { return s.mode == GAME_MODE || s.mode == PRACTICE_MODE; }

bool PlayingOrReplaying(const CommandState &s) { return Playing(s) || s.mode == REPLAY_MODE; }

// Idle and not setting up a board; the two loadable-database rules build on this.
bool Awake(const CommandState &s) { return Idle(s) && s.mode != SETUP_MODE; }

// Look-ups need all three databases at once, so loading only the games, or only the players, keeps
// both Lookup rules off.
bool Lookup(const CommandState &s) {
  return s.gameDatabaseLoaded && s.playerDatabaseLoaded && s.tournamentDatabaseLoaded && Idle(s) &&
         PlayingOrReplaying(s);
}

bool StepForward(const CommandState &s) {
  // Unlike Idle, READY alone is not enough: stepping forward needs the window to be waiting for
  // the user, and nothing steps past a shown game that has ended.
  if (s.readiness != WAITING_FOR_USER || s.shownGameOver)
    return false;
  // In replay any position short of the end may advance; in a game or practice, only when the
  // controller's line goes on.
  return s.mode == REPLAY_MODE || (Playing(s) && s.canStepForward);
}

}  // namespace

bool IsEnabled(UpdateRule rule, const CommandState &s) {
  switch (rule) {
    case UpdateRule::Always: return true;
    case UpdateRule::Awake: return Awake(s);
    case UpdateRule::GameOrPractice: return Idle(s) && Playing(s);
    case UpdateRule::Analyze: return Idle(s) && PlayingOrReplaying(s);
    case UpdateRule::ProceedAsGame: return Idle(s) && s.mode == PRACTICE_MODE;
    case UpdateRule::ProceedAsPractice: return Idle(s) && s.mode == GAME_MODE;
    case UpdateRule::StepBack:
      // Taking back is allowed even while the engine searches; only the book's work blocks it, and
      // with zero shown moves there is nothing to take back.
      return PlayingOrReplaying(s) && s.readiness != BOOK_WORKING && s.shownMoves > 0;
    case UpdateRule::StepForward: return StepForward(s);
    case UpdateRule::GotoStart:
      return s.readiness == WAITING_FOR_USER && s.mode == REPLAY_MODE && s.shownMoves > 0;
    case UpdateRule::GotoEnd:
      return s.readiness == WAITING_FOR_USER && s.mode == REPLAY_MODE && !s.shownGameOver;
    case UpdateRule::Replay: return s.readiness == WAITING_FOR_USER && s.mode == REPLAY_MODE;
    case UpdateRule::StopThinking: return s.readiness == ENGINE_WORKING;
    case UpdateRule::LearnGame:
      // Learning searches: never inside a running search or another learning.
      return s.gameLearnable && Idle(s);
    case UpdateRule::NegamaxBook: return Idle(s);
    case UpdateRule::Lookup: return Lookup(s);
    case UpdateRule::LookupThisPosition: return !s.lookupAllPositions && Lookup(s);
    case UpdateRule::PlayerLoadable: return !s.playerDatabaseLoaded && Awake(s);
    case UpdateRule::TournamentLoadable: return !s.tournamentDatabaseLoaded && Awake(s);
  }
  // Reached only for a value outside the enumeration, such as a cast integer; its command is then
  // disabled.
  return false;
}

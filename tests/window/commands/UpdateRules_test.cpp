// The update rules as a table over the window's mode and readiness, then the inputs besides them.
#include "window/commands/UpdateRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A state in which every input besides mode and readiness allows the command.
CommandState Allowing(ModeType mode, InterfaceStatus readiness) {
  // Shown moves, a line forward, a learnable game and all three databases loaded, so only mode and
  // readiness decide.
  CommandState state;
  state.mode = mode;
  state.readiness = readiness;
  state.shownMoves = 10;
  state.canStepForward = true;
  state.gameLearnable = true;
  state.gameDatabaseLoaded = state.playerDatabaseLoaded = state.tournamentDatabaseLoaded = true;
  return state;
}

// One rule with its expected pattern for each readiness.
struct RuleRow {
  const char *name;
  UpdateRule rule;
  // For readiness 0 to 3, the modes 0 to 7 as '1' (enabled) or '.'.
  const char *byReadiness[4];
};

// Modes: 0 none, 1 game, 2 practice, 3 replay, 4 analysis, 5 retrograde, 6 self-play, 7 set-up.
// Readiness: 0 waiting for the user, 1 ready, 2 engine working, 3 book working.
constexpr RuleRow RULES[] = {
    {"always", UpdateRule::Always, {"11111111", "11111111", "11111111", "11111111"}},
    {"awake", UpdateRule::Awake, {"1111111.", "1111111.", "........", "........"}},
    {"game or practice", UpdateRule::GameOrPractice, {".11.....", ".11.....", "........", "........"}},
    {"analyze", UpdateRule::Analyze, {".111....", ".111....", "........", "........"}},
    {"proceed as game", UpdateRule::ProceedAsGame, {"..1.....", "..1.....", "........", "........"}},
    {"proceed as practice", UpdateRule::ProceedAsPractice, {".1......", ".1......", "........", "........"}},
    {"step back", UpdateRule::StepBack, {".111....", ".111....", ".111....", "........"}},
    {"step forward", UpdateRule::StepForward, {".111....", "........", "........", "........"}},
    {"goto start", UpdateRule::GotoStart, {"...1....", "........", "........", "........"}},
    {"goto end", UpdateRule::GotoEnd, {"...1....", "........", "........", "........"}},
    {"replay", UpdateRule::Replay, {"...1....", "........", "........", "........"}},
    {"stop thinking", UpdateRule::StopThinking, {"........", "........", "11111111", "........"}},
    {"learn game", UpdateRule::LearnGame, {"11111111", "11111111", "........", "........"}},
    {"negamax book", UpdateRule::NegamaxBook, {"11111111", "11111111", "........", "........"}},
    {"lookup", UpdateRule::Lookup, {".111....", ".111....", "........", "........"}},
    {"lookup this position", UpdateRule::LookupThisPosition, {".111....", ".111....", "........", "........"}},
    {"player loadable", UpdateRule::PlayerLoadable, {"1111111.", "1111111.", "........", "........"}},
    {"tournament loadable", UpdateRule::TournamentLoadable, {"1111111.", "1111111.", "........", "........"}},
};

// For every rule, each readiness builds a string of eight marks, one per mode. For example,
// "awake" at readiness 0 gives "1111111.", since mode 7, set-up, is off.
TEST(UpdateRules, TableOverModeAndReadiness) {
  for (const RuleRow &row : RULES) {
    for (int readiness = 0; readiness < 4; readiness++) {
      std::string seen;
      for (int mode = 0; mode < 8; mode++) {
        CommandState state = Allowing(static_cast<ModeType>(mode), static_cast<InterfaceStatus>(readiness));
        // The loadable rules need the database still unloaded.
        if (row.rule == UpdateRule::PlayerLoadable)
          state.playerDatabaseLoaded = false;
        if (row.rule == UpdateRule::TournamentLoadable)
          state.tournamentDatabaseLoaded = false;
        // Modes run in order 0 to 7, so the string reads exactly like the table's row.
        seen += IsEnabled(row.rule, state) ? '1' : '.';
      }
      EXPECT_EQ(seen, row.byReadiness[readiness]) << row.name << ", readiness " << readiness;
    }
  }
}

TEST(UpdateRules, TheShownGameTheMainLineAndTheDatabases) {
  const CommandState replay = Allowing(REPLAY_MODE, WAITING_FOR_USER);
  CommandState atStart = replay;
  // With no move shown, there is nothing behind to go to.
  atStart.shownMoves = 0;
  EXPECT_FALSE(IsEnabled(UpdateRule::GotoStart, atStart));
  EXPECT_FALSE(IsEnabled(UpdateRule::StepBack, atStart));
  CommandState over = replay;
  // A finished game blocks moving forward, but going to its start still works.
  over.shownGameOver = true;
  EXPECT_FALSE(IsEnabled(UpdateRule::GotoEnd, over));
  EXPECT_FALSE(IsEnabled(UpdateRule::StepForward, over));
  EXPECT_TRUE(IsEnabled(UpdateRule::GotoStart, over));

  // In a game, stepping forward follows the main line; in replay, the replayed game.
  CommandState game = Allowing(GAME_MODE, WAITING_FOR_USER);
  // In a game, stepping forward needs canStepForward; in replay, the same flag is ignored.
  game.canStepForward = false;
  EXPECT_FALSE(IsEnabled(UpdateRule::StepForward, game));
  CommandState replayNoLine = replay;
  replayNoLine.canStepForward = false;
  EXPECT_TRUE(IsEnabled(UpdateRule::StepForward, replayNoLine));

  CommandState notLearnable = Allowing(GAME_MODE, READY);
  // Learning needs a learnable game even when mode and readiness allow it.
  notLearnable.gameLearnable = false;
  EXPECT_FALSE(IsEnabled(UpdateRule::LearnGame, notLearnable));

  CommandState noPlayers = Allowing(GAME_MODE, READY);
  noPlayers.playerDatabaseLoaded = false;
  // Lookup needs the player database, and PlayerLoadable needs it unloaded. TournamentLoadable
  // stays off in this state, where Allowing left the tournament database loaded.
  EXPECT_FALSE(IsEnabled(UpdateRule::Lookup, noPlayers));
  EXPECT_TRUE(IsEnabled(UpdateRule::PlayerLoadable, noPlayers));
  EXPECT_FALSE(IsEnabled(UpdateRule::TournamentLoadable, noPlayers));

  CommandState following = Allowing(GAME_MODE, READY);
  // While every position is looked up, Lookup stays on but looking up this position alone is off.
  following.lookupAllPositions = true;
  EXPECT_TRUE(IsEnabled(UpdateRule::Lookup, following));
  EXPECT_FALSE(IsEnabled(UpdateRule::LookupThisPosition, following));
}

}  // namespace

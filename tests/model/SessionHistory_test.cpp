// Which game the information panel's history lists, and how much of it counts as played.
#include "model/SessionHistory.h"

#include <gtest/gtest.h>

#include "model/OthelloGame.h"

namespace {

// The first three modes list the replayed game whole and count as played only the moves shown, 8
// of its 12 after four take-backs. The other modes list the shown game and take the played count
// from the last argument, 10.
TEST(SessionHistory, ReplaysListTheWholeGameUpToThePositionShownOthersTheGameShown) {
  OthelloGame replayed;
  ASSERT_TRUE(replayed.EnterTextGame("f5 d6 c3 d3 c4 f4 c5 b3 c2 e6 c6 b4"));
  OthelloGame shown = replayed;
  for (int i = 0; i < 4; i++)
    shown.TakeBackMove();
  ASSERT_EQ(shown.GetNumberOfMoves(), 8);
  struct Case {
    ModeType mode;
    const OthelloGame *history;
    int played;
  };
  const Case cases[] = {
      {REPLAY_MODE, &replayed, 8}, {ANALYSIS_MODE, &replayed, 8}, {RETROGRADE_MODE, &replayed, 8},
      {GAME_MODE, &shown, 10},     {PRACTICE_MODE, &shown, 10},   {SELF_PLAY_MODE, &shown, 10},
  };
  for (const Case &c : cases) {
    // The history is compared by address, so HistoryOfSession must hand back one of the two games
    // it was given, not a copy of it.
    const SessionHistory history = HistoryOfSession(c.mode, shown, replayed, 10);
    EXPECT_EQ(&history.history, c.history) << "mode " << c.mode;
    EXPECT_EQ(history.played, c.played) << "mode " << c.mode;
    EXPECT_EQ(history.replayed, c.history == &replayed) << "mode " << c.mode;
  }
}

}  // namespace

// Commands that reach the window in its main loop while an option's redraw waits there come after
// the redraw in the order given: going to the start with a step forward behind, which the program's
// probe gives there (RedrawProbeApp.cpp), leaves the replay at its first move. A redraw that let
// events run would have the step handled inside its drawing, before the command in front of it,
// and leave the replay at the start.
#include <gtest/gtest.h>

#include "GameHelpers.h"
#include "RunningProgram.h"
#include "SessionSteps.h"

namespace {

TEST(RedrawProbe, CommandsBehindAWaitingRedrawComeInTheirOrder) {
  const OthelloGame game = WithBookValues(GameOf("f5d6c3d3c4"));
  RunningProgram::Start start = StartWithHumans(game);
  start.programName = "gvorna_redraw_probe";
  RunningProgram program(start);
  ASSERT_TRUE(StartAReplay(program, game)) << program.BoardState();
  ASSERT_TRUE(InputHandled(program));

  program.Key(program.MainWindow(), "ctrl+f");
  ASSERT_TRUE(program.WaitForReport("probe", "going to the start")) << "the probe gave no commands";
  const OthelloGame shown = Prefix(game, 1);
  EXPECT_TRUE(program.WaitForBoard(StateOf(shown.GetBoard()))) << program.BoardState();
  ASSERT_TRUE(InputHandled(program));
  EXPECT_EQ(StatusText(program, FIELD_SCORE), NextMoveLine(game, shown));
  EXPECT_TRUE(program.TakeSettledScreenshot("first-move", program.MainWindow()));
  EXPECT_EQ(program.Quit(), 0);
}

}  // namespace

// A step overtaken while its information panel lets events run writes nothing more: a take-back
// handled there, which the program's probe makes (PanelProbeApp.cpp), leaves the status line
// with the line of the position taken back to, not the stepped one's last move.
#include <gtest/gtest.h>

#include "DialogAnswers.h"
#include "GameHelpers.h"
#include "RunningProgram.h"
#include "SessionSteps.h"

namespace {

TEST(PanelProbe, AStepOvertakenAsItsPanelIsShownLeavesTheStatusLineToTheNewerPosition) {
  const OthelloGame game = WithBookValues(GameOf("f5d6c3d3c4"));
  RunningProgram::Start start = StartWithHumans(game);
  start.programName = "gvorna_panel_probe";
  RunningProgram program(start);
  ASSERT_TRUE(StartAReplay(program, game)) << program.BoardState();
  program.Key(program.MainWindow(), "ctrl+g");
  AnswerNumber(program, "Move number", 2);
  const OthelloGame shown = Prefix(game, 2);
  ASSERT_TRUE(program.WaitForBoard(StateOf(shown.GetBoard()))) << program.BoardState();
  ASSERT_TRUE(InputHandled(program));

  program.Key(program.MainWindow(), "ctrl+f");
  ASSERT_TRUE(program.WaitForReport("probe", "taking back")) << "the probe took nothing back";
  EXPECT_TRUE(program.WaitForBoard(StateOf(shown.GetBoard()))) << program.BoardState();
  ASSERT_TRUE(InputHandled(program));
  EXPECT_EQ(StatusText(program, FIELD_SCORE), NextMoveLine(game, shown));
  EXPECT_TRUE(program.TakeSettledScreenshot("taken-back", program.MainWindow()));
  EXPECT_EQ(program.Quit(), 0);
}

}  // namespace

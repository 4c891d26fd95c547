// The Game, Tools and Help commands' own decisions: when a take-back reaches the controller, what
// switching colours does, which evaluations a symmetry carries along, the move-number question,
// the about text and the help page's place.
#include "window/frame/SessionCommandRules.h"

#include <gtest/gtest.h>

#include <optional>

#include "model/OthelloGame.h"
#include "texts/English.h"
#include "window/commands/CommandId.h"

namespace {

TEST(SessionCommandRules, TakeBackWhileTheEngineThinksOnlyInAGameOrPractice) {
  for (const ModeType mode : {GAME_MODE, PRACTICE_MODE, REPLAY_MODE, ANALYSIS_MODE, SETUP_MODE}) {
    const bool setup = mode == SETUP_MODE;
    EXPECT_EQ(MayPassTakeBack(mode, WAITING_FOR_USER), !setup) << mode;
    EXPECT_EQ(MayPassTakeBack(mode, READY), !setup) << mode;
    // The controller remembers it and stops the search.
    EXPECT_EQ(MayPassTakeBack(mode, ENGINE_WORKING), mode == GAME_MODE || mode == PRACTICE_MODE) << mode;
    EXPECT_FALSE(MayPassTakeBack(mode, BOOK_WORKING)) << mode;
  }
}

TEST(SessionCommandRules, SwitchingColoursSwapsOnlyTheComputersColour) {
  EXPECT_EQ(SwitchedComputerFunction(ID_FUNCTION_BLACK), ID_FUNCTION_WHITE);
  EXPECT_EQ(SwitchedComputerFunction(ID_FUNCTION_WHITE), ID_FUNCTION_BLACK);
  for (const int id : {ID_FUNCTION_RANDOM, ID_FUNCTION_OBSERVE, ID_FUNCTION_INACTIVE})
    EXPECT_FALSE(SwitchedComputerFunction(id)) << id;
}

// A symmetry carries the evaluated moves along, and the option of evaluations on the board shows
// them again, only where they are the shown position's.
TEST(SessionCommandRules, EvaluationsBelongToThePracticeOrReplayPositionEvaluated) {
  const OthelloGame start;
  OthelloGame later = start;
  ASSERT_TRUE(later.MakeMove(OthelloMove(SquareType(5, 6), BLACK_COLOR), false));
  const EvaluatedPosition atStart{start.GetBoard(), start.GetAtMove()};
  const EvaluatedPosition otherSide{start.GetBoard(), WHITE_COLOR};
  struct Case {
    const char *name;
    ModeType mode;
    std::optional<EvaluatedPosition> evaluated;
    const OthelloGame &shown;
    bool ofShownPosition;
  };
  const Case cases[] = {
      {"practice on the position evaluated", PRACTICE_MODE, atStart, start, true},
      {"replay on the position evaluated", REPLAY_MODE, atStart, start, true},
      {"a game on the position a practice evaluated", GAME_MODE, atStart, start, false},
      {"analysis", ANALYSIS_MODE, atStart, start, false},
      {"self-play", SELF_PLAY_MODE, atStart, start, false},
      {"a board being set up", SETUP_MODE, atStart, start, false},
      {"before any session", NO_MODE, atStart, start, false},
      {"practice after a move, the game over say", PRACTICE_MODE, atStart, later, false},
      {"replay stepped on", REPLAY_MODE, atStart, later, false},
      {"the same board with the other side to move", PRACTICE_MODE, otherSide, start, false},
      {"a new replay that has evaluated nothing, at its start", REPLAY_MODE, std::nullopt, start, false},
      {"a new practice that has evaluated nothing", PRACTICE_MODE, std::nullopt, start, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(EvaluationsOfShownPosition(c.mode, c.evaluated, c.shown), c.ofShownPosition) << c.name;
}

TEST(SessionCommandRules, QuestionsAndTexts) {
  const English english;
  const NumberQuestion move = GotoMoveQuestion(english);
  EXPECT_EQ(move.message, "Enter move number:");
  EXPECT_EQ(move.caption, "Move number");
  // The start position is move 0 and is offered first.
  EXPECT_EQ(move.initial, 0);
  EXPECT_EQ(move.minimum, 0);
  EXPECT_EQ(move.maximum, 1000);

  const AboutTexts about = AboutBox(english, "A. Author & B. Author");
  EXPECT_EQ(about.heading, "Gvorna 4.0.1");
  EXPECT_EQ(about.details, "A. Author & B. Author\n\nThis program is freeware.");
  EXPECT_EQ(HelpPagePath("/opt/gvorna"), "/opt/gvorna/Help/main.html");
}

}  // namespace

// The Game, Tools and Help commands' own decisions: when a take-back reaches the controller, what
// switching colours does, the move-number question, the about text and the help page's place.
#include "window/frame/SessionCommandRules.h"

#include <gtest/gtest.h>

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

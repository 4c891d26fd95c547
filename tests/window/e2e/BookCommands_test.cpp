// The Book Learning menu of the real program: a finished game learnt into the book under a wait
// box, with a second Learn and a close refused while it runs; the book negamaxed after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>

#include "GameHelpers.h"
#include "RunningProgram.h"
#include "window/settings/SettingsText.h"

namespace {

// The game's moves as the learning log writes them, "f5d6...".
std::string MoveText(const OthelloGame &game) {
  std::string text;
  for (int i = 1; i <= game.GetNumberOfMoves(); i++)
    if (!game.GetMove(i).IsPass())
      text += game.GetMove(i).GetMoveString();
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

TEST(BookCommands, AFinishedGameIsLearntOnceUnderAWaitBox) {
  const OthelloGame game = FullGame();
  // Both players human; learning searches deep enough to take a few seconds.
  Settings settings = DefaultSettings({"/", 2025, {}});
  settings.computerFunctionId = 41;
  settings.deviationLevel = 12;
  RunningProgram::Start start = StartWith(game);
  start.homeFiles["kvorna.ini"] = FormatSettings(settings);
  RunningProgram program(start);
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  const std::string book = program.HomeFile("book.bin");

  const std::vector<std::string> states = program.Reports("readiness");
  ASSERT_FALSE(states.empty());
  const std::size_t seen = states.size();
  // Learning and negamax take seconds alone and minutes on a loaded machine under the sanitizers:
  // the waits for them end only a run that has stuck.
  constexpr auto booksWork = std::chrono::minutes(5);
  program.ChooseFromMenus(program.MainWindow(), {"alt+b", "Return"});
  ASSERT_TRUE(program.WaitForReport("readiness", "3", booksWork, seen)) << "learning did not start";
  ASSERT_TRUE(program.FindWindow("Gvorna: Book learning"));
  program.TakeScreenshot("learning");
  // While learning runs the menu offers Learn no more, and a close is refused without a word.
  program.ChooseFromMenus(program.MainWindow(), {"alt+b", "Return", "Escape", "Escape"});
  program.CloseWindow(program.MainWindow());
  EXPECT_FALSE(program.FindWindow("Confirmation", 1s));
  // Learning gives the window back as it found it.
  ASSERT_TRUE(program.WaitForReport("readiness", states.back(), booksWork, seen + 1)) << "learning did not end";
  EXPECT_FALSE(program.FindWindow("Gvorna: Book learning", 1s));

  EXPECT_EQ(program.HomeFile("learn.log"), MoveText(game) + "\n");
  EXPECT_NE(program.HomeFile("book.bin"), book);
  const std::vector<std::string> commands = program.Reports("command");
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "147"), 1);

  // Negamax of the whole book, under its own wait box, rewrites it once more.
  const std::string learnt = program.HomeFile("book.bin");
  const std::size_t beforeNegamax = program.Reports("readiness").size();
  program.ChooseFromMenus(program.MainWindow(), {"alt+b", "Down", "Return"});
  ASSERT_TRUE(program.WaitForReport("readiness", "3", booksWork, beforeNegamax)) << "negamax did not start";
  EXPECT_TRUE(program.FindWindow("Gvorna: Book negamax"));
  ASSERT_TRUE(program.WaitForReport("readiness", states.back(), booksWork, beforeNegamax + 1)) << "negamax did not end";
  EXPECT_NE(program.HomeFile("book.bin"), learnt);

  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

}  // namespace

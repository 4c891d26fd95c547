// The Book Learning menu of the real program: a finished game learnt into the book under a wait
// box, with a second Learn and a close refused while it runs; the book negamaxed after it; a
// "Start game!" clicked while the book is negamaxed, which leaves the game waiting for the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <string>

#include "DialogAnswers.h"
#include "GameHelpers.h"
#include "MenuPaths.h"
#include "RunningProgram.h"
#include "display/panels/PanelIds.h"
#include "storage/FileLock.h"
#include "window/commands/CommandId.h"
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
  // The pointer on the board, beside the wait box.
  program.PointAt("a8");
  const unsigned long idle = program.CursorShown();
  program.ChooseFromMenus(program.MainWindow(), {"alt+b", "Return"});
  ASSERT_TRUE(program.WaitForReport("readiness", "3", booksWork, seen)) << "learning did not start";
  ASSERT_TRUE(program.FindWindow("Gvorna: Book learning"));
  program.TakeScreenshot("learning");
  // The wait box tells the user to wait; the cursor stays as it was.
  EXPECT_EQ(program.CursorShown(), idle);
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

// Games that wait for "Start game!": the computer's role in the settings and the session chosen.
struct WaitingForStart {
  const char *name;  // also the screenshots' suffix
  int computerFunctionId;
  int sessionCommand;
  ModeType waitingMode;
};

const WaitingForStart waitingSessions[] = {
    {"new-game", ID_FUNCTION_BLACK, ID_NEW_GAME, GAME_MODE},
    {"self-play", ID_FUNCTION_WHITE, ID_SELF_PLAY, SELF_PLAY_MODE},
};

TEST(BookCommands, AStartClickedDuringTheNegamaxLeavesTheButtonForTheNextClick) {
  for (const WaitingForStart &session : waitingSessions) {
    SCOPED_TRACE(session.name);
    Settings settings = DefaultSettings({"/", 2025, {}});
    settings.computerFunctionId = session.computerFunctionId;
    RunningProgram::Start start;
    start.homeFiles["kvorna.ini"] = FormatSettings(settings);
    // An empty book, which the negamax walks at once once its turn has come.
    start.homeFiles["book.bin"] = std::string("\x9E\x0A\x02\x0B\0\0\0\0", 8);
    RunningProgram program(start);
    ASSERT_TRUE(program.WaitForBoard(START_POSITION));
    const std::size_t buttons = program.Reports("start").size();
    ChooseCommand(program, session.sessionCommand, IdleState(GAME_MODE, OthelloGame()));
    ASSERT_TRUE(program.WaitForReport("start", "", 20s, buttons)) << "no game waits for Start";

    // Another copy of the program holds the book: the negamax waits for its turn under its wait
    // box, the window alive, for as long as the test likes.
    auto other = std::make_unique<FileLock>((program.Home() / "book.bin").string());
    ASSERT_TRUE(other->TryLock());
    const std::size_t states = program.Reports("readiness").size();
    ChooseCommand(program, ID_NEGAMAX_BOOK, IdleState(session.waitingMode, OthelloGame()));
    ASSERT_TRUE(program.WaitForReport("readiness", "3", 20s, states)) << "negamax did not start";
    ASSERT_TRUE(program.FindWindow("Gvorna: Book negamax"));
    const std::size_t working = program.Reports("readiness").size();
    const std::size_t commands = program.Reports("command").size();
    program.ClickStart();
    ASSERT_TRUE(program.WaitForReport("command", std::to_string(ID_START_BUTTON) + " refused", 20s, commands));
    program.TakeScreenshot(std::string("refused-") + session.name);

    // The negamax ends, and the game still waits, its button where it was.
    other.reset();
    const std::optional<std::string> after = program.WaitForReport("readiness", "", 2min, working);
    ASSERT_TRUE(after) << "negamax did not end";
    EXPECT_EQ(*after, "0") << "the window no longer waits for Start";
    EXPECT_FALSE(program.FindWindow("Gvorna: Book negamax", 1s));
    EXPECT_EQ(program.BoardState(), START_POSITION);
    EXPECT_EQ(program.HomeFile("foo.log"), "");
    program.TakeWindowScreenshot(std::string("waiting-") + session.name);
    const std::size_t refused = program.Reports("command").size();
    const std::size_t waited = program.Reports("readiness").size();
    program.ClickStart();
    ASSERT_TRUE(program.WaitForReport("command", std::to_string(ID_START_BUTTON), 20s, refused));
    EXPECT_TRUE(Eventually(60s, [&] { return program.BoardState() != START_POSITION; })) << "the game did not start";
    // Self-play stopped by a force; the computer's opening move needs none.
    program.Key(program.MainWindow(), "ctrl+i");
    ASSERT_TRUE(program.WaitForReport("readiness", "0", 60s, waited)) << "the window did not wait for the user";

    EXPECT_EQ(program.Quit(), 0);
    EXPECT_EQ(program.HomeFile("error.log"), "");
  }
}

}  // namespace

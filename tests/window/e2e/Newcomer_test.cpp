// A newcomer's first run: a clean clone of the committed sources, built and started exactly as the
// README says (scripts/run), plays a whole game as black against the engine and quits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GameHelpers.h"
#include "RunningProgram.h"
#include "support/InterfaceLanguages.h"
#include "texts/TextSlot.h"

namespace {

// Runs a shell command line; true when it ends with status 0.
bool Shell(const std::string &command) { return std::system(command.c_str()) == 0; }

std::string Quoted(const std::string &text) { return "'" + text + "'"; }

// Whether the program last reported itself waiting for the user or ready, not working.
bool WaitsForTheUser(const RunningProgram &program) {
  const std::vector<std::string> reports = program.Reports("readiness");
  return !reports.empty() && (reports.back() == "0" || reports.back() == "1");
}

TEST(Newcomer, ACleanCloneBuildsStartsAndPlaysAGameToItsEnd) {
  const char *source = std::getenv("GVORNA_SOURCE_DIR");
  ASSERT_NE(source, nullptr) << "GVORNA_SOURCE_DIR must name the source tree";
  if (!Shell("git -C " + Quoted(source) + " rev-parse --verify -q HEAD >/dev/null"))
    GTEST_SKIP() << source << " is no git checkout: there is nothing to clone";

  ScratchDirectory scratch;
  const std::filesystem::path clone = scratch.root() / "gvorna";
  ASSERT_TRUE(Shell("git clone --quiet " + Quoted(source) + " " + Quoted(clone.string())));
  // Compiled objects are found again in the cache wherever the clone lies.
  setenv("CCACHE_BASEDIR", clone.c_str(), 1);

  RunningProgram::Start start;
  start.command = {(clone / "scripts" / "run").string()};
  start.programHome = clone / "build" / "release" / "window";
  start.startWithin = std::chrono::minutes(40);
  RunningProgram program(start);
  program.TakeScreenshot("started");

  // Black, the user, plays the first legal move the screen shows whenever it is his turn; the
  // engine plays white. A box over the window (a pass to confirm) is confirmed.
  const std::string gameOver = English().Text(TXT_GAME_OVER).utf8_string();
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  int moves = 0;
  while (!program.WaitForReport("message", gameOver, 0ms)) {
    ASSERT_LT(std::chrono::steady_clock::now(), end) << "the game did not end; played " << moves;
    if (const std::optional<WindowId> box = program.FindOtherWindow(0ms)) {
      program.Key(*box, "Return");
      continue;
    }
    const std::string state = program.BoardState();
    const std::vector<std::string> squares = LegalSquares(state, BLACK_COLOR);
    if (!WaitsForTheUser(program) || squares.empty()) {
      // The engine's move, a box to confirm or the game's end, whichever comes first.
      Eventually(5s, [&] {
        return program.BoardState() != state || program.FindOtherWindow(0ms) ||
               program.WaitForReport("message", gameOver, 0ms);
      });
      continue;
    }
    program.ClickSquare(squares.front());
    moves++;
    // The screen shows the position before the move until the move is made.
    Eventually(5s, [&] { return program.BoardState() != state; });
  }
  program.TakeScreenshot("game-over");
  const std::string final = program.BoardState();
  EXPECT_TRUE(IsFinalPosition(final)) << final;
  EXPECT_GE(moves, 10);

  // The loop may have confirmed the game-over box already, between its report and the check.
  if (const std::optional<WindowId> box = program.FindOtherWindow(5s))
    program.Key(*box, "Return");
  program.CloseWindow(program.MainWindow());
  const std::optional<WindowId> question = program.FindOtherWindow();
  ASSERT_TRUE(question);
  program.Key(*question, "Return");
  EXPECT_EQ(program.WaitForExit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

}  // namespace

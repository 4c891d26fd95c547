// Full screen, which hides the menus, left by the pointer at the screen's left or top edge under a
// window manager, however the pointer gets there: jumping from the board as a program moves it, or
// sliding there step by step as a hand does, over the board and the frame's margin; not by a
// pointer that stood at the edge before full screen began, until it moves. Run on a large and on a
// small screen.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "DialogAnswers.h"
#include "GameHelpers.h"
#include "MenuPaths.h"
#include "RunningProgram.h"
#include "WindowManager.h"
#include "model/OthelloGame.h"
#include "window/commands/CommandId.h"

namespace {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Of the program's "layout" report: the client area and the board panel on the screen (its first
// two rectangles), and the least client width the frame keeps (its last but one number), 0 until
// the frame is on the screen at its own size.
struct Layout {
  Rect client, board;
  int leastWidth = 0;
};

Layout LayoutOf(const std::string &report) {
  std::istringstream in(report);
  std::vector<int> numbers;
  for (int number = 0; in >> number;)
    numbers.push_back(number);
  Layout layout;
  if (numbers.size() < 8)
    return layout;
  layout.client = {numbers[0], numbers[1], numbers[2], numbers[3]};
  layout.board = {numbers[4], numbers[5], numbers[6], numbers[7]};
  layout.leastWidth = numbers[numbers.size() - 2];
  return layout;
}

// Waits for a layout, after the first `after` layouts, that holds the condition; the last layout.
template <typename Condition>
std::optional<Layout> WaitForLayout(const RunningProgram &program, Condition condition, std::size_t after = 0) {
  std::optional<Layout> found;
  Eventually(10s, [&] {
    const std::vector<std::string> layouts = program.Reports("layout");
    if (layouts.size() > after && condition(LayoutOf(layouts.back())))
      found = LayoutOf(layouts.back());
    return found.has_value();
  });
  return found;
}

enum class Edge { Left, Top };
enum class Way { Jump, Slide };

std::string NameOf(Edge edge, Way way) {
  return std::string(way == Way::Jump ? "a jump" : "a slide") + " to the " + (edge == Edge::Left ? "left" : "top") +
         " edge";
}

// Moves the pointer from the board's centre onto the edge: at once, or in steps of two pixels from
// a point of the board near that edge.
void PointerToEdge(const RunningProgram &program, const Rect &board, Edge edge, Way way) {
  const int centreX = board.x + board.width / 2, centreY = board.y + board.height / 2;
  program.PointAt(centreX, centreY);
  if (way == Way::Jump)
    return edge == Edge::Left ? program.PointAt(0, centreY) : program.PointAt(centreX, 0);
  constexpr int STEP = 2, START = 40;
  const int from = (edge == Edge::Left ? board.x : board.y) + START;
  for (int at = from; at >= 0; at = at > 0 && at < STEP ? 0 : at - STEP)
    edge == Edge::Left ? program.PointAt(at, centreY) : program.PointAt(centreX, at);
}

}  // namespace

TEST(FullScreen, ThePointerAtTheLeftOrTopEdgeLeavesItWhetherItJumpsOrSlidesThere) {
  const WindowManager manager;
  RunningProgram program;
  const WindowId main = program.MainWindow();
  const CommandState state = IdleState(GAME_MODE, OthelloGame());
  // Plain names, not a structured binding: a lambda below captures them.
  const std::pair<int, int> screen = program.ScreenSize();
  const int screenWidth = screen.first, screenHeight = screen.second;
  // The frame on the screen at its own size, which it takes back after full screen.
  const std::optional<Layout> own = WaitForLayout(program, [](const Layout &l) { return l.leastWidth > 0; });
  ASSERT_TRUE(own);
  const auto atOwnSize = [&](const Layout &l) {
    return l.client.width == own->client.width && l.client.height == own->client.height;
  };
  const auto coveringTheScreen = [&](const Layout &l) {
    return l.client.x == 0 && l.client.y == 0 && l.client.width == screenWidth && l.client.height == screenHeight;
  };
  for (const Way way : {Way::Jump, Way::Slide})
    for (const Edge edge : {Edge::Left, Edge::Top}) {
      const std::string name = NameOf(edge, way);
      // The pointer on the window, away from the edges, as the command is chosen.
      const std::optional<Layout> before = WaitForLayout(program, atOwnSize);
      ASSERT_TRUE(before) << name << ": the window is not back at its own size";
      program.PointAt(before->board.x + before->board.width / 2, before->board.y + before->board.height / 2);
      const std::size_t layouts = program.Reports("layout").size();
      const std::size_t reports = program.Reports("fullscreen").size();
      ChooseCommand(program, ID_FULL_SCREEN, state);
      ASSERT_TRUE(program.WaitForReport("fullscreen", "1", 10s, reports)) << name;
      const std::optional<Layout> full = WaitForLayout(program, coveringTheScreen, layouts);
      ASSERT_TRUE(full) << name << ": full screen never covered the screen";
      EXPECT_EQ(program.Reports("fullscreen").size(), reports + 1) << name << ": full screen left too soon";

      PointerToEdge(program, full->board, edge, way);
      EXPECT_TRUE(program.WaitForReport("fullscreen", "0", 10s, reports + 1)) << name << " stays in full screen";
    }
  // A pointer that stands at the edge as full screen begins has not reached it: full screen lasts
  // until the pointer moves there.
  ASSERT_TRUE(WaitForLayout(program, atOwnSize));
  program.PointAt(0, screenHeight / 2);
  const std::size_t layouts = program.Reports("layout").size();
  const std::size_t reports = program.Reports("fullscreen").size();
  ChooseCommand(program, ID_FULL_SCREEN, state);
  ASSERT_TRUE(program.WaitForReport("fullscreen", "1", 10s, reports));
  ASSERT_TRUE(WaitForLayout(program, coveringTheScreen, layouts));
  ASSERT_TRUE(InputHandled(program));
  EXPECT_EQ(program.Reports("fullscreen").size(), reports + 1) << "full screen left under a pointer standing still";
  program.PointAt(0, screenHeight / 2 + 20);
  EXPECT_TRUE(program.WaitForReport("fullscreen", "0", 10s, reports + 1))
      << "a move along the edge stays in full screen";

  // Back at its own size, menus and all.
  ASSERT_TRUE(WaitForLayout(program, atOwnSize));
  EXPECT_TRUE(program.TakeSettledScreenshot(
      "after-full-screen-" + std::to_string(screenWidth) + "x" + std::to_string(screenHeight), main));
  EXPECT_EQ(program.Quit(), 0);
}

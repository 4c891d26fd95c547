// The real program's windows under a window manager as a player sees them: the main window in
// every language, at its first size, a small size and in full screen; the column beside the board
// in every session; the saved place; the side windows and the dialogs in every language. The
// screenshots stay in screenshots/ for people to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DialogAnswers.h"
#include "GameHelpers.h"
#include "MenuPaths.h"
#include "RunningProgram.h"
#include "WindowManager.h"
#include "display/panels/Bevel.h"
#include "support/InterfaceLanguages.h"
#include "texts/TextSlot.h"
#include "window/commands/CommandId.h"
#include "window/settings/SettingsText.h"

namespace {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
  bool Shown() const { return width > 0; }
};

// The program's "layout" report: the client area and the board, information, side-to-move and
// set-up panels on the screen, and the information panel's frame style.
struct Layout {
  Rect client, board, info, toMove, setup;
  long infoFrame = 0;
};

Layout LayoutOf(const std::string &report) {
  std::istringstream in(report);
  Layout layout;
  for (Rect *rect : {&layout.client, &layout.board, &layout.info, &layout.toMove, &layout.setup})
    in >> rect->x >> rect->y >> rect->width >> rect->height;
  in >> layout.infoFrame;
  return layout;
}

std::optional<Layout> LastLayout(const RunningProgram &program) {
  const std::vector<std::string> reports = program.Reports("layout");
  if (reports.empty())
    return std::nullopt;
  return LayoutOf(reports.back());
}

// Every panel inside the client area, the column beside the board and closed level with its
// bottom: by the side-to-move panel in a game, by the information panel's own bevel otherwise.
testing::AssertionResult Whole(const Layout &l) {
  const Rect &column = l.info.Shown() ? l.info : l.setup;
  if (l.board.x < l.client.x || l.board.Bottom() > l.client.Bottom())
    return testing::AssertionFailure() << "the board leaves the client area";
  if (column.x < l.board.Right() || column.Right() > l.client.Right())
    return testing::AssertionFailure() << "the column runs past the client area's edge";
  if (!l.info.Shown())
    return testing::AssertionSuccess();
  if (l.toMove.Shown()) {
    if (l.toMove.x != l.info.x || l.toMove.width != l.info.width || l.toMove.y != l.info.Bottom() ||
        l.toMove.Bottom() != l.board.Bottom() || l.infoFrame != (FRAME_LEFT | FRAME_RIGHT | FRAME_TOP))
      return testing::AssertionFailure() << "the side-to-move panel does not close the column";
  } else if (l.info.Bottom() != l.board.Bottom() || l.infoFrame != FRAME_ALL) {
    return testing::AssertionFailure() << "the information panel does not close the column";
  }
  return testing::AssertionSuccess();
}

// The board takes the client height, but for less than one more square's step.
bool FillsTheHeight(const Layout &l) { return l.board.height >= l.client.height - 2 * 10 - 10; }

// Waits until the program's layout holds the condition as well as being whole; the last layout.
template <typename Condition>
Layout WaitForLayout(const RunningProgram &program, const std::string &where, Condition condition) {
  std::optional<Layout> layout;
  const bool held = Eventually(10s, [&] {
    layout = LastLayout(program);
    return layout && Whole(*layout) && condition(*layout);
  });
  const std::vector<std::string> reports = program.Reports("layout");
  EXPECT_TRUE(held) << where << ": " << (layout ? Whole(*layout).message() : "")
                    << (reports.empty() ? "no layout reported" : " in layout " + reports.back());
  return layout.value_or(Layout{});
}

Layout WaitForWholeLayout(const RunningProgram &program, const std::string &where) {
  return WaitForLayout(program, where, [](const Layout &) { return true; });
}

bool Dark(const unsigned char *rgb) { return rgb[0] + rgb[1] + rgb[2] < 3 * 40; }
bool SameColour(const unsigned char *a, const unsigned char *b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

// A start with the game loaded, both players human and a quick engine.
RunningProgram::Start QuietStartWith(const OthelloGame &game) {
  Settings settings = DefaultSettings({"/", 2025, {}});
  settings.computerFunctionId = ID_FUNCTION_INACTIVE;
  settings.searchDepthId = ID_DEPTH_FIRST + 3;
  RunningProgram::Start start = StartWith(game);
  start.homeFiles["kvorna.ini"] = FormatSettings(settings);
  return start;
}

// Chooses the language of the index from the menus shown in the language of the other, and waits
// for the menus to follow.
void SwitchLanguage(const RunningProgram &program, const CommandState &state, const Language &shown,
                    const Language &chosen, int index) {
  program.KeySequence(program.MainWindow(), KeysForCommand(ID_LANGUAGE_FIRST + index, state, shown));
  ASSERT_TRUE(program.WaitForReport("menus", MenuTitles(chosen))) << index;
}

// The English title of a window, as a pattern for the search by name.
std::string TitlePattern(int slot) {
  std::string pattern;
  for (const char c : "Gvorna: " + English().Text(slot).utf8_string()) {
    if (std::string("()[]{}.*+?^$|\\").find(c) != std::string::npos)
      pattern += '\\';
    pattern += c;
  }
  return pattern;
}

const char *const LANGUAGE_NAMES[] = {"english", "french",  "japanese",   "italian",
                                      "swedish", "finnish", "portuguese", "spanish"};

}  // namespace

TEST(Layout, EveryLanguageAtTheFirstSizeASmallSizeAndFullScreen) {
  const WindowManager manager;
  RunningProgram program;
  const auto languages = InterfaceLanguages();
  const CommandState state = IdleState(GAME_MODE, OthelloGame());
  // A first start: the frame as wide as the board filling its height and the column need.
  const Layout first = WaitForLayout(program, "first start", FillsTheHeight);
  program.TakeWindowScreenshot("first-start");

  // Italian widens the column; English takes its own width back.
  int shown = 0;
  for (const int index : {1, 3, 0, 2, 4, 5, 6, 7, 0}) {
    ASSERT_NO_FATAL_FAILURE(SwitchLanguage(program, state, *languages[shown], *languages[index], index));
    shown = index;
    const Layout layout = WaitForWholeLayout(program, LANGUAGE_NAMES[index]);
    program.TakeWindowScreenshot(std::string("language-") + LANGUAGE_NAMES[index]);
    if (index == 0) {
      EXPECT_EQ(layout.info.width, first.info.width) << "English after another language";
    }
  }

  program.Move(program.MainWindow(), 40, 40);
  program.TakeWindowScreenshot("before-full-screen");
  const Layout normal = *LastLayout(program);
  const Screenshot before = program.TakeScreenshot("before-full-screen");
  // A point of the frame's own background between the board and the column.
  const int gapX = (normal.board.Right() + normal.info.x) / 2;
  const int gapY = normal.board.y + normal.board.height / 2;

  program.KeySequence(program.MainWindow(), KeysForCommand(ID_FULL_SCREEN, state, *languages[0]));
  const Layout full = WaitForLayout(program, "full screen", [](const Layout &l) {
    return l.client.x == 0 && l.client.y == 0 && l.client.width == 1280 && l.client.height == 1024;
  });
  // Black around the board; the column keeps its own colour, under its dark texts.
  EXPECT_TRUE(Eventually(5s, [&] {
    const Screenshot shot = program.TakeScreenshot("full-screen");
    return Dark(shot.At(full.board.x / 2, full.client.height / 2)) &&
           !Dark(shot.At(full.info.x + full.info.width - 10, full.info.y + 10));
  })) << "full screen";

  program.Key(program.MainWindow(), "Escape");
  const Layout back = WaitForLayout(program, "after full screen", [&](const Layout &l) {
    return l.client.width == normal.client.width && l.client.height == normal.client.height;
  });
  // The frame repaints in its own colour again.
  Screenshot after;
  const int backX = gapX - normal.client.x + back.client.x;
  const int backY = gapY - normal.client.y + back.client.y;
  EXPECT_TRUE(Eventually(5s, [&] {
    after = program.TakeScreenshot("after-full-screen");
    return SameColour(after.At(backX, backY), before.At(gapX, gapY));
  })) << "the frame's own colour comes back";
  // The information panel's bevel: its right edge is darker than the panel inside it.
  const int edgeY = back.info.y + back.info.height / 2;
  EXPECT_LT(after.At(back.info.Right() - 1, edgeY)[0], after.At(back.info.Right() - 8, edgeY)[0]);

  // A small window: everything still inside it.
  program.Resize(program.MainWindow(), 560, 420);
  WaitForLayout(program, "small", [](const Layout &l) { return l.client.width < 600; });
  program.TakeWindowScreenshot("small");
  EXPECT_EQ(program.Quit(), 0);
}

TEST(Layout, EverySessionClosesTheColumnAndAReplayCountsThePositionShown) {
  const WindowManager manager;
  const OthelloGame game = FullGame();
  RunningProgram program(QuietStartWith(game));
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  WaitForLayout(program, "game", [](const Layout &l) { return l.toMove.Shown(); });

  ChooseCommand(program, ID_PROCEED_PRACTICE, IdleState(GAME_MODE, game));
  WaitForLayout(program, "practice", [](const Layout &l) { return !l.toMove.Shown(); });
  program.TakeWindowScreenshot("practice");

  ChooseCommand(program, ID_REPLAY, IdleState(PRACTICE_MODE, game));
  WaitForLayout(program, "replay", [](const Layout &l) { return !l.toMove.Shown(); });
  ChooseCommand(program, ID_GOTO_MOVE, IdleState(REPLAY_MODE, Prefix(game, 0)));
  AnswerNumber(program, "Move number", 20);
  const OthelloBoard position = Prefix(game, 20).GetBoard();
  ASSERT_TRUE(program.WaitForBoard(StateOf(position)));
  // The counts are the position's, not the final position's.
  const std::string counts = std::to_string(position.GetNumberOfBlackDiscs()) + " discs";
  EXPECT_TRUE(program.WaitForReport("counts", counts)) << program.Reports("counts").back();
  EXPECT_EQ(program.Reports("counts").back().rfind(counts, 0), 0u) << program.Reports("counts").back();
  program.TakeWindowScreenshot("replay-at-20");
  EXPECT_EQ(program.Quit(), 0);
}

TEST(Layout, TheSavedPlaceComesBackUnderAWindowManager) {
  const WindowManager manager;
  Settings settings = DefaultSettings({"/", 2025, {}});
  settings.geometry = {150, 120, 820, 620};
  RunningProgram::Start start;
  start.homeFiles["kvorna.ini"] = FormatSettings(settings);
  RunningProgram program(start);
  // The client area lies inside the frame's decorations, below its title, menus and tools.
  const Layout layout = WaitForLayout(program, "saved place", [](const Layout &l) {
    return l.client.x >= 150 && l.client.x <= 160 && l.client.y >= 120 && l.client.y <= 250;
  });
  EXPECT_GE(layout.client.width, 800);
  EXPECT_EQ(program.Quit(), 0);
  const ScreenRect saved = ParseSettings(program.HomeFile("kvorna.ini"), {"/", 2025, {}}).settings.geometry;
  EXPECT_EQ(saved, settings.geometry);
}

TEST(Layout, SideWindowsAndDialogsFollowEveryLanguage) {
  const WindowManager manager;
  // A whole game, analysed in seconds: its windows show verdicts and scores.
  const OthelloGame game = FullGame();
  RunningProgram program(QuietStartWith(game));
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  const auto languages = InterfaceLanguages();
  ChooseCommand(program, ID_ANALYZE, IdleState(GAME_MODE, game));
  AnswerBox(program, "Confirmation", "Return");
  // The line of the last move ends the analysis.
  ASSERT_TRUE(program.WaitForReport("analysis", " " + std::to_string(game.GetNumberOfMoves()) + ".", 180s));
  const std::optional<WindowId> analysis = program.FindWindow(TitlePattern(TXT_GAME_ANALYSIS));
  const std::optional<WindowId> graph = program.FindWindow(TitlePattern(TXT_SCORE_GRAPH));
  ASSERT_TRUE(analysis && graph);

  CommandState state = IdleState(GAME_MODE, game);
  // A whole game from the start: the Book Learning menu offers to learn it.
  state.gameLearnable = game.IsLearnable();
  const struct {
    int id;
    const char *name;
  } dialogs[] = {{ID_ENTER_GAME_TEXT, "enter-text"}, {ID_ENTER_TRANSCRIPT, "transcript"},
                 {ID_DEPTH_USER_DEFINED, "level"},   {ID_TIME_USER, "time"},
                 {ID_FORCE_OPENING, "opening"},      {ID_EDIT_INFO, "game-info"},
                 {ID_DISPLAY_LOADED, "databases"},   {ID_LEARNING_PARAMETERS, "learning"},
                 {ID_ABOUT, "about"}};
  int shown = 0;
  for (const int index : {0, 1, 2, 3, 4, 5, 6, 7}) {
    const std::string name = LANGUAGE_NAMES[index];
    if (index != shown) {
      ASSERT_NO_FATAL_FAILURE(SwitchLanguage(program, state, *languages[shown], *languages[index], index));
    }
    shown = index;
    const Language &language = *languages[index];
    EXPECT_TRUE(Eventually(5s, [&] {
      return program.Title(*analysis) == "Gvorna: " + language.Text(TXT_GAME_ANALYSIS).utf8_string() &&
             program.Title(*graph) == "Gvorna: " + language.Text(TXT_SCORE_GRAPH).utf8_string();
    })) << name;
    program.TakeWindowScreenshot(name + "-analysis", *analysis);
    program.TakeWindowScreenshot(name + "-score-graph", *graph);
    for (const auto &dialog : dialogs) {
      program.KeySequence(program.MainWindow(), KeysForCommand(dialog.id, state, language));
      const std::optional<WindowId> box = program.FindDialog(10s);
      ASSERT_TRUE(box) << name << " " << dialog.name;
      program.TakeWindowScreenshot(name + "-" + dialog.name, *box);
      program.Key(*box, "Escape");
      EXPECT_TRUE(Eventually(10s, [&] { return !program.FindDialog(0ms); })) << name << " " << dialog.name;
    }
  }
  EXPECT_EQ(program.Quit(), 0);
}

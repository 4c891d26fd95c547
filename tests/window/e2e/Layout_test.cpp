// The real program's windows under a window manager as a player sees them: the main window in
// every language at its first size, a small size and in full screen; the column beside the board
// in every session; the saved place; the side windows and every dialog in every language. The
// screenshots stay in screenshots/ for people to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "DialogAnswers.h"
#include "GameHelpers.h"
#include "MenuPaths.h"
#include "RunningProgram.h"
#include "SetupControls.h"
#include "WindowManager.h"
#include "display/panels/Bevel.h"
#include "display/panels/PanelIds.h"
#include "support/InterfaceLanguages.h"
#include "support/ScratchDirectory.h"
#include "tests/book/thor_files.h"
#include "texts/TextSlot.h"
#include "window/commands/CommandId.h"
#include "window/settings/SettingsText.h"

namespace {

namespace fs = std::filesystem;

// The margin the main window keeps around the board and the column.
constexpr int MARGIN = 10;
// A small main window: narrower than any language's menu bar, and as low as the highest column
// (with the side-to-move panel below it) allows.
constexpr int SMALL_WIDTH = 560;
constexpr int SMALL_HEIGHT = 480;
// The width of the test window manager's left and right borders together.
constexpr int SIDE_BORDERS = 2;

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
  bool Shown() const { return width > 0; }
};

// The program's "layout" report: the client area and the board, information, side-to-move and
// set-up panels on the screen, the information panel's frame style, the least height the
// column's panel needs and the least client size the frame keeps.
struct Layout {
  Rect client, board, info, toMove, setup;
  long infoFrame = 0;
  int least = 0;
  int leastWidth = 0, leastHeight = 0;

  // The information panel, or the set-up panel in its place.
  const Rect &Column() const { return info.Shown() ? info : setup; }
};

Layout LayoutOf(const std::string &report) {
  std::istringstream in(report);
  Layout layout;
  for (Rect *rect : {&layout.client, &layout.board, &layout.info, &layout.toMove, &layout.setup})
    in >> rect->x >> rect->y >> rect->width >> rect->height;
  in >> layout.infoFrame >> layout.least >> layout.leastWidth >> layout.leastHeight;
  return layout;
}

std::optional<Layout> LastLayout(const RunningProgram &program) {
  const std::vector<std::string> reports = program.Reports("layout");
  if (reports.empty())
    return std::nullopt;
  return LayoutOf(reports.back());
}

// Every panel inside the client area; the column beside the board, whole, and closed at the
// board's bottom (by the side-to-move panel while it shows, by the information panel's own bevel
// otherwise), also where the width keeps the board lower than the client area.
testing::AssertionResult Whole(const Layout &l) {
  const Rect &column = l.Column();
  if (l.board.x < l.client.x || l.board.Bottom() > l.client.Bottom())
    return testing::AssertionFailure() << "the board leaves the client area";
  if (column.x < l.board.Right() || column.Right() > l.client.Right())
    return testing::AssertionFailure() << "the column runs past the client area's edge";
  if (column.height < l.least)
    return testing::AssertionFailure() << "the column is cut: " << column.height << " of " << l.least;
  if (!l.info.Shown())
    return testing::AssertionSuccess();
  const int bottom = l.board.Bottom();
  if (l.toMove.Shown()) {
    if (l.toMove.x != l.info.x || l.toMove.width != l.info.width || l.toMove.y != l.info.Bottom() ||
        l.toMove.Bottom() != bottom || l.infoFrame != (FRAME_LEFT | FRAME_RIGHT | FRAME_TOP))
      return testing::AssertionFailure() << "the side-to-move panel does not close the column";
  } else if (l.info.Bottom() != bottom || l.infoFrame != FRAME_ALL) {
    return testing::AssertionFailure() << "the information panel does not close the column";
  }
  return testing::AssertionSuccess();
}

// Whether the window is at the least size it keeps.
bool AtTheLeastSize(const Layout &l) {
  return l.leastWidth > 0 && l.client.width == l.leastWidth && l.client.height == l.leastHeight;
}

// Every tool bar button on the bar, none in its overflow menu, as the program's last "tools"
// report tells.
testing::AssertionResult EveryToolShown(const RunningProgram &program) {
  const std::vector<std::string> reports = program.Reports("tools");
  if (reports.empty())
    return testing::AssertionFailure() << "no tool bar reported";
  std::istringstream in(reports.back());
  int shown = 0, count = 0;
  in >> shown >> count;
  if (count == 0 || shown != count)
    return testing::AssertionFailure() << shown << " of " << count << " tool bar buttons shown";
  return testing::AssertionSuccess();
}

// Every status bar field as wide as its longest text in the language needs, the opening name's
// included, as the program's last "fields" report ("room/need" for each field) tells.
testing::AssertionResult EveryFieldWhole(const RunningProgram &program) {
  const std::vector<std::string> reports = program.Reports("fields");
  if (reports.empty())
    return testing::AssertionFailure() << "no status bar fields reported";
  std::istringstream in(reports.back());
  std::string field;
  for (int index = 0; in >> field; index++) {
    const std::size_t slash = field.find('/');
    if (std::stoi(field.substr(0, slash)) < std::stoi(field.substr(slash + 1)))
      return testing::AssertionFailure() << "status bar field " << index << " cut: " << reports.back();
  }
  return testing::AssertionSuccess();
}

// Waits until the program's layout, one laid out after the first `after`, holds the condition as
// well as being whole; the last layout.
template <typename Condition>
Layout WaitForLayout(const RunningProgram &program, const std::string &where, Condition condition,
                     std::size_t after = 0) {
  std::optional<Layout> layout;
  const bool held = Eventually(10s, [&] {
    layout = program.Reports("layout").size() > after ? LastLayout(program) : std::nullopt;
    return layout && Whole(*layout) && condition(*layout);
  });
  const std::vector<std::string> reports = program.Reports("layout");
  EXPECT_TRUE(held) << where << ": " << (layout ? Whole(*layout).message() : "")
                    << (reports.empty() ? "no layout reported" : " in layout " + reports.back());
  return layout.value_or(Layout{});
}

// Whether the window of the title has painted itself since the program last laid out its main
// window: a screenshot then shows the layout.
bool PaintedSinceTheLayout(const RunningProgram &program, const std::string &title) {
  return Eventually(10s, [&] {
    const std::vector<std::string> reports = program.AllReports();
    std::size_t laidOut = 0;
    for (std::size_t i = 0; i < reports.size(); i++)
      if (reports[i].starts_with("layout "))
        laidOut = i;
    return std::find(reports.begin() + static_cast<long>(laidOut), reports.end(), "painted " + title) != reports.end();
  });
}

// A picture of the main window as it is laid out now, painted and holding still.
void ShootMainWindow(const RunningProgram &program, const std::string &name) {
  EXPECT_TRUE(PaintedSinceTheLayout(program, program.Title(program.MainWindow()))) << name;
  EXPECT_TRUE(program.TakeSettledScreenshot(name, program.MainWindow())) << name;
}

bool Dark(const unsigned char *rgb) { return rgb[0] + rgb[1] + rgb[2] < 3 * 40; }
bool SameColour(const unsigned char *a, const unsigned char *b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

// Whether the first command the program reported after the `after` reports is the one given, run.
bool Ran(const RunningProgram &program, int id, std::size_t after) {
  return program.WaitForReport("command", "", 10s, after) == std::to_string(id);
}

const char *const LANGUAGE_NAMES[] = {"english", "french",  "japanese",   "italian",
                                      "swedish", "finnish", "portuguese", "spanish"};

// Menus in the language of the index, chosen from those in the language shown unless it is that
// one, and waits for them to follow; the layouts laid out before.
std::size_t ShowLanguage(const RunningProgram &program, const CommandState &state,
                         const std::vector<std::unique_ptr<Language>> &languages, int &shown, int index) {
  const std::size_t layouts = program.Reports("layout").size();
  if (index == shown)
    return 0;
  ChooseCommand(program, ID_LANGUAGE_FIRST + index, state, *languages[shown]);
  EXPECT_TRUE(program.WaitForReport("menus", MenuTitles(*languages[index]))) << LANGUAGE_NAMES[index];
  shown = index;
  return layouts;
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

// The Thor files of the database windows: the public archive when it is beside the project,
// otherwise 60 games of four players that share the game's first three moves and go on at
// random, so that the position after them has matches and several next moves.
std::string DatabaseConfiguration(const ScratchDirectory &folder, const OthelloGame &game) {
  const fs::path archive = thor_test::public_thor_folder();
  std::string lines;
  if (!archive.empty()) {
    lines = "player " + (archive / "WTHOR.JOU").string() + "\ntournament " + (archive / "WTHOR.TRN").string() + "\n";
    for (const fs::directory_entry &entry : fs::directory_iterator(archive))
      if (entry.path().extension() == ".wtb")
        lines += "game " + entry.path().string() + "\n";
    return folder.write("archive.cfg", lines);
  }
  std::string opening;
  for (int n = 1; n <= 3; n++)
    opening += game.GetMove(n).GetMoveString();
  std::mt19937 random(33);
  std::vector<thor_test::GameRecord> games;
  for (int i = 0; i < 60; i++) {
    thor_test::ReferenceBoard board = thor_test::board_after(opening);
    thor_test::SignedMoves moves;
    for (std::size_t k = 0; k < opening.size(); k += 2)
      moves.push_back(thor_test::parse_square(opening.substr(k, 2)));
    for (std::vector<int> legal; !(legal = board.legal_moves(board.side_to_move)).empty() ||
                                 !(legal = board.legal_moves(2 - board.side_to_move)).empty();) {
      const int square = legal[random() % legal.size()];
      board.play_with_pass_rule(square);
      moves.push_back(square);
    }
    games.push_back(thor_test::record_of(moves, 0, i % 4, (i + 1) % 4));
  }
  lines = "player " +
          folder.write("WTHOR.JOU",
                       thor_test::name_file_bytes({"Adams Anna", "Brown Bob", "Murakami Mei", "Smith Sam"}, 20)) +
          "\n";
  lines += "tournament " + thor_test::write_tournament_file(folder, 1) + "\n";
  lines += "game " + thor_test::write_game_file(folder, "WTH_2001.wtb", games, 2001) + "\n";
  return folder.write("fixture.cfg", lines);
}

// Half of the languages, four in a row from the index given: two programs side by side go
// through all eight in half the time.
class LanguageHalf : public testing::TestWithParam<int> {
 protected:
  static std::vector<int> Indices() { return {GetParam(), GetParam() + 1, GetParam() + 2, GetParam() + 3}; }
};

std::string HalfName(const testing::TestParamInfo<int> &info) {
  return info.param == 0 ? "EnglishToItalian" : "SwedishToSpanish";
}

using MainWindowLayout = LanguageHalf;
using SideWindowsAndDialogs = LanguageHalf;

}  // namespace

TEST_P(MainWindowLayout, TheFirstSizeHoldsEachLanguageAndNothingIsCutSmallOrInFullScreen) {
  const WindowManager manager;
  RunningProgram program;
  const WindowId main = program.MainWindow();
  const auto languages = InterfaceLanguages();
  const CommandState state = IdleState(GAME_MODE, OthelloGame());
  // Plain names, not a structured binding: a lambda below captures them.
  const std::pair<int, int> screen = program.ScreenSize();
  const int screenWidth = screen.first;
  const int screenHeight = screen.second;
  // A first start: the frame 760 x 590, its decorations included, as it keeps it in every language
  // whose menu bar, tool bar and status bar need no more.
  const Layout start = WaitForLayout(program, "first start", [](const Layout &l) { return l.leastWidth > 0; });
  std::optional<std::pair<int, int>> decorated;
  EXPECT_TRUE(Eventually(10s, [&] { return (decorated = program.DecoratedSize(main)) == std::pair(760, 590); }))
      << (decorated ? std::to_string(decorated->first) + "x" + std::to_string(decorated->second) : "no decorations");
  const auto [startWidth, startHeight] = program.Size(main);
  // A language switch keeps the frame's size, but for a wider least size of the language's bars.
  int keptWidth = start.client.width;
  const auto keptOrLeast = [&](const Layout &l) {
    return l.client.height == start.client.height && l.client.width == std::max(keptWidth, l.leastWidth);
  };
  int shown = 0;
  for (const int index : Indices()) {
    const std::string name = LANGUAGE_NAMES[index];
    const Language &language = *languages[index];
    const std::size_t layouts = ShowLanguage(program, state, languages, shown, index);
    // The column takes the language's width, and the board the room it leaves.
    const Layout first = WaitForLayout(program, name + " at the first size", keptOrLeast, layouts);
    ShootMainWindow(program, name + "-first-size");
    EXPECT_TRUE(Eventually(5s, [&] { return EveryToolShown(program) && EveryFieldWhole(program); }))
        << name << " at the first size: " << EveryToolShown(program).message() << " "
        << EveryFieldWhole(program).message();
    const Screenshot before = program.TakeScreenshot(name + "-before-full-screen");

    ChooseCommand(program, ID_FULL_SCREEN, state, language);
    const Layout full = WaitForLayout(program, name + " in full screen", [&](const Layout &l) {
      return l.client.x == 0 && l.client.y == 0 && l.client.width == screenWidth && l.client.height == screenHeight;
    });
    ShootMainWindow(program, name + "-full-screen");
    // Black around the board; the column keeps its own colour, under its dark texts.
    const Screenshot dark = program.TakeScreenshot("full-screen");
    EXPECT_TRUE(Dark(dark.At(full.board.x / 2, full.client.height / 2)) &&
                !Dark(dark.At(full.info.x + full.info.width - 10, full.info.y + 10)))
        << name << " in full screen";

    // Full screen hides the menus: only the pointer at the screen's left or top edge leaves it,
    // not Escape or F11 nor the pointer anywhere else, at the other edges say.
    program.Keys(main, {"Escape", "F11"});
    for (const auto &[x, y] :
         {std::pair(1, 1), {screenWidth - 1, screenHeight / 2}, {screenWidth / 2, screenHeight - 1}})
      program.PointAt(x, y);
    ASSERT_TRUE(InputHandled(program)) << name;
    const std::vector<std::string> fullScreen = program.Reports("fullscreen");
    EXPECT_TRUE(!fullScreen.empty() && fullScreen.back() == "1") << name << " left full screen";
    ShootMainWindow(program, name + "-still-full-screen");
    // The left edge for one language, the top edge for the next.
    if (index % 2 == 0)
      program.PointAt(0, screenHeight / 2);
    else
      program.PointAt(screenWidth / 2, 0);
    // The size before full screen comes back: the window manager's, which, slowed down, at times
    // gives the frame back as wide as its side borders more.
    const Layout back = WaitForLayout(program, name + " after full screen", [&](const Layout &l) {
      return l.client.width >= first.client.width && l.client.width <= first.client.width + SIDE_BORDERS &&
             l.client.height == first.client.height;
    });
    EXPECT_TRUE(PaintedSinceTheLayout(program, program.Title(main))) << name;
    // The frame repaints in its own colour again, between the board and the column; the
    // information panel's bevel: its right edge is darker than the panel inside it.
    const auto gap = [](const Layout &l) {
      return std::pair((l.board.Right() + l.info.x) / 2, l.board.y + l.board.height / 2);
    };
    const std::pair<int, int> gapBefore = gap(first), gapAfter = gap(back);
    const int edgeY = back.info.y + back.info.height / 2;
    EXPECT_TRUE(Eventually(
        10s,
        [&] {
          const Screenshot after = program.TakeScreenshot(name + "-after-full-screen");
          return SameColour(after.At(gapAfter.first, gapAfter.second), before.At(gapBefore.first, gapBefore.second)) &&
                 after.At(back.info.Right() - 1, edgeY)[0] < after.At(back.info.Right() - 8, edgeY)[0];
        }))
        << name << ": the frame's own colour and the panel's bevel come back";

    // A small window: the column whole all the same.
    program.Resize(main, SMALL_WIDTH, SMALL_HEIGHT);
    WaitForLayout(program, name + " small", [&](const Layout &l) { return l.client.height < first.client.height; });
    ShootMainWindow(program, name + "-small");
    // Asked for less, the window keeps its least size, at which the whole tool bar, every status
    // bar field and the column show whole.
    program.Resize(main, SMALL_WIDTH / 2, SMALL_HEIGHT / 2);
    WaitForLayout(program, name + " at the least size", AtTheLeastSize);
    ShootMainWindow(program, name + "-least-size");
    EXPECT_TRUE(Eventually(5s, [&] { return EveryToolShown(program) && EveryFieldWhole(program); }))
        << name << " at the least size: " << EveryToolShown(program).message() << " "
        << EveryFieldWhole(program).message();
    // Back to the first size, for the next language.
    program.Resize(main, startWidth, startHeight);
    keptWidth = start.client.width;
    keptWidth = WaitForLayout(program, name + " at the first size again", keptOrLeast).client.width;
  }
  // GTK laid every language out without complaint at every size, and the library found nothing
  // measured off the screen.
  EXPECT_EQ(program.GtkComplaints(), "");
  EXPECT_EQ(program.DebugLines(), "");
  EXPECT_EQ(program.Quit(), 0);
}

namespace {

// The frame at the place and size the settings saved, its decorations included, and the same place
// and size saved again.
void ExpectTheSavedPlaceBack(WindowManager::Pace pace) {
  const WindowManager manager(pace);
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
  std::optional<std::pair<int, int>> size;
  EXPECT_TRUE(Eventually(20s, [&] {
    size = program.DecoratedSize(program.MainWindow());
    return size == std::pair(820, 620);
  })) << (size ? std::to_string(size->first) + "x" + std::to_string(size->second) : "no decorations");
  EXPECT_EQ(program.Quit(), 0);
  const ScreenRect saved = ParseSettings(program.HomeFile("kvorna.ini"), {"/", 2025, {}}).settings.geometry;
  EXPECT_EQ(saved, settings.geometry);
  // Nothing measured the frame on the screen before it was there, as the automation reports once did.
  EXPECT_EQ(program.DebugLines(), "");
}

}  // namespace

TEST(Layout, TheSavedPlaceComesBackUnderAWindowManager) { ExpectTheSavedPlaceBack(WindowManager::Pace::Prompt); }

// A window manager that answers late leaves a new frame a moment at the size it was made at, a
// pixel or two; a least size set then would make that the frame's size.
TEST(Layout, TheSavedSizeComesBackUnderAWindowManagerThatAnswersLate) {
  ExpectTheSavedPlaceBack(WindowManager::Pace::Sluggish);
}

// One that tells a new frame its decorations only once the program has shown the frame without
// them: the frame grew around its client area by its decorations, and came back that much bigger
// at every start.
TEST(Layout, TheSavedSizeComesBackUnderAWindowManagerThatTellsTheDecorationsTooLate) {
  ExpectTheSavedPlaceBack(WindowManager::Pace::TooLate);
}

namespace {

// What GTK complained of after the first `seen` characters of its complaints; `seen` then covers
// them all.
std::string NewComplaints(const RunningProgram &program, std::size_t &seen) {
  const std::string all = program.GtkComplaints();
  const std::string fresh = all.substr(std::min(seen, all.size()));
  seen = all.size();
  return fresh;
}

// Switches each of the status bar's optional fields (the score, the principal variation and the
// search statistics) twice, off and on again or on and off, waiting each time for the bar to fit
// its fields anew.
void SwitchStatusFields(const RunningProgram &program, const CommandState &state, const Language &language) {
  for (const int id : {ID_VIEW_SCORES, ID_SHOW_PRINCIPAL, ID_SHOW_STATISTICS})
    for (int time = 0; time < 2; time++) {
      const std::size_t fields = program.Reports("fields").size();
      const std::size_t commands = program.Reports("command").size();
      ChooseCommand(program, id, state, language);
      EXPECT_TRUE(Ran(program, id, commands)) << id;
      EXPECT_TRUE(Eventually(10s, [&] { return program.Reports("fields").size() > fields; })) << id;
    }
}

}  // namespace

// A start at the saved size under a window manager once had GTK lay out the menu bar and the tool
// bar two pixels wide, and complain on every start; nor may the least size give them too little, in
// a language whose bars are narrow (Japanese) or wide (Finnish). A game longer than the move list
// shows gives the list its scroll bar, which at the least size is lower than GTK's bar needs: GTK
// complained at every layout there, from a start at the least size saved and from a language
// switch as well. A status bar field switched on was given its text before its room, and the bar
// asked GTK to repaint the field's rectangle of negative width, which pixman refused on standard
// error, five times from the start on.
TEST(Layout, GtkLaysOutTheBarsWithoutComplaintAtTheStartAndAtTheLeastSize) {
  const WindowManager manager;
  const OthelloGame game = FullGame();
  const auto languages = InterfaceLanguages();
  for (const int index : {2, 5}) {
    const std::string name = LANGUAGE_NAMES[index];
    Settings settings = DefaultSettings({"/", 2025, {}});
    settings.languageId = ID_LANGUAGE_FIRST + index;
    settings.geometry = {100, 100, 827, 615};
    RunningProgram::Start start = StartWith(game);
    start.homeFiles["kvorna.ini"] = FormatSettings(settings);
    {
      RunningProgram program(start);
      std::size_t seen = 0;
      ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
      WaitForLayout(program, name + " at the saved size", [](const Layout &l) { return l.client.width >= 800; });
      ShootMainWindow(program, name + "-saved-size");
      EXPECT_EQ(NewComplaints(program, seen), "") << name << " at the start";
      SwitchStatusFields(program, IdleState(GAME_MODE, game), *languages[index]);
      EXPECT_EQ(NewComplaints(program, seen), "") << name << " switching the status bar's fields";
      program.Resize(program.MainWindow(), SMALL_WIDTH / 2, SMALL_HEIGHT / 2);
      WaitForLayout(program, name + " at the least size", AtTheLeastSize);
      ShootMainWindow(program, name + "-least-size-from-saved");
      EXPECT_EQ(NewComplaints(program, seen), "") << name << " at the least size";
      EXPECT_EQ(program.Quit(), 0);
      start.homeFiles["kvorna.ini"] = program.HomeFile("kvorna.ini");
    }
    // Again from the least size it saved, then in the other language.
    RunningProgram program(start);
    std::size_t seen = 0;
    ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
    WaitForLayout(program, name + " started at the least size", AtTheLeastSize);
    ShootMainWindow(program, name + "-started-at-least-size");
    EXPECT_EQ(NewComplaints(program, seen), "") << name << " started at the least size";
    int shown = index;
    const int other = index == 2 ? 5 : 2;
    const std::string switched = name + " switched to " + LANGUAGE_NAMES[other];
    const std::size_t layouts = ShowLanguage(program, IdleState(GAME_MODE, game), languages, shown, other);
    WaitForLayout(
        program, switched, [](const Layout &) { return true; }, layouts);
    ShootMainWindow(program, name + "-switched-at-least-size");
    EXPECT_EQ(NewComplaints(program, seen), "") << switched;
    program.Resize(program.MainWindow(), SMALL_WIDTH / 2, SMALL_HEIGHT / 2);
    WaitForLayout(program, switched + " at the least size", AtTheLeastSize);
    ShootMainWindow(program, name + "-switched-least-size");
    EXPECT_EQ(NewComplaints(program, seen), "") << switched << " at the least size";
    EXPECT_EQ(program.Quit(), 0);
  }
}

TEST(Layout, TheScoreOfASolveForcedToMoveShowsWhole) {
  const WindowManager manager;
  // Solving exactly without the book: the engine searches until it is forced to move, and its
  // move has no score but that of a search stopped early, the score field's longest text.
  RunningProgram::Start start;
  start.homeFiles["kvorna.ini"] = DeepSearchSettings();
  RunningProgram program(start);
  const WindowId main = program.MainWindow();
  program.Key(main, "ctrl+w");
  ASSERT_TRUE(Ran(program, ID_SWITCH_COLORS, 0));
  const std::size_t seen = program.Reports("readiness").size();
  program.ClickStart();
  ASSERT_TRUE(program.WaitForReport("readiness", "2", 20s, seen));
  const std::size_t shown = program.Reports("status").size();
  program.Key(main, "ctrl+i");
  // The score the forced move leaves in the field ("2 room need text").
  const std::string incomplete = English().Text(TXT_INCOMPLETE_SEARCH).utf8_string();
  std::optional<std::string> score;
  EXPECT_TRUE(Eventually(30s, [&] {
    const std::vector<std::string> reports = program.Reports("status");
    for (std::size_t i = shown; i < reports.size(); i++)
      if (reports[i].starts_with("2 ") && reports[i].ends_with(incomplete))
        score = reports[i];
    return score.has_value();
  })) << "no incomplete search shown";
  if (score) {
    std::istringstream in(*score);
    int field = 0, room = 0, need = 0;
    in >> field >> room >> need;
    EXPECT_GE(room, need) << *score;
  }
  ShootMainWindow(program, "forced-solve");
  EXPECT_EQ(program.Quit(), 0);
}

namespace {

// The session's column laid out whole (after the first `after` layouts) at the window's size and
// at a small size, pictured at both.
template <typename Condition>
void ShootSession(const RunningProgram &program, const std::string &name, Condition condition, std::size_t after = 0) {
  const Layout normal = WaitForLayout(program, name, condition, after);
  ShootMainWindow(program, name);
  const auto [width, height] = program.Size(program.MainWindow());
  program.Resize(program.MainWindow(), SMALL_WIDTH, SMALL_HEIGHT);
  // As small as the least size lets it be, which may be the size it had: the first size of some
  // languages and sessions is their least.
  const auto smaller = [&](int size, int normalSize, int least) { return size < normalSize || size <= least; };
  WaitForLayout(program, name + " small", [&](const Layout &l) {
    return condition(l) && smaller(l.client.width, normal.client.width, l.leastWidth) &&
           smaller(l.client.height, normal.client.height, l.leastHeight);
  });
  ShootMainWindow(program, name + "-small");
  program.Resize(program.MainWindow(), width, height);
  WaitForLayout(program, name + " again", [&](const Layout &l) {
    return condition(l) && l.client.width >= normal.client.width && l.client.height >= normal.client.height;
  });
}

bool WithSideToMove(const Layout &l) { return l.toMove.Shown(); }
bool WithSetUp(const Layout &l) { return l.setup.Shown() && !l.toMove.Shown(); }

// Chooses the command that starts a session; the layouts laid out before it.
std::size_t StartSession(const RunningProgram &program, int id, const CommandState &state) {
  const std::size_t before = program.Reports("layout").size();
  ChooseCommand(program, id, state);
  return before;
}

// The line the analysis of the game ends with, that of its last move.
std::string LastAnalysisLine(const OthelloGame &game) { return " " + std::to_string(game.GetNumberOfMoves()) + "."; }

// A new game, by its key.
void NewGame(const RunningProgram &program) {
  const std::size_t commands = program.Reports("command").size();
  program.Key(program.MainWindow(), "ctrl+n");
  ASSERT_TRUE(Ran(program, ID_NEW_GAME, commands));
  ASSERT_TRUE(program.WaitForBoard(START_POSITION));
}

// A side window, once it has painted itself in the language, holding still.
void ShootSideWindow(const RunningProgram &program, const std::string &name, WindowId window,
                     const std::string &title) {
  EXPECT_TRUE(Eventually(10s, [&] { return program.Title(window) == title; })) << name;
  EXPECT_TRUE(program.WaitForReport("painted", title)) << name << " never painted";
  EXPECT_TRUE(program.TakeSettledScreenshot(name, window)) << name;
}

}  // namespace

TEST(Layout, EverySessionClosesTheColumnAndAReplayCountsThePositionShown) {
  const WindowManager manager;
  const OthelloGame game = FullGame();
  RunningProgram program(StartWithHumans(game, 3));
  const WindowId main = program.MainWindow();
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  program.Move(main, 0, 0);

  // Each session's column, in a window wider than the board's height leaves it, closed by the
  // side-to-move panel; an analysis has the column of a self-play.
  ShootSession(program, "game", WithSideToMove);
  std::size_t layouts = StartSession(program, ID_PROCEED_PRACTICE, IdleState(GAME_MODE, game));
  ShootSession(program, "practice", WithSideToMove, layouts);
  layouts = StartSession(program, ID_REPLAY, IdleState(PRACTICE_MODE, game));
  ShootSession(program, "replay", WithSideToMove, layouts);
  // A replay counts the discs of the position shown, not the final position's.
  ChooseCommand(program, ID_GOTO_MOVE, IdleState(REPLAY_MODE, Prefix(game, 0)));
  AnswerNumber(program, "Move number", 20);
  const OthelloBoard position = Prefix(game, 20).GetBoard();
  ASSERT_TRUE(program.WaitForBoard(StateOf(position)));
  const std::string counts = std::to_string(position.GetNumberOfBlackDiscs()) + " discs";
  EXPECT_TRUE(program.WaitForReport("counts", counts)) << program.Reports("counts").back();
  EXPECT_EQ(program.Reports("counts").back().rfind(counts, 0), 0u) << program.Reports("counts").back();
  ShootMainWindow(program, "replay-at-20");

  // Self-play, from a game, waits for its Start button.
  NewGame(program);
  layouts = StartSession(program, ID_SELF_PLAY, IdleState(GAME_MODE, OthelloGame()));
  ShootSession(program, "self-play", WithSideToMove, layouts);
  NewGame(program);

  // The set-up panel takes the whole column. Set up from practice, OK goes back to practice, whose
  // column the side-to-move panel closes again.
  const std::size_t readiness = program.Reports("readiness").size();
  layouts = StartSession(program, ID_PROCEED_PRACTICE, IdleState(GAME_MODE, OthelloGame()));
  WaitForLayout(program, "practice before the set-up", WithSideToMove, layouts);
  EXPECT_TRUE(Eventually(60s, [&] {
    const std::vector<std::string> states = program.Reports("readiness");
    return states.size() > readiness && states.back() == "0";
  })) << "practice did not wait for the user";
  layouts = StartSession(program, ID_SETUP_BOARD, IdleState(PRACTICE_MODE, OthelloGame()));
  ShootSession(program, "set-up", WithSetUp, layouts);
  layouts = program.Reports("layout").size();
  ClickSetupControl(program, ID_SETUP_OK);
  ShootSession(program, "practice-after-set-up", WithSideToMove, layouts);
  EXPECT_EQ(program.Quit(), 0);
}

TEST_P(SideWindowsAndDialogs, FollowEachLanguageWhole) {
  const WindowManager manager;
  const ScratchDirectory folder;
  // A whole game, analysed in seconds: its windows show verdicts and scores.
  const OthelloGame game = FullGame();
  const std::string databases = DatabaseConfiguration(folder, game);
  RunningProgram program(StartWithHumans(game, 3));
  const WindowId main = program.MainWindow();
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  program.Move(main, 0, 0);
  ChooseCommand(program, ID_ANALYZE, IdleState(GAME_MODE, game));
  AnswerBox(program, "Confirmation", "Return");
  ASSERT_TRUE(program.WaitForReport("analysis", LastAnalysisLine(game), 180s));

  // The databases, and the matches of the position after three moves.
  ChooseCommand(program, ID_REPLAY, IdleState(GAME_MODE, game));
  CommandState state = IdleState(REPLAY_MODE, Prefix(game, 0));
  ChooseCommand(program, ID_LOAD_DB_CONFIG, state);
  AnswerFile(program, "Load database configuration", databases);
  AnswerBox(program, "Gvorna: Loaded databases", "Return");
  state.gameDatabaseLoaded = state.playerDatabaseLoaded = state.tournamentDatabaseLoaded = true;
  ChooseCommand(program, ID_GOTO_MOVE, state);
  AnswerNumber(program, "Move number", 3);
  ASSERT_TRUE(program.WaitForBoard(StateOf(Prefix(game, 3).GetBoard()))) << program.BoardState();
  ChooseCommand(program, ID_LOOKUP_THIS, state);
  EXPECT_TRUE(program.WaitForReport("matches", ""));
  NewGame(program);

  // The side windows where they all show whole.
  const std::optional<WindowId> analysis = program.FindWindow(TitlePattern(TXT_GAME_ANALYSIS));
  const std::optional<WindowId> graph = program.FindWindow(TitlePattern(TXT_SCORE_GRAPH));
  const std::optional<WindowId> matches = program.FindWindow(TitlePattern(TXT_THOR_DATABASE));
  ASSERT_TRUE(analysis && graph && matches);
  const auto [mainWidth, mainHeight] = program.Size(main);
  program.Move(*analysis, mainWidth + 10, 0);
  program.Move(*graph, mainWidth + 850, 0);
  program.Move(*matches, 0, mainHeight + 40);

  state = IdleState(GAME_MODE, OthelloGame());
  state.gameDatabaseLoaded = state.playerDatabaseLoaded = state.tournamentDatabaseLoaded = true;
  const struct {
    int id;
    const char *name;
  } dialogs[] = {{ID_ENTER_GAME_TEXT, "enter-text"},
                 {ID_ENTER_TRANSCRIPT, "transcript"},
                 {ID_DEPTH_USER_DEFINED, "level"},
                 {ID_TIME_USER, "time"},
                 {ID_FORCE_OPENING, "opening"},
                 {ID_EDIT_INFO, "game-info"},
                 {ID_DISPLAY_LOADED, "loaded-databases"},
                 {ID_PLAYER_RESTRICT, "players"},
                 {ID_TOURNAMENT_RESTRICT, "tournaments"},
                 {ID_YEAR_RESTRICT, "years"},
                 {ID_SORT_ORDER, "sort-order"},
                 {ID_LEARNING_PARAMETERS, "learning"},
                 {ID_ABOUT, "about"}};
  const auto languages = InterfaceLanguages();
  int shown = 0;
  for (const int index : Indices()) {
    const std::string name = LANGUAGE_NAMES[index];
    const Language &language = *languages[index];
    const std::size_t layouts = ShowLanguage(program, state, languages, shown, index);
    WaitForLayout(program, name, WithSideToMove, layouts);
    ShootMainWindow(program, name + "-main");
    // The matches window writes its texts in the language from its next look-up on.
    const std::size_t lookups = program.Reports("matches").size();
    ChooseCommand(program, ID_LOOKUP_THIS, state, language);
    EXPECT_TRUE(Eventually(60s, [&] { return program.Reports("matches").size() > lookups; })) << name;
    // Every side window keeps the title it was made with.
    const auto title = [](int slot) { return "Gvorna: " + English().Text(slot).utf8_string(); };
    ShootSideWindow(program, name + "-analysis", *analysis, title(TXT_GAME_ANALYSIS));
    ShootSideWindow(program, name + "-score-graph", *graph, title(TXT_SCORE_GRAPH));
    ShootSideWindow(program, name + "-matches", *matches, title(TXT_THOR_DATABASE));
    program.TakeScreenshot(name + "-side-by-side");
    for (const auto &dialog : dialogs) {
      const std::size_t commands = program.Reports("command").size();
      ChooseCommand(program, dialog.id, state, language);
      ASSERT_TRUE(Ran(program, dialog.id, commands)) << name << " " << dialog.name;
      const std::optional<WindowId> box = program.FindDialog(20s);
      ASSERT_TRUE(box) << name << " " << dialog.name;
      // The menu that chose it closes once the box runs.
      EXPECT_TRUE(Eventually(10s, [&] { return program.MenusShown() == 0; })) << name << " " << dialog.name;
      EXPECT_TRUE(program.TakeSettledScreenshot(name + "-" + dialog.name, *box)) << name << " " << dialog.name;
      program.Key(*box, "Escape");
      EXPECT_TRUE(Eventually(10s, [&] { return !program.FindDialog(0ms); })) << name << " " << dialog.name;
    }
  }
  EXPECT_EQ(program.Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowLayout, testing::Values(0, 4), HalfName);
INSTANTIATE_TEST_SUITE_P(Languages, SideWindowsAndDialogs, testing::Values(0, 4), HalfName);

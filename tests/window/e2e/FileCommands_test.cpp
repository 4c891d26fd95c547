// The File menu of the real program, chosen from the menus with the questions answered at the
// keyboard: a game loaded, replayed and analysed, and saved whole during its replay; every export
// written and checked; saving over files; games entered as text and as a transcript; imports.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DialogAnswers.h"
#include "GameHelpers.h"
#include "MenuPaths.h"
#include "RunningProgram.h"
#include "support/InterfaceLanguages.h"
#include "texts/TextSlot.h"
#include "window/commands/CommandId.h"
#include "window/files/FileCommandQuestions.h"
#include "window/settings/Settings.h"
#include "window/settings/SettingsText.h"

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path &file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

int Count(const std::string &text, const std::string &part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    count++;
  return count;
}

// A picture's width from its header: PNG's IHDR or BMP's info header.
int PictureWidth(const std::string &bytes) {
  const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes.at(i)); };
  if (bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0)
    return (byte(16) << 24) | (byte(17) << 16) | (byte(18) << 8) | byte(19);
  if (bytes.compare(0, 2, "BM") == 0)
    return byte(18) | (byte(19) << 8) | (byte(20) << 16) | (byte(21) << 24);
  return -1;
}

// A window title as the harness's searches take it, an extended regular expression: the title's
// own characters stand for themselves.
std::string TitlePattern(const wxString &title) {
  std::string pattern;
  for (const char c : title.utf8_string()) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos)
      pattern += '\\';
    pattern += c;
  }
  return pattern;
}

// Whether the window lies wholly on the screen, and with it every button it holds.
testing::AssertionResult OnTheScreen(const RunningProgram &program, WindowId window) {
  const auto [x, y] = program.Position(window);
  const auto [width, height] = program.Size(window);
  const auto [screenWidth, screenHeight] = program.ScreenSize();
  if (x < 0 || y < 0 || x + width > screenWidth || y + height > screenHeight)
    return testing::AssertionFailure() << "the window lies at " << x << "," << y << " and is " << width << "x" << height
                                       << " on a screen of " << screenWidth << "x" << screenHeight;
  return testing::AssertionSuccess();
}

// The last "choices" report: the height the list shows and the height of all its rows.
std::pair<int, int> ChoiceListHeights(const RunningProgram &program) {
  const std::vector<std::string> reports = program.Reports("choices");
  std::pair<int, int> heights{0, 1};
  if (!reports.empty())
    std::istringstream(reports.back()) >> heights.first >> heights.second;
  return heights;
}

// Waits until the file exists and has stopped growing.
std::string WrittenFile(const fs::path &file) {
  std::string bytes;
  Eventually(60s, [&] {
    if (!fs::exists(file))
      return false;
    const std::string now = Contents(file);
    const bool settled = !now.empty() && now == bytes;
    bytes = now;
    return settled;
  });
  return bytes;
}

TEST(FileCommands, ALoadedGameIsReplayedToItsEndAndAnalysed) {
  const OthelloGame game = FullGame();
  RunningProgram::Start start;
  start.startFiles["full game.kvn"] = FileOf(game);
  RunningProgram program(start);
  const std::string path = (program.Scratch() / "full game.kvn").string();

  ChooseCommand(program, ID_LOAD_GAME, IdleState(GAME_MODE, OthelloGame()));
  AnswerFile(program, "Load game", path);
  EXPECT_TRUE(program.WaitForTitle("Gvorna: " + path));
  EXPECT_TRUE(program.WaitForBoard(StateOf(game.GetBoard()))) << program.BoardState();

  ChooseCommand(program, ID_REPLAY, IdleState(GAME_MODE, game));
  EXPECT_TRUE(program.WaitForBoard(START_POSITION)) << program.BoardState();
  ChooseCommand(program, ID_GOTO_END, IdleState(REPLAY_MODE, OthelloGame()));
  EXPECT_TRUE(program.WaitForBoard(StateOf(game.GetBoard()))) << program.BoardState();

  // Declined, the retrograde analysis does not start. Accepted from the start position, the
  // analysis evaluates the position before every move of the game, each logged as its move.
  ChooseCommand(program, ID_RETROGRADE, IdleState(REPLAY_MODE, game));
  AnswerBox(program, "Confirmation", "Escape");
  ChooseCommand(program, ID_GOTO_START, IdleState(REPLAY_MODE, game));
  EXPECT_TRUE(program.WaitForBoard(START_POSITION)) << program.BoardState();
  ChooseCommand(program, ID_ANALYZE, IdleState(REPLAY_MODE, OthelloGame()));
  AnswerBox(program, "Confirmation", "Return");
  EXPECT_TRUE(Eventually(120s, [&] {
    return Count(program.HomeFile("foo.log"), "mode=4 ") == game.GetNumberOfMoves();
  })) << program.HomeFile("foo.log");
  EXPECT_EQ(Count(program.HomeFile("foo.log"), "mode=5 "), 0);
  // The analysis window opens over the board without a window manager to place it.
  EXPECT_TRUE(program.FindWindow("Gvorna: Game analysis"));
  program.TakeScreenshot("analysed");
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// Saved while a loaded game is replayed, the file keeps the whole game, whatever position the
// replay shows; the title names the file saved, and the replay goes on where it stood.
TEST(FileCommands, SavingDuringAReplayKeepsTheWholeGame) {
  const OthelloGame game = FullGame();
  ASSERT_GT(game.GetNumberOfMoves(), 44);
  RunningProgram::Start start;
  start.startFiles["full game.kvn"] = FileOf(game);
  RunningProgram program(start);
  const WindowId main = program.MainWindow();
  const fs::path file = program.Scratch() / "full game.kvn";
  const auto holdsTheGame = [&game](const fs::path &path) {
    OthelloGame saved;
    return !WrittenFile(path).empty() && saved.LoadGame(path.c_str()) &&
           saved.GetNumberOfMoves() == game.GetNumberOfMoves() && saved.GetBoard() == game.GetBoard();
  };
  const auto goToMove = [&](int moves) {
    program.Key(main, "ctrl+g");
    AnswerNumber(program, "Move number", moves);
    EXPECT_TRUE(program.WaitForBoard(StateOf(Prefix(game, moves).GetBoard()))) << program.BoardState();
  };

  ChooseCommand(program, ID_LOAD_GAME, IdleState(GAME_MODE, OthelloGame()));
  AnswerFile(program, "Load game", file.string());
  EXPECT_TRUE(program.WaitForTitle("Gvorna: " + file.string()));
  EXPECT_TRUE(program.WaitForBoard(StateOf(game.GetBoard()))) << program.BoardState();
  ChooseCommand(program, ID_REPLAY, IdleState(GAME_MODE, game));
  EXPECT_TRUE(program.WaitForBoard(START_POSITION)) << program.BoardState();

  goToMove(20);
  fs::remove(file);
  ChooseCommand(program, ID_SAVE_GAME, IdleState(REPLAY_MODE, Prefix(game, 20)));
  EXPECT_TRUE(holdsTheGame(file));

  goToMove(43);
  const fs::path copy = program.Scratch() / "copy.kvn";
  ChooseCommand(program, ID_SAVE_GAME_AS, IdleState(REPLAY_MODE, Prefix(game, 43)));
  AnswerFile(program, "Save game as", copy.string());
  EXPECT_TRUE(program.WaitForTitle("Gvorna: " + copy.string()));
  EXPECT_TRUE(holdsTheGame(copy));
  program.Key(main, "ctrl+f");
  EXPECT_TRUE(program.WaitForBoard(StateOf(Prefix(game, 44).GetBoard()))) << program.BoardState();
  program.TakeWindowScreenshot("replay-after-save");

  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

TEST(FileCommands, EveryExportWritesItsFile) {
  const OthelloGame game = FullGame();
  RunningProgram::Start start = StartWith(game);
  RunningProgram program(start);
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  const fs::path out = program.Scratch() / "exports";
  fs::create_directories(out);
  const CommandState shown = IdleState(GAME_MODE, game);

  ChooseCommand(program, ID_EXPORT_GAME_TEXT, shown);
  AnswerFile(program, "Export game as text", (out / "game.txt").string());
  EXPECT_NE(WrittenFile(out / "game.txt").find(game.GetMove(1).GetMoveString()), std::string::npos);

  ChooseCommand(program, ID_EXPORT_GAME_SGF, shown);
  AnswerFile(program, "Export game as SGF", (out / "game.sgf").string());
  const std::string sgf = WrittenFile(out / "game.sgf");
  EXPECT_EQ(sgf.rfind("(;GM[2]FF[4]", 0), 0u) << sgf;
  int played = 0;
  for (int n = 1; n <= game.GetNumberOfMoves(); n++)
    played += !game.GetMove(n).IsPass();
  EXPECT_EQ(Count(sgf, ";B[") + Count(sgf, ";W["), played);

  // The compact page with the applet, which is copied beside it.
  ChooseCommand(program, ID_EXPORT_GAME_HTML, shown);
  AnswerFile(program, "Export game as HTML", (out / "applet.html").string());
  AnswerBox(program, "HTML options", "Return");
  const std::string applet = WrittenFile(out / "applet.html");
  EXPECT_NE(applet.find("Trelvane"), std::string::npos);
  EXPECT_TRUE(fs::exists(out / "Trelvane.jar"));
  // Where the applet does not run, the page shows the text report's diagram of the game.
  const OthelloBoard &finalBoard = game.GetBoard();
  EXPECT_NE(applet.find("<PRE>\nFirst move: "), std::string::npos);
  EXPECT_NE(applet.find("##:() - " + std::to_string(finalBoard.GetNumberOfBlackDiscs()) + ":" +
                        std::to_string(finalBoard.GetNumberOfWhiteDiscs()) + "\n\n</PRE>\n</applet>\n"),
            std::string::npos);
  // One diagram a position, its square pictures beside the page.
  const fs::path pages = program.Scratch() / "pages";
  fs::create_directories(pages);
  ChooseCommand(program, ID_EXPORT_GAME_HTML, shown);
  AnswerFile(program, "Export game as HTML", (pages / "diagrams.htm").string());
  AnswerBox(program, "HTML options", "Escape");
  AnswerNumber(program, "Gvorna: Choose size", 200);
  EXPECT_NE(WrittenFile(pages / "diagrams.htm").find(".png"), std::string::npos);
  int squarePictures = 0;
  for (const fs::directory_entry &entry : fs::directory_iterator(pages))
    squarePictures += entry.path().extension() == ".png";
  EXPECT_GE(squarePictures, 5);

  ChooseCommand(program, ID_EXPORT_GAME_EPS, shown);
  AnswerFile(program, "Export game as EPS", (out / "game.eps").string());
  AnswerNumber(program, "Gvorna: Choose size", 216);
  AnswerChoice(program, "EPS export options", 1);
  AnswerBox(program, "EPS export options", "Return");
  AnswerNumber(program, "Gvorna: Choose move number", 1);
  const std::string gameEps = WrittenFile(out / "game.eps");
  EXPECT_EQ(gameEps.rfind("%!PS-Adobe-3.0 EPSF-3.0", 0), 0u);
  EXPECT_NE(gameEps.find("%%BoundingBox: 0 0 216 216"), std::string::npos);

  // A size of 0 gives the smallest board.
  ChooseCommand(program, ID_EXPORT_GAME_PNG, shown);
  AnswerFile(program, "Export game as PNG", (out / "game.png").string());
  AnswerNumber(program, "Gvorna: Choose size", 0);
  AnswerNumber(program, "Gvorna: Choose move number", 1);
  EXPECT_EQ(PictureWidth(WrittenFile(out / "game.png")), 45);

  ChooseCommand(program, ID_EXPORT_BOARD_EPS, shown);
  AnswerFile(program, "Export board as EPS", (out / "board.eps").string());
  AnswerNumber(program, "Gvorna: Choose size", 144);
  AnswerChoice(program, "EPS export options", 2);
  AnswerBox(program, "EPS export options", "Escape");  // no mark: the flipped discs are not asked
  const std::string boardEps = WrittenFile(out / "board.eps");
  EXPECT_NE(boardEps.find("%%BoundingBox: 0 0 144 144"), std::string::npos);

  ChooseCommand(program, ID_EXPORT_BOARD_BMP, shown);
  AnswerFile(program, "Export board as BMP", (out / "board.bmp").string());
  AnswerNumber(program, "Gvorna: Choose size", 300);
  // The largest board that fits in the size asked for.
  EXPECT_EQ(PictureWidth(WrittenFile(out / "board.bmp")), 297);

  // A large picture: the largest board that fits in 2400 pixels.
  ChooseCommand(program, ID_EXPORT_BOARD_PNG, shown);
  AnswerFile(program, "Export board as PNG", (out / "board.png").string());
  AnswerNumber(program, "Gvorna: Choose size", 2400);
  EXPECT_EQ(PictureWidth(WrittenFile(out / "board.png")), 2397);

  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// The chooser offers the game's name and selects it whole: a name typed over it is the name the
// export writes, as typed, with no extension added.
TEST(FileCommands, AnExportWritesExactlyTheNameTyped) {
  const OthelloGame game = FullGame();
  RunningProgram program(StartWith(game));
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  const fs::path out = program.Scratch() / "exports";
  fs::create_directories(out);
  const CommandState shown = IdleState(GAME_MODE, game);

  ChooseCommand(program, ID_EXPORT_GAME_HTML, shown);
  const std::optional<WindowId> chooser = program.FindWindow("Export game as HTML");
  ASSERT_TRUE(chooser);
  program.TakeSettledScreenshot("offered-name", *chooser);
  TypeFileName(program, "Export game as HTML", (out / "page.html").string());
  AnswerBox(program, "HTML options", "Return");
  EXPECT_NE(WrittenFile(out / "page.html").find("Trelvane"), std::string::npos);
  ChooseCommand(program, ID_EXPORT_GAME_TEXT, shown);
  TypeFileName(program, "Export game as text", (out / "report").string());
  EXPECT_FALSE(WrittenFile(out / "report").empty());
  program.TakeScreenshot("typed-names");
  EXPECT_FALSE(fs::exists(out / "page.html.htm"));
  EXPECT_FALSE(fs::exists(out / "report.txt"));

  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

namespace {

// A start with the game loaded, on a system whose file names are in a legacy encoding (Latin-1).
RunningProgram::Start StartWithLegacyNames(const OthelloGame &game) {
  RunningProgram::Start start = StartWith(game);
  start.environment["G_FILENAME_ENCODING"] = "ISO-8859-1";
  return start;
}

}  // namespace

// With file names in a legacy encoding the chooser's names are bytes that are not UTF-8: a game
// saved under such a name through the chooser is written under those very bytes, the native
// extension added to them, and loaded back from them.
TEST(FileCommands, NamesInALegacyEncodingAreSavedAndLoadedByTheirBytes) {
  const OthelloGame game = GameOf("f5d6c3");
  RunningProgram program(StartWithLegacyNames(game));
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  const struct {
    const char *typed;  // UTF-8, as the user types it
    const char *bytes;  // the file's name on the disk, in Latin-1
  } cases[] = {
      {"caf\xc3\xa9.kvn", "caf\xe9.kvn"},
      // Typed without the extension, which is added to the bytes.
      {"game-\xc3\xbf\xc3\xbe", "game-\xff\xfe.kvn"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    const fs::path written = program.Scratch() / c.bytes;
    ChooseCommand(program, ID_SAVE_GAME_AS, IdleState(GAME_MODE, game));
    AnswerFile(program, "Save game as", (program.Scratch() / c.typed).string());
    ASSERT_FALSE(WrittenFile(written).empty());
    OthelloGame saved;
    ASSERT_TRUE(saved.LoadGame(written.c_str()));
    EXPECT_EQ(saved.GetNumberOfMoves(), game.GetNumberOfMoves());
    // The title shows the name's Latin-1 bytes as the letters they stand for.
    const std::string shown =
        (program.Scratch() / c.typed).string() + (fs::path(c.typed).extension().empty() ? ".kvn" : "");
    EXPECT_TRUE(program.WaitForTitle("Gvorna: " + shown)) << program.Title(program.MainWindow());

    ChooseCommand(program, ID_NEW_GAME, IdleState(GAME_MODE, game));
    EXPECT_TRUE(program.WaitForBoard(START_POSITION)) << program.BoardState();
    ChooseCommand(program, ID_LOAD_GAME, IdleState(GAME_MODE, OthelloGame()));
    AnswerFile(program, "Load game", shown);
    EXPECT_TRUE(program.WaitForBoard(StateOf(game.GetBoard()))) << program.BoardState();
    EXPECT_TRUE(program.WaitForTitle("Gvorna: " + shown)) << program.Title(program.MainWindow());
  }
  // Nothing was written under the names' UTF-8 bytes.
  for (const fs::directory_entry &entry : fs::directory_iterator(program.Scratch()))
    EXPECT_EQ(entry.path().filename().string().find("\xc3"), std::string::npos) << entry.path();
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// A save or an export into a folder where nothing can be written says so, naming the file: also
// under a name in a legacy encoding, which the chooser once gave back as nothing.
TEST(FileCommands, ASaveWhereNothingCanBeWrittenSaysSo) {
  const OthelloGame game = GameOf("f5d6c3");
  RunningProgram program(StartWithLegacyNames(game));
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  // Not even the superuser writes files into /proc.
  const struct {
    int command;
    const char *chooser;
    std::string typed;
    std::string named;
  } cases[] = {
      {ID_SAVE_GAME_AS, "Save game as", "/proc/game", "/proc/game.kvn"},
      {ID_SAVE_GAME_AS, "Save game as", "/proc/caf\xc3\xa9", "/proc/caf\xc3\xa9.kvn"},
      {ID_EXPORT_GAME_TEXT, "Export game as text", "/proc/report", "/proc/report"},
      {ID_EXPORT_BOARD_PNG, "Export board as PNG", "/proc/caf\xc3\xa9", "/proc/caf\xc3\xa9"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.chooser);
    const std::size_t before = program.Reports("message").size();
    ChooseCommand(program, c.command, IdleState(GAME_MODE, game));
    AnswerFile(program, c.chooser, c.typed);
    if (c.command == ID_EXPORT_BOARD_PNG)
      AnswerNumber(program, "Gvorna: Choose size", 300);
    EXPECT_TRUE(program.WaitForReport("message", "Cannot open file " + c.named + " for writing.", 20s, before));
    AnswerBox(program, "Gvorna: Warning", "Return");
  }
  EXPECT_EQ(program.Quit(), 0);
}

// Under a file size limit, an export past it fails as a write that cannot be made, whether the
// file is new or is written in place (it has a second name), which keeps its old contents; the
// program goes on with its game.
TEST(FileCommands, AWritePastTheFileSizeLimitIsReportedAndTheProgramGoesOn) {
  const OthelloGame game = FullGame();
  RunningProgram::Start start = StartWith(game);
  // Room for the program's reports and settings, not for a large picture.
  start.fileSizeLimit = 256 * 1024;
  start.startFiles["linked.png"] = "the old picture";
  RunningProgram program(start);
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  fs::create_hard_link(program.Scratch() / "linked.png", program.Scratch() / "second.png");
  const CommandState shown = IdleState(GAME_MODE, game);
  for (const char *name : {"new.png", "linked.png"}) {
    SCOPED_TRACE(name);
    const std::string path = (program.Scratch() / name).string();
    const std::size_t before = program.Reports("message").size();
    ChooseCommand(program, ID_EXPORT_BOARD_PNG, shown);
    AnswerFile(program, "Export board as PNG", path);
    // The chooser asks before it names a file that is there.
    if (fs::exists(path)) {
      const std::optional<WindowId> chooser = program.FindWindow("Export board as PNG", 1s);
      ASSERT_TRUE(chooser);
      ASSERT_TRUE(program.FindDialog(10s, *chooser)) << "the chooser's question";
      program.Key(*chooser, "Return");
    }
    AnswerNumber(program, "Gvorna: Choose size", 2400);
    EXPECT_TRUE(program.WaitForReport("message", "Cannot open file " + path + " for writing.", 20s, before));
    AnswerBox(program, "Gvorna: Warning", "Return");
  }
  EXPECT_FALSE(fs::exists(program.Scratch() / "new.png"));
  EXPECT_EQ(Contents(program.Scratch() / "linked.png"), "the old picture");
  EXPECT_EQ(Contents(program.Scratch() / "second.png"), "the old picture");
  ChooseCommand(program, ID_EXPORT_GAME_TEXT, shown);
  AnswerFile(program, "Export game as text", (program.Scratch() / "game.txt").string());
  EXPECT_NE(WrittenFile(program.Scratch() / "game.txt").find(game.GetMove(1).GetMoveString()), std::string::npos);
  EXPECT_EQ(program.Quit(), 0);
}

// Every File menu command that reads or writes a path refuses a pipe at once, and a damaged game
// file, with one message that names the file; the window goes on.
TEST(FileCommands, PipesAndDamagedFilesAreRefusedOnceNamingTheFile) {
  RunningProgram::Start start;
  start.startFiles["damaged.kvn"] = "not a game";
  RunningProgram program(start);
  const std::string pipe = (program.Scratch() / "pipe.kvn").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string damaged = (program.Scratch() / "damaged.kvn").string();
  const std::string unreadable = "Cannot open file " + pipe + " for reading.";
  const struct {
    int command;
    const char *chooser;
    std::string path;
    std::string message;
  } cases[] = {
      {ID_LOAD_GAME, "Load game", pipe, unreadable},
      {ID_IMPORT_TEXT, "Import text game", pipe, "Cannot open " + pipe + "."},
      {ID_IMPORT_SGF, "Import SGF game", pipe, unreadable},
      {ID_IMPORT_PGN, "Import PGN game", pipe, unreadable},
      // Typed without its extension, which the program adds.
      {ID_SAVE_GAME_AS, "Save game as", (program.Scratch() / "pipe").string(),
       "Cannot open file " + pipe + " for writing."},
      {ID_LOAD_GAME, "Load game", damaged, "Cannot open file " + damaged + " for reading."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.chooser);
    const std::size_t before = program.Reports("message").size();
    ChooseCommand(program, c.command, IdleState(GAME_MODE, OthelloGame()));
    AnswerFile(program, c.chooser, c.path);
    EXPECT_TRUE(program.WaitForReport("message", c.message, 20s, before));
    AnswerBox(program, "Gvorna: Warning", "Return");
    EXPECT_EQ(program.Reports("message").size(), before + 1) << "one message";
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_EQ(program.Title(program.MainWindow()), "Gvorna");
  EXPECT_EQ(program.Quit(), 0);
}

// Files that are no game named on the command line, a copy of the board font and a file of the
// older format's length that holds only zeros: each refused with one message naming it, the new
// game keeps no file name, and File, Save asks for one instead of writing over the file.
TEST(FileCommands, AFileThatIsNoGameIsRefusedAndNeverSavedOver) {
  const char *source = std::getenv("GVORNA_SOURCE_DIR");
  ASSERT_NE(source, nullptr) << "GVORNA_SOURCE_DIR must name the source tree";
  const std::string font = Contents(fs::path(source) / "data/bitmaps/frame.fnt");
  ASSERT_FALSE(font.empty());
  const struct {
    std::string name, contents;
  } cases[] = {{"copy-of-frame.fnt", font}, {"zeros.kvn", std::string(1024, '\0')}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    RunningProgram::Start start;
    start.startFiles[c.name] = c.contents;
    start.arguments = {c.name};
    RunningProgram program(start);
    const fs::path copy = program.Scratch() / c.name;

    const std::string message = "Cannot open file " + copy.string() + " for reading.";
    EXPECT_TRUE(program.WaitForReport("message", message));
    program.TakeScreenshot("refused-" + c.name);
    AnswerBox(program, "Gvorna: Warning", "Return");
    EXPECT_EQ(program.Reports("message").size(), 1u) << "one message, and no notice of an older format";
    EXPECT_TRUE(program.WaitForBoard(START_POSITION)) << program.BoardState();
    EXPECT_EQ(program.Title(program.MainWindow()), "Gvorna");

    ChooseCommand(program, ID_SAVE_GAME, IdleState(GAME_MODE, OthelloGame()));
    AnswerBox(program, "Save game as", "Escape");
    EXPECT_EQ(Contents(copy), c.contents);
    EXPECT_EQ(program.Quit(), 0);
    EXPECT_EQ(program.HomeFile("error.log"), message + "\n");
  }
}

// A name the file system refuses (253 characters, past 255 bytes with ".kvn") is told in a box that
// fits the screen, its path broken into lines, and the EPS export's list of frame types shows its
// three choices whole; in English and in Finnish, whose texts are longer. The name comes from the
// command line, which reports it in the same box as the File menu's commands do.
TEST(FileCommands, BoxesAndChoiceListsFitTheScreen) {
  const auto languages = InterfaceLanguages();
  for (const int index : {0, 5}) {
    const Language &language = *languages[index];
    const std::string name = index == 0 ? "english" : "finnish";
    SCOPED_TRACE(name);
    Settings settings = DefaultSettings({"/", 2025, {}});
    settings.languageId = ID_LANGUAGE_FIRST + index;
    const std::string longName = std::string(253, 'n') + ".kvn";
    RunningProgram::Start start;
    start.homeFiles["kvorna.ini"] = FormatSettings(settings);
    start.arguments = {longName};
    RunningProgram program(start);
    const CommandState newGame = IdleState(GAME_MODE, OthelloGame());

    const std::string warningTitle = TitlePattern("Gvorna: " + language.Text(TXT_WARNING));
    const std::optional<WindowId> warning = program.FindWindow(warningTitle);
    ASSERT_TRUE(warning);
    // The report keeps the message as the program words it, the path whole.
    EXPECT_TRUE(program.WaitForReport("message", longName));
    EXPECT_TRUE(program.TakeSettledScreenshot("long-name-" + name, *warning));
    program.TakeScreenshot("long-name-screen-" + name);
    EXPECT_TRUE(OnTheScreen(program, *warning));
    AnswerBox(program, warningTitle, "Return");

    const fs::path board = program.Scratch() / "board.eps";
    ChooseCommand(program, ID_EXPORT_BOARD_EPS, newGame, language);
    AnswerFile(program, TitlePattern(FileSelectorOf(ID_EXPORT_BOARD_EPS, language).message), board.string());
    AnswerNumber(program, TitlePattern(DiagramSizeQuestion(language).caption), 144);
    const std::string choiceTitle = TitlePattern(FrameTypeQuestion(language).caption);
    const std::optional<WindowId> choices = program.FindWindow(choiceTitle);
    ASSERT_TRUE(choices);
    EXPECT_TRUE(Eventually(5s,
                           [&] {
                             const auto [given, needed] = ChoiceListHeights(program);
                             return given >= needed;
                           }))
        << "the list shows " << ChoiceListHeights(program).first << " pixels of " << ChoiceListHeights(program).second;
    EXPECT_TRUE(program.TakeSettledScreenshot("frame-types-" + name, *choices));
    EXPECT_TRUE(OnTheScreen(program, *choices));
    AnswerChoice(program, choiceTitle, 2);
    AnswerBox(program, TitlePattern(FrameTypeQuestion(language).caption), "Escape");
    EXPECT_NE(WrittenFile(board).find("%%BoundingBox: 0 0 144 144"), std::string::npos);
    // Nor does GTK find the list too low for its scroll bar.
    EXPECT_EQ(program.GtkComplaints(), "");
    EXPECT_EQ(program.Quit(), 0);
  }
}

TEST(FileCommands, SavingOverAFileAsksFirst) {
  const OthelloGame old = GameOf("f5d6");
  RunningProgram::Start start;
  start.startFiles["kept.kvn"] = FileOf(old);
  RunningProgram program(start);
  const fs::path kept = program.Scratch() / "kept.kvn";
  const CommandState newGame = IdleState(GAME_MODE, OthelloGame());

  // The name without the extension: the chooser did not ask about "kept.kvn", the program does.
  ChooseCommand(program, ID_SAVE_GAME_AS, newGame);
  AnswerFile(program, "Save game as", (program.Scratch() / "kept").string());
  AnswerBox(program, "Gvorna: Confirmation", "Escape");
  EXPECT_EQ(program.Title(program.MainWindow()), "Gvorna");
  EXPECT_EQ(Contents(kept), FileOf(old));
  ChooseCommand(program, ID_SAVE_GAME_AS, newGame);
  AnswerFile(program, "Save game as", (program.Scratch() / "kept").string());
  AnswerBox(program, "Gvorna: Confirmation", "Return");
  EXPECT_TRUE(program.WaitForTitle("Gvorna: " + kept.string()));
  OthelloGame saved;
  ASSERT_TRUE(saved.LoadGame(kept.c_str()));
  EXPECT_EQ(saved.GetNumberOfMoves(), 0);

  // Typed with its extension, the chooser itself asks before it replaces the file: it stays open
  // until Return answers its question.
  ASSERT_TRUE(std::ofstream(kept, std::ios::binary) << FileOf(old));
  ChooseCommand(program, ID_SAVE_GAME_AS, newGame);
  AnswerFile(program, "Save game as", kept.string());
  const std::optional<WindowId> chooser = program.FindWindow("Save game as", 1s);
  ASSERT_TRUE(chooser);
  EXPECT_TRUE(program.FindDialog(10s, *chooser)) << "the chooser's question";
  EXPECT_EQ(Contents(kept), FileOf(old));
  program.TakeScreenshot("chooser-asks");
  program.Key(*program.FindWindow("Save game as"), "Return");
  EXPECT_TRUE(Eventually(30s, [&] { return Contents(kept) != FileOf(old); }));

  // Save writes the game's own file without a question.
  std::filesystem::remove(kept);
  ChooseCommand(program, ID_SAVE_GAME, newGame);
  EXPECT_FALSE(WrittenFile(kept).empty());
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

TEST(FileCommands, GamesEnteredAsTextAndTranscriptsReplaceTheGame) {
  RunningProgram program;
  // A transcript whose third move cannot be played: refused, the dialog stays for corrections.
  ChooseCommand(program, ID_ENTER_TRANSCRIPT, IdleState(GAME_MODE, OthelloGame()));
  const std::optional<WindowId> transcript = program.FindWindow("Gvorna: Enter game transcript");
  ASSERT_TRUE(transcript);
  // The keyboard starts in A1; two digits move on to the next square, Tab skips one. F5 is the
  // 34th square with a field, D6 the 40th of 60. Return presses no button: after D6, Tab goes on
  // past the last 20 fields and Verify to OK.
  std::vector<std::string> keys = {"0", "3"};
  keys.insert(keys.end(), 32, "Tab");
  keys.insert(keys.end(), {"0", "1"});
  keys.insert(keys.end(), 5, "Tab");
  keys.insert(keys.end(), {"0", "2"});
  keys.insert(keys.end(), 21, "Tab");
  keys.push_back("Return");
  program.Keys(*transcript, keys);
  EXPECT_TRUE(program.WaitForReport("message", "Move 3 is illegal."));
  AnswerBox(program, "Gvorna: Warning", "Return");
  EXPECT_TRUE(program.FindWindow("Gvorna: Enter game transcript", 1s));
  program.Key(*transcript, "Escape");
  EXPECT_TRUE(program.WaitForBoard(START_POSITION));

  // The same with the third move on C3, the 19th field.
  ChooseCommand(program, ID_ENTER_TRANSCRIPT, IdleState(GAME_MODE, OthelloGame()));
  keys = std::vector<std::string>(18, "Tab");
  keys.insert(keys.end(), {"0", "3"});
  keys.insert(keys.end(), 14, "Tab");
  keys.insert(keys.end(), {"0", "1"});
  keys.insert(keys.end(), 5, "Tab");
  keys.insert(keys.end(), {"0", "2"});
  keys.insert(keys.end(), 21, "Tab");
  keys.push_back("Return");
  program.Keys(*program.FindWindow("Gvorna: Enter game transcript"), keys);
  EXPECT_TRUE(program.WaitForBoard(StateOf(GameOf("f5d6c3").GetBoard()))) << program.BoardState();

  // Free text: every letter-digit pair is a move.
  ChooseCommand(program, ID_ENTER_GAME_TEXT, IdleState(GAME_MODE, GameOf("f5d6c3")));
  const std::optional<WindowId> text = program.FindWindow("Gvorna: Type or paste game as text");
  ASSERT_TRUE(text);
  program.Type(*text, "1. F5 d6 2. C3 d3");
  program.Keys(*text, {"ctrl+Tab", "Return"});
  EXPECT_TRUE(program.WaitForBoard(StateOf(GameOf("f5d6c3d3").GetBoard()))) << program.BoardState();
  EXPECT_EQ(program.Title(program.MainWindow()), "Gvorna");
  EXPECT_EQ(program.Quit(), 0);
  // Every warning is logged.
  EXPECT_EQ(program.HomeFile("error.log"), "Move 3 is illegal.\n");
}

TEST(FileCommands, ImportsReadTextSgfAndPgnGames) {
  const OthelloGame sgfGame = GameOf("f5f6e6f4");
  RunningProgram::Start start;
  start.startFiles["game.txt"] = "A game: f5 d6 c3 d3 c4\n";
  start.startFiles["game.pgn"] = "[Event \"Test\"]\n[Black \"A\"]\n[White \"B\"]\n\n1. f5 d6 2. c5 f4 *\n";
  RunningProgram program(start);
  const fs::path imports = program.Scratch();

  ChooseCommand(program, ID_IMPORT_TEXT, IdleState(GAME_MODE, OthelloGame()));
  AnswerFile(program, "Import text game", (imports / "game.txt").string());
  EXPECT_TRUE(program.WaitForBoard(StateOf(GameOf("f5d6c3d3c4").GetBoard()))) << program.BoardState();

  ChooseCommand(program, ID_IMPORT_PGN, IdleState(GAME_MODE, GameOf("f5d6c3d3c4")));
  AnswerFile(program, "Import PGN game", (imports / "game.pgn").string());
  EXPECT_TRUE(program.WaitForBoard(StateOf(GameOf("f5d6c5f4").GetBoard()))) << program.BoardState();

  // A game exported as SGF comes back.
  ASSERT_TRUE(sgfGame.ExportSgfGame((imports / "game.sgf").c_str()));
  ChooseCommand(program, ID_IMPORT_SGF, IdleState(GAME_MODE, GameOf("f5d6c5f4")));
  AnswerFile(program, "Import SGF game", (imports / "game.sgf").string());
  EXPECT_TRUE(program.WaitForBoard(StateOf(sgfGame.GetBoard()))) << program.BoardState();
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// A game of nineteen moves without a pass, in a text file to import: the computer, playing white,
// is to move, so "Start game!" appears. Moves 19 and 20 share the history's last row, the tenth.
class ImportedNineteenMoves {
 public:
  static constexpr int LAST_ROW = 9;

  ImportedNineteenMoves() : game(GameWithoutPasses(19)) {}

  RunningProgram::Start Start() const {
    std::string moves;
    for (int move = 1; move <= game.GetNumberOfMoves(); move++)
      moves += game.GetMove(move).GetMoveString() + " ";
    RunningProgram::Start start;
    start.startFiles["game.txt"] = moves + "\n";
    return start;
  }

  // Imports the game and waits until "Start game!" appears.
  void Import(const RunningProgram &program) const {
    const std::size_t starts = program.Reports("start").size();
    ChooseCommand(program, ID_IMPORT_TEXT, IdleState(GAME_MODE, OthelloGame()));
    AnswerFile(program, "Import text game", (program.Scratch() / "game.txt").string());
    ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard()))) << program.BoardState();
    ASSERT_TRUE(program.WaitForReport("start", "", 20s, starts)) << "\"Start game!\" did not appear";
  }

  const OthelloGame game;
};

// Whether the history, as the main window shows it once it holds still, has the last row in view.
testing::AssertionResult LastRowInView(const RunningProgram &program, const std::string &screenshot) {
  if (!program.TakeSettledScreenshot(screenshot, program.MainWindow()))
    return testing::AssertionFailure() << "the window did not hold still";
  int first = -1;
  int last = -1;
  std::istringstream(program.Reports("history").back()) >> first >> last;
  if (first <= ImportedNineteenMoves::LAST_ROW && ImportedNineteenMoves::LAST_ROW <= last)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "rows " << first << " to " << last << " in view";
}

// After an import in which the computer is to move, "Start game!" takes room from the move
// history, which keeps the last move in view as it does when moves are added.
TEST(FileCommands, TheLastMoveStaysInViewWhenStartGameAppearsAfterAnImport) {
  const ImportedNineteenMoves imported;
  RunningProgram program(imported.Start());
  imported.Import(program);
  EXPECT_TRUE(LastRowInView(program, "start-game"));
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// French widens the frame at its first size, and the column is laid out anew, for a moment at
// the old width with no whole row of the history in view: the history comes back to the last
// move, in French and in English again.
TEST(FileCommands, TheLastMoveStaysInViewAcrossALanguageSwitchAfterAnImport) {
  const ImportedNineteenMoves imported;
  RunningProgram program(imported.Start());
  imported.Import(program);
  ASSERT_TRUE(LastRowInView(program, "start-game-english"));
  const auto languages = InterfaceLanguages();
  const CommandState waiting = IdleState(GAME_MODE, imported.game);
  const auto switchTo = [&](int to, int from) {
    const std::size_t menus = program.Reports("menus").size();
    ChooseCommand(program, ID_LANGUAGE_FIRST + to, waiting, *languages[from]);
    return program.WaitForReport("menus", MenuTitles(*languages[to]), 20s, menus).has_value();
  };

  const int englishWidth = program.Size(program.MainWindow()).first;
  ASSERT_TRUE(switchTo(1, 0));
  ASSERT_TRUE(Eventually(20s, [&] { return program.Size(program.MainWindow()).first > englishWidth; }))
      << "French did not widen the frame";
  EXPECT_TRUE(LastRowInView(program, "start-game-french")) << "in French";
  ASSERT_TRUE(switchTo(0, 1));
  EXPECT_TRUE(LastRowInView(program, "start-game-english-again")) << "in English again";
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

}  // namespace

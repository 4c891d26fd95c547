// Start-up and shut-down of the real program: its home found through links and the search path,
// a game named relative to where it was started, the quit question.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "GameHelpers.h"
#include "RunningProgram.h"
#include "support/ScratchDirectory.h"
#include "support/UnprivilegedUser.h"
#include "window/commands/CommandId.h"
#include "window/settings/SettingsText.h"

namespace {

// A short game: f5 d6 c3.
OthelloGame ShortGame() {
  OthelloGame game;
  for (SquareType square : {SquareType(5, 6), SquareType(6, 4), SquareType(3, 3)})
    game.MakeMove(OthelloMove(square, game.GetAtMove()), true);
  return game;
}

// Closes the main window as a window manager does and answers yes to the quit question; the
// settings file cannot be written, which a warning naming it tells, and the program ends once the
// warning is answered. The exit status, or nullopt when the program runs on.
std::optional<int> QuitWithSettingsUnwritten(RunningProgram &program) {
  program.CloseWindow(program.MainWindow());
  const std::optional<WindowId> question = program.FindWindow("Confirmation");
  if (!question)
    return std::nullopt;
  program.Key(*question, "Return");
  const std::optional<WindowId> warning = program.FindWindow("Gvorna: Warning");
  if (!warning)
    return std::nullopt;
  const std::string settings = (program.Home() / "kvorna.ini").string();
  EXPECT_TRUE(program.WaitForReport("message", "Cannot open file " + settings + " for writing."));
  program.TakeScreenshot("settings-not-written");
  program.Key(*warning, "Return");
  return program.WaitForExit();
}

TEST(StartUp, ThroughALinkOnThePathWithAGameNamedFromTheStartDirectory) {
  RunningProgram::Start start;
  start.throughLinkOnPath = true;
  start.startDirectory = "games";
  start.startFiles["short game.kvn"] = FileOf(ShortGame());
  start.arguments = {"short game.kvn"};
  RunningProgram program(start);

  const std::string game = (program.Scratch() / "games" / "short game.kvn").string();
  EXPECT_TRUE(program.WaitForTitle("Gvorna: " + game)) << program.Title(program.MainWindow());
  // The engine found its coefficients and book in the program's real directory and logs there.
  EXPECT_FALSE(program.HomeFile("vorna.log").empty());
  EXPECT_TRUE(program.WaitForBoard(StateOf(ShortGame().GetBoard()))) << program.BoardState();
  program.TakeScreenshot("loaded");

  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

TEST(StartUp, AMissingGameIsReportedAndANewGameStays) {
  RunningProgram::Start start;
  start.arguments = {"missing.kvn"};
  RunningProgram program(start);

  const std::optional<WindowId> warning = program.FindWindow("Gvorna: Warning");
  ASSERT_TRUE(warning);
  const std::string path = (program.Scratch() / "missing.kvn").string();
  EXPECT_TRUE(program.WaitForReport("message", "Cannot open file " + path + " for reading."));
  program.Key(*warning, "Return");
  EXPECT_TRUE(program.WaitForTitle("Gvorna"));
  EXPECT_NE(program.HomeFile("error.log").find(path), std::string::npos);

  EXPECT_EQ(program.Quit(), 0);
}

// A name that is not UTF-8, as other systems write names, reaches the program byte for byte: the
// game loads, its name shows with those bytes as Latin-1, and the program quits when asked.
TEST(StartUp, AGameWhoseNameIsNotTextIsLoaded) {
  const std::string name = "game-\xff\xfe.kvn";
  RunningProgram::Start start;
  start.startFiles[name] = FileOf(ShortGame());
  start.arguments = {name};
  RunningProgram program(start);

  EXPECT_TRUE(program.WaitForBoard(StateOf(ShortGame().GetBoard()))) << program.BoardState();
  const std::string shown = (program.Scratch() / "game-\xc3\xbf\xc3\xbe.kvn").string();
  EXPECT_TRUE(program.WaitForTitle("Gvorna: " + shown)) << program.Title(program.MainWindow());
  program.TakeScreenshot("foreign-name");
  EXPECT_EQ(program.ErrorOutput().find("couldn't be converted"), std::string::npos) << program.ErrorOutput();

  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// Only game files are loaded from the command line: an SGF or a PGN file is refused with a box over
// the window that names it, and the new game stays; so is a pipe, at once.
TEST(StartUp, AnSgfOrPgnGameOrAPipeIsRefusedAndANewGameStays) {
  const ScratchDirectory pipes;
  const std::string pipe = pipes.path("pipe.kvn");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    std::string argument, contents, refusal;
  } cases[] = {
      {"game.sgf", "(;GM[2]FF[4]SZ[8]PB[]PW[]AB[e4][d5]AW[d4][e5]PL[B];B[f5];W[d6];B[c3])",
       "Cannot open file %s for reading."},
      {"game.pgn", "[Event \"Club\"]\n1. f5 d6 2. c3\n", "Cannot open file %s for reading."},
      {pipe, "", "Cannot open file %s for reading."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.argument);
    RunningProgram::Start start;
    if (!c.contents.empty())
      start.startFiles[c.argument] = c.contents;
    start.arguments = {c.argument};
    RunningProgram program(start);
    const std::optional<WindowId> warning = program.FindWindow("Gvorna: Warning");
    ASSERT_TRUE(warning);
    std::string message = c.refusal;
    message.replace(message.find("%s"), 2, (program.Scratch() / c.argument).string());
    EXPECT_TRUE(program.WaitForReport("message", message)) << message;
    EXPECT_EQ(program.Reports("message").size(), 1u);
    program.TakeScreenshot("refused" + std::filesystem::path(c.argument).extension().string());
    program.Key(*warning, "Return");
    EXPECT_TRUE(program.WaitForBoard(START_POSITION)) << program.BoardState();
    EXPECT_EQ(program.Title(program.MainWindow()), "Gvorna");
    EXPECT_EQ(program.Quit(), 0);
  }
}

// Pipes in the places of the settings file and of a tool bar picture in the program's folder: the
// defaults are used and told, the picture is drawn in its place, and nothing waits on a pipe, at the
// start nor at the end, when the settings are not written into it.
TEST(StartUp, PipesInThePlacesOfDataFilesHangNothing) {
  RunningProgram::Start start;
  start.homePipes = {"kvorna.ini", "bitmaps/LoadGame.bmp"};
  start.waitForMainWindow = false;
  RunningProgram program(start);
  const std::optional<WindowId> warning = program.FindWindow("Gvorna: Warning");
  ASSERT_TRUE(warning);
  EXPECT_TRUE(program.WaitForReport("message", "The file kvorna.ini was corrupt."));
  program.Key(*warning, "Return");
  ASSERT_TRUE(program.WaitForMainWindow());
  EXPECT_TRUE(program.WaitForBoard(START_POSITION)) << program.BoardState();
  EXPECT_EQ(QuitWithSettingsUnwritten(program), 0);
  EXPECT_TRUE(std::filesystem::is_fifo(program.Home() / "kvorna.ini"));
}

// A damaged opening book ends the program while it reads the book, with the progress line
// "Reading binary opening database... " still open on the standard output: the fatal box's report
// is a line of its own all the same, where a program driving the windows finds it.
TEST(StartUp, AFatalBoxWhileTheBookIsReadIsReportedOnALineOfItsOwn) {
  RunningProgram::Start start;
  start.homeFiles["book.bin"] = "not a book";
  start.waitForMainWindow = false;
  RunningProgram program(start);
  const std::optional<WindowId> box = program.FindWindow("Gvorna: Fatal error");
  ASSERT_TRUE(box);
  EXPECT_TRUE(program.WaitForReport("message", "Gvorna: Fatal error: ", 20s));
  const std::vector<std::string> lines = program.AllReports();
  EXPECT_NE(std::ranges::find(lines, "Reading binary opening database... "), lines.end());
  program.Key(*box, "Return");
  EXPECT_EQ(program.WaitForExit(), 1);
}

TEST(ShutDown, TheQuitQuestionCanBeRefusedAndIsAskedAgain) {
  RunningProgram program;
  program.CloseWindow(program.MainWindow());
  const std::optional<WindowId> question = program.FindWindow("Confirmation");
  ASSERT_TRUE(question);
  program.Key(*question, "Escape");
  // Refused: the window stays and the next close asks again.
  EXPECT_FALSE(program.WaitForExit(1s));
  EXPECT_EQ(program.Title(program.MainWindow()), "Gvorna");

  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// A program folder the user may not write: the settings file in it is read all the same, and the
// settings of the run are written into the user's configuration folder; the file in the program's
// folder stays as it was.
TEST(StartUp, SettingsInAProgramFolderThatCannotBeWrittenAreReadAndTheUsersWrittenElsewhere) {
  const ScratchDirectory users;
  LetUnprivilegedUserWrite(users.root());
  RunningProgram::Start start;
  start.asUnprivilegedUser = true;
  start.homeWritable = false;
  start.environment = {{"XDG_CONFIG_HOME", users.path("config")},
                       {"XDG_STATE_HOME", users.path("state")},
                       {"XDG_DATA_HOME", users.path("data")}};
  const std::string shipped = DeepSearchSettings();
  start.homeFiles["kvorna.ini"] = shipped;
  RunningProgram program(start);
  EXPECT_EQ(program.Quit(), 0);

  std::ifstream file(users.path("config/gvorna/kvorna.ini"));
  const std::string written{std::istreambuf_iterator<char>(file), {}};
  const Settings kept = ParseSettings(written, {"/", 2025, {}}).settings;
  EXPECT_EQ(kept.searchDepthId, ID_DEPTH_LAST) << "the folder's file was not read:\n" << written;
  EXPECT_FALSE(kept.useBook);
  EXPECT_EQ(program.HomeFile("kvorna.ini"), shipped);
}

// Settings that cannot be written at the end of the run, as on a full disk (here a directory
// stands where the file goes), are told in a box and in error.log, naming the file; the program
// then ends.
TEST(ShutDown, SettingsThatCannotBeWrittenAreToldAndTheProgramEnds) {
  RunningProgram program;
  const std::filesystem::path settings = program.Home() / "kvorna.ini";
  std::filesystem::remove(settings);
  ASSERT_TRUE(std::filesystem::create_directory(settings));

  EXPECT_EQ(QuitWithSettingsUnwritten(program), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "Cannot open file " + settings.string() + " for writing.\n");
  EXPECT_TRUE(std::filesystem::is_directory(settings));
}

// A settings file the user may not write is kept as it is, though the program's folder would take
// a new one, and told as settings that could not be written; one the user may not read either
// gives the defaults without a word at the start.
TEST(ShutDown, ASettingsFileTheUserMayNotWriteIsKeptAndTold) {
  namespace fs = std::filesystem;
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  for (const fs::perms permissions : {readOnly, fs::perms::none}) {
    SCOPED_TRACE(permissions == readOnly ? "read-only" : "unreadable");
    RunningProgram::Start start;
    start.asUnprivilegedUser = true;
    const std::string mine = DeepSearchSettings();
    start.homeFiles["kvorna.ini"] = mine;
    start.homePermissions["kvorna.ini"] = permissions;
    // Started only once its window shows: a box at the start would stand before it.
    RunningProgram program(start);
    const fs::path settings = program.Home() / "kvorna.ini";
    EXPECT_TRUE(program.Reports("message").empty());

    EXPECT_EQ(QuitWithSettingsUnwritten(program), 0);
    EXPECT_EQ(program.HomeFile("error.log"), "Cannot open file " + settings.string() + " for writing.\n");
    fs::permissions(settings, readOnly);
    EXPECT_EQ(program.HomeFile("kvorna.ini"), mine);
    EXPECT_EQ(fs::status(settings).permissions(), readOnly);
  }
}

TEST(ShutDown, ACloseDuringADeepSearchAsksOnceAndEndsWhenTheEngineHasReturned) {
  RunningProgram::Start start;
  start.homeFiles["kvorna.ini"] = DeepSearchSettings();
  RunningProgram program(start);
  // Clicked once the board is seen where the program reports it: the window's layout moves it
  // while the window first shows.
  ASSERT_TRUE(program.WaitForBoard(START_POSITION));
  ASSERT_TRUE(ClickStartsASearch(program, "f5", 20s)) << "the engine did not search";

  // One question: the close the controller repeats once the engine has returned asks nothing.
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
  EXPECT_NE(program.HomeFile("kvorna.ini"), DeepSearchSettings()) << "the settings were not written";
}

}  // namespace

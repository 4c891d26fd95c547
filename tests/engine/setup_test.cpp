// Engine set-up: the log header, the random seed, game start from the start position or a
// position file, and the switches.
#include "engine/setup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/myrandom.h"
#include "engine_setup.h"
#include "test_position.h"

namespace {

// Reads the whole file into a string; a file that cannot be opened gives an empty string.
std::string file_text(const std::string &name) {
  std::ifstream input(name);
  std::stringstream text;
  text << input.rdbuf();
  return text.str();
}

// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// before game_init reads it.
void write_file(const std::string &name, const std::string &text) { std::ofstream(name) << text; }

// 20 black, 20 white and 24 empty squares, 64 in all; 40 discs mean 36 discs played beyond the
// starting four.
const std::string forty_discs = std::string(20, 'X') + std::string(20, 'O') + std::string(24, '-');

TEST(EngineSetUp, LogHeaderNamesTheStartAndTheBuild) {
  // The second argument true is what makes vorna.log exist here; the default-constructed engine
  // further down leaves no log.
  EngineSetUp engine(Coefficients::varied, true);
  const std::string log = file_text("vorna.log");
  ASSERT_EQ(log.rfind("Log file created ", 0), 0u) << log;
  const std::size_t blank = log.find("\n\n");
  ASSERT_NE(blank, std::string::npos);
  // The build date and time in the compiler's forms, "Dec  3 2002" and "19:21:37".
  const std::string built = log.substr(blank + 2);
  // "Engine compiled " is 16 characters, the date 11, then a space, the 8-character time and a
  // newline: 37 characters in all. Hence the space at 16 + 11 = 27 and the colons at 28 + 2 = 30
  // and 28 + 5 = 33.
  ASSERT_EQ(built.size(), std::strlen("Engine compiled Dec  3 2002 19:21:37\n")) << built;
  EXPECT_EQ(built.rfind("Engine compiled ", 0), 0u);
  EXPECT_EQ(built[27], ' ');
  EXPECT_EQ(built[30], ':');
  EXPECT_EQ(built[33], ':');
}

TEST(EngineSetUp, NoLogWhenTheLogIsOffAndTheSameNumbersEachTime) {
  EngineSetUp engine;
  EXPECT_FALSE(std::filesystem::exists("vorna.log"));
  // Each global_setup reseeds the generator, so the first draw after it is the same both times.
  global_setup(0, MIN_HASH_BITS);
  const long first = my_random();
  global_setup(0, MIN_HASH_BITS);
  EXPECT_EQ(my_random(), first);
}

TEST(EngineSetUp, NewGameFromTheStartPosition) {
  EngineSetUp engine;
  int side = -1;
  // With no file the game starts from the start position: Black to move, nothing played, and a
  // score sheet row of -1.
  game_init(nullptr, &side);
  EXPECT_EQ(side, BLACK_SQUARE);
  EXPECT_EQ(disks_played, 0);
  EXPECT_EQ(score_sheet_row, -1);
  EXPECT_EQ(board_text(), "---------------------------OX------XO---------------------------");
  // Cells 10 and 89 lie in the border of the 100-cell board and must stay outside squares.
  EXPECT_EQ(board[10], OUTSIDE_SQUARE);
  EXPECT_EQ(board[89], OUTSIDE_SQUARE);
}

TEST(EngineSetUp, NewGameFromAPositionFile) {
  EngineSetUp engine;
  // Preset so the test can see that loading a position clears the first recorded black move back
  // to -1.
  black_moves[0] = 34;
  // '*' reads as black, 'O' and '0' as white, and '.' and '-' as empty, so the board equals
  // forty_discs: 20 black, 10 + 10 white and 24 empty.
  write_file("position.txt", std::string(20, '*') + std::string(10, 'O') + std::string(10, '0') + std::string(12, '.') +
                                 std::string(12, '-') + "\nW\n");
  int side = -1;
  game_init("position.txt", &side);
  EXPECT_EQ(side, WHITE_SQUARE);
  EXPECT_EQ(disks_played, 36);
  EXPECT_EQ(black_moves[0], -1);
  EXPECT_EQ(score_sheet_row, 0);
  EXPECT_EQ(board_text(), forty_discs);
}

TEST(EngineSetUp, UnknownSquareCharacterIsReportedAndLeftEmpty) {
  EngineSetUp engine;
  std::string squares = forty_discs;
  // d1 becomes an unknown character; it is reported, left empty, and the rest of the row is still
  // read.
  squares[3] = '?';
  write_file("position.txt", squares + "\nB\n");
  int side;
  testing::internal::CaptureStdout();
  game_init("position.txt", &side);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unrecognized character '?' in game file\n");
  std::string expected = forty_discs;
  expected[3] = '-';
  EXPECT_EQ(board_text(), expected) << "the rest of the row is read in place";
  EXPECT_EQ(side, BLACK_SQUARE);
}

// Each malformed file makes game_init print its message, which EXPECT_EXIT matches, and exit with
// code 1; the last case has only two discs on the board.
TEST(EngineSetUpDeathTest, MalformedPositionFilesAreReported) {
  struct Case {
    const char *what;
    std::string text;
    const char *message;
  };
  const Case cases[] = {
      {"short board line", std::string(40, 'X') + "\nB\n", "Incomplete board in game file 'position.txt'"},
      {"empty file", "", "Incomplete board in game file 'position.txt'"},
      {"no side line", forty_discs + "\n", "Missing side to move in game file 'position.txt'"},
      {"unknown side", forty_discs + "\nQ\n", "Unrecognized character 'Q' in game file"},
      {"too few discs", std::string(62, '-') + "XO\nB\n", "Too few discs in game file 'position.txt'"},
  };
  EngineSetUp engine;
  for (const Case &c : cases) {
    write_file("position.txt", c.text);
    int side;
    EXPECT_EXIT(game_init("position.txt", &side), testing::ExitedWithCode(1), c.message) << c.what;
  }
  // A file that does not exist stops the game start with its own message.
  EXPECT_EXIT(
      {
        int side;
        game_init("missing.txt", &side);
      },
      testing::ExitedWithCode(1), "Cannot open game file 'missing.txt'");
}

TEST(EngineSetUp, LongBoardLineStillFindsTheSideOnTheNextLine) {
  EngineSetUp engine;
  // Text after the 64 squares on the board line is ignored, and the side is still read from the
  // following line.
  write_file("position.txt", forty_discs + "   trailing words that run past the first seventy characters\nW\n");
  int side;
  game_init("position.txt", &side);
  EXPECT_EQ(side, WHITE_SQUARE);
}

TEST(EngineSetUp, ForcedOpeningIsCopied) {
  char opening[] = "f5d6c3";
  // Overwriting the caller's buffer afterwards must not change the stored opening, so
  // set_forced_opening keeps its own copy; nullptr clears the flag.
  set_forced_opening(opening);
  std::strcpy(opening, "xxxxxx");
  EXPECT_TRUE(driver_switches().forced_opening_set);
  EXPECT_EQ(driver_switches().forced_opening, "f5d6c3");
  set_forced_opening(nullptr);
  EXPECT_FALSE(driver_switches().forced_opening_set);
}

}  // namespace

// EPS diagrams: the conforming header with both bounding boxes, the board's lines, numbered and
// diamond discs, passes in the numbering, golden files with the date masked, write failures, and
// the drawing lying inside its bounding box.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "display/GamePictures.h"
#include "model/OthelloGame.h"
#include "support/ScratchDirectory.h"

namespace {

// Whole file as bytes; empty when the file is missing.
std::string ReadFile(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// getline drops each newline, so a trailing newline adds no empty last line.
std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);)
    lines.push_back(line);
  return lines;
}

// The leading "\n" lets the first line match. The line must be followed by a newline, so an
// unterminated last line never matches.
bool HasLine(const std::string &text, const std::string &line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// The creation date changes with every file.
std::string MaskDate(std::string text) {
  const std::string label = "%%CreationDate: ";
  const std::size_t at = text.find(label);
  // Everything after the label up to the newline becomes "<date>". Text without the label comes
  // back unchanged.
  if (at != std::string::npos)
    text.replace(at + label.size(), text.find('\n', at) - at - label.size(), "<date>");
  return text;
}

// Compares with golden/name; GVORNA_UPDATE_GOLDEN=1 rewrites the file instead.
void ExpectGolden(const std::string &name, const std::string &actual) {
  const std::string path = std::string(GOLDEN_DIRECTORY) + "/" + name;
  // Any value of the variable, even an empty one, rewrites the file. The comparison still runs and
  // then passes against what was just written.
  if (std::getenv("GVORNA_UPDATE_GOLDEN") != nullptr)
    std::ofstream(path, std::ios::binary) << actual;
  EXPECT_EQ(actual, ReadFile(path)) << "golden file " << path;
}

class EpsTest : public ::testing::Test {
 protected:
  // White starts from a position of its own; after f2 white has to pass and black plays a1.
  OthelloGame GameWithPass() const {
    const std::string path = scratch.path("game.sgf");
    std::ofstream(path) << "(;GM[2]FF[4]SZ[8]AB[c3][e4][f4][d5][f6]AW[d4][c5][e5]PL[W]"
                           ";W[g7];B[h8];W[e3];B[b5];W[b2];B[f2];B[a1])";
    OthelloGame game;
    // EXPECT rather than ASSERT, since ASSERT can't return from a function that returns a game.
    EXPECT_TRUE(game.ImportSgfGame(path.c_str()));
    // Seven placed moves plus the pass before a1, which GetMove counts as move 7.
    EXPECT_EQ(game.GetNumberOfMoves(), 8);
    EXPECT_TRUE(game.GetMove(7).IsPass());
    return game;
  }

  std::string Position(const OthelloGame &game, double inches, bool last, bool flips, FrameType frame) {
    // The writers return 0 on success and 1 on failure.
    EXPECT_EQ(ps_dump_position(game, "position.eps", inches, last, flips, frame), 0);
    return ReadFile("position.eps");
  }

  std::string Game(const OthelloGame &game, bool discs, int first, FrameType frame) {
    EXPECT_EQ(ps_dump_game(game, "game.eps", discs, first, 4, frame), 0);
    return ReadFile("game.eps");
  }

  // The diagrams are written by plain names, which their title comments hold.
  ScratchDirectory scratch{ScratchDirectory::WorkIn::Yes};
};

}  // namespace

TEST_F(EpsTest, HeaderBoardAndDiscsOfTheStartPosition) {
  // Four inches make 4 × 72 = 288 points, and the scale of 28.8 = 288 / 10 maps the board and its
  // frame to 10 × 10 units. Two inches give 144 and 1.5 inches give 108.
  const std::string eps = Position(OthelloGame(), 4, true, true, FRAME_LOWER_CASE);
  const std::vector<std::string> lines = Lines(eps);
  ASSERT_GT(lines.size(), 30u);
  EXPECT_EQ(lines[0], "%!PS-Adobe-3.0 EPSF-3.0");
  EXPECT_EQ(lines[1], "%%Creator: Gvorna (PostScript driver by Vadrik Quolmbeck)");
  // rfind from position 0 only tests for a prefix.
  EXPECT_EQ(lines[2].rfind("%%CreationDate: ", 0), 0u);
  EXPECT_EQ(lines[3], "%%Title: position.eps");
  for (const char *line :
       {"%%BoundingBox: 0 0 288 288", "%%HiResBoundingBox: 0 0 288.0 288.0", "28.800 28.800 scale",
        "/Times-Roman findfont 0.50 scalefont setfont", "2.5 8.5 2.5 0.5 line", "1.5 7.5 9.5 7.5 line",
        "3.5 6.5 0.05 solidcircle", "(a) 2.0 8.8 cxshow", "(h) 9.0 8.8 cxshow", "(1) 1.0 8.0 cyshow",
        "5.0 4.0 0.4 solidcircle", "5.0 5.0 0.4 hollowcircle"})
    EXPECT_TRUE(HasLine(eps, line)) << line;
  // "cshow\n" can't match the frame's cxshow or cyshow lines, so it finds only move numbers.
  EXPECT_EQ(eps.find("cshow\n"), std::string::npos) << "no moves: nothing numbered";
  EXPECT_EQ(lines.back(), "grestore");

  const std::string upper = Position(OthelloGame(), 2, false, false, FRAME_UPPER_CASE);
  EXPECT_TRUE(HasLine(upper, "(H) 9.0 8.8 cxshow"));
  EXPECT_TRUE(HasLine(upper, "%%BoundingBox: 0 0 144 144"));
  const std::string bare = Position(OthelloGame(), 1.5, false, false, FRAME_NONE);
  // Without a frame there are no coordinate letters or digits.
  EXPECT_EQ(bare.find("cxshow\n"), std::string::npos);
  EXPECT_EQ(bare.find("cyshow\n"), std::string::npos);
  EXPECT_TRUE(HasLine(bare, "%%BoundingBox: 0 0 108 108"));
}

TEST_F(EpsTest, GoldenPositionAndGameDiagrams) {
  const OthelloGame game = GameWithPass();
  ExpectGolden("position.eps", MaskDate(Position(game, 4, true, true, FRAME_LOWER_CASE)));
  ExpectGolden("game.eps", MaskDate(Game(game, true, 30, FRAME_UPPER_CASE)));
}

TEST_F(EpsTest, PassesTakeNoNumber) {
  const OthelloGame game = GameWithPass();
  // Seven discs placed: the last, a1, carries 7; numbers from 30 give it 36.
  EXPECT_TRUE(HasLine(Game(game, false, 1, FRAME_LOWER_CASE), "(7) 2.0 8.0 cshow"));
  const std::string fromThirty = Game(game, true, 30, FRAME_LOWER_CASE);
  EXPECT_TRUE(HasLine(fromThirty, "(36) 2.0 8.0 cshow"));
  // g7, the game's first move, takes the first number.
  EXPECT_TRUE(HasLine(fromThirty, "(30) 8.0 2.0 cshow")) << "g7 first";

  // A position whose last move is a pass numbers the move before it with the discs placed.
  OthelloGame beforeA1 = game;
  // Taking back a1 leaves the pass as the last move.
  beforeA1.TakeBackMove();
  ASSERT_TRUE(beforeA1.GetLastMove().IsPass());
  const std::string eps = Position(beforeA1, 4, true, false, FRAME_LOWER_CASE);
  EXPECT_TRUE(HasLine(eps, "(6) 7.0 7.0 cshow")) << "f2";
  EXPECT_TRUE(HasLine(eps, "1 setgray")) << "a white number on black's disc";
}

TEST_F(EpsTest, WriteFailuresReturnOne) {
  const OthelloGame game;
  const std::string missing = scratch.path("no/such/directory/board.eps");
  EXPECT_EQ(ps_dump_position(game, missing.c_str(), 4, false, false, FRAME_NONE), 1);
  EXPECT_EQ(ps_dump_game(game, missing.c_str(), true, 1, 4, FRAME_NONE), 1);
  // /dev/full exists only on some systems, where it shows a failure during writing.
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_EQ(ps_dump_position(game, "/dev/full", 4, false, false, FRAME_NONE), 1);
    EXPECT_EQ(ps_dump_game(game, "/dev/full", true, 1, 4, FRAME_NONE), 1);
  }
}

TEST_F(EpsTest, TheDrawingLiesInsideItsBoundingBox) {
  // system returns nonzero when gs can't be run, and the test is then skipped.
  if (std::system("gs --version > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "ghostscript (gs) is not installed";
  const OthelloGame game = GameWithPass();
  for (const bool isGame : {false, true}) {
    // Only the file the call writes is checked; the returned text is ignored.
    if (isGame)
      Game(game, true, 1, FRAME_LOWER_CASE);
    else
      Position(game, 4, true, true, FRAME_LOWER_CASE);
    const std::string path = scratch.path(isGame ? "game.eps" : "position.eps");
    // The bbox device prints the drawn extent on stderr, which 2>&1 sends into the pipe. The
    // quotes keep a path with blanks whole.
    const std::string command = "gs -q -dNOPAUSE -dBATCH -sDEVICE=bbox '" + path + "' 2>&1";
    std::FILE *pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[256];
    int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
    while (std::fgets(line, sizeof line, pipe) != nullptr)
      std::sscanf(line, "%%%%BoundingBox: %d %d %d %d", &x0, &y0, &x1, &y1);
    pclose(pipe);
    EXPECT_GE(x0, 0);
    EXPECT_GE(y0, 0);
    // 288 points is the 4-inch box the header declares.
    EXPECT_LE(x1, 288);
    EXPECT_LE(y1, 288);
    EXPECT_GT(x1 - x0, 200) << "the board fills most of the box";
  }
}

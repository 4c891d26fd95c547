// The front-end's board: start position, legality, flips, transforms and the file image.
#include "model/OthelloBoard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "BoardDiagram.h"
#include "FileFixtures.h"
#include "model/OthelloMove.h"

namespace {

// Wraps the named square in a move of the given colour; Pass uses a default SquareType, which
// SetPieceKeepsCounts and the SquareType test treat as the pass square.
OthelloMove Move(const char *name, ColorType color) { return OthelloMove(Square(name), color); }
OthelloMove Pass(ColorType color) { return OthelloMove(SquareType(), color); }

// The image of a board: every cell as a little-endian 32-bit piece code.
Bytes ImageOf(const std::vector<std::int32_t> &cells) {
  // PutCells appends the cells in order, so cell k lands at byte 4*k; 100 cells make the 400-byte
  // image that FWrite produces.
  Bytes image;
  PutCells(image, cells);
  return image;
}

// Checks both a new board and one Reset after f5, so Reset must restore the pieces, the disc
// counts and the move counts alike.
TEST(OthelloBoardTest, StartPosition) {
  OthelloBoard board;
  board.MakeMove(Move("f5", BLACK_COLOR));
  board.Reset();
  for (const OthelloBoard &start : {OthelloBoard(), board}) {
    EXPECT_EQ(start.GetPiece(Square("d4")), WHITE_PIECE);
    EXPECT_EQ(start.GetPiece(Square("e5")), WHITE_PIECE);
    EXPECT_EQ(start.GetPiece(Square("e4")), BLACK_PIECE);
    EXPECT_EQ(start.GetPiece(Square("d5")), BLACK_PIECE);
    EXPECT_EQ(start.GetNumberOfBlackDiscs(), 2);
    EXPECT_EQ(start.GetNumberOfWhiteDiscs(), 2);
    EXPECT_EQ(start.GetNumberOfDiscs(), 4);
    EXPECT_EQ(start.GetNumberOfBlackMoves(), 4);
    EXPECT_EQ(start.GetNumberOfWhiteMoves(), 4);
    EXPECT_TRUE(start.IsInitialBoard());
  }
  // Black's f5 closes e5 between f5 and d5, so e5 turns black: black has 2 + 1 placed + 1 flipped
  // = 4 discs, and white drops from 2 to 1.
  EXPECT_TRUE(board.MakeMove(Move("f5", BLACK_COLOR)));
  EXPECT_FALSE(board.IsInitialBoard());
  EXPECT_EQ(board.GetPiece(Square("e5")), BLACK_PIECE);
  EXPECT_EQ(board.GetNumberOfBlackDiscs(), 4);
  EXPECT_EQ(board.GetNumberOfWhiteDiscs(), 1);
}

TEST(OthelloBoardTest, RefusedMovesChangeNothing) {
  const OthelloBoard start;
  const struct {
    const char *what;
    OthelloMove move;
  } cases[] = {
      {"occupied square", Move("d4", BLACK_COLOR)},
      {"square that flips nothing", Move("a1", BLACK_COLOR)},
      {"next to an own disc only", Move("f6", BLACK_COLOR)},
      {"pass while a move exists", Pass(WHITE_COLOR)},
  };
  for (const auto &c : cases) {
    // A fresh board for each case keeps one refused move from leaking into the next, so the
    // diagram and both counts must match the start exactly.
    OthelloBoard board;
    // ValidMove and MakeMove must agree on every refusal.
    EXPECT_FALSE(board.ValidMove(c.move)) << c.what;
    EXPECT_FALSE(board.MakeMove(c.move)) << c.what;
    EXPECT_EQ(DiagramOf(board), DiagramOf(start)) << c.what;
    EXPECT_EQ(board.GetNumberOfBlackDiscs(), 2) << c.what;
    EXPECT_EQ(board.GetNumberOfWhiteDiscs(), 2) << c.what;
  }
}

TEST(OthelloBoardTest, PassWithoutLegalSquare) {
  OthelloBoard board = BoardFromDiagram({
      "XO......",
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
  });
  // Black's a1 sits next to white's b1: white can close no black line, while black on c1 closes
  // b1, which is black's only move.
  EXPECT_EQ(board.GetNumberOfWhiteMoves(), 0);
  EXPECT_EQ(board.GetNumberOfBlackMoves(), 1);
  // White's pass is accepted because white has no square, and a pass flips no disc.
  EXPECT_TRUE(board.MakeMove(Pass(WHITE_COLOR)));
  EXPECT_EQ(board.GetNumberOfBlackDiscs(), 1);
  EXPECT_EQ(board.GetNumberOfWhiteDiscs(), 1);
  // Black still has c1, so black's pass is refused.
  EXPECT_FALSE(board.MakeMove(Pass(BLACK_COLOR)));
}

TEST(OthelloBoardTest, MoveFlipsEveryClosedLineAndNoOpenOne) {
  OthelloBoard board = BoardFromDiagram({
      "X..X..X.",
      ".O.O.O..",
      "..OOO...",
      "XOO.OOOO",
      "..OOO...",
      ".O.O.O..",
      "X..O..X.",
      "...X....",
  });
  // Row 4 holds both cases: westward, c4 and b4 are white up to black's a4, so they flip;
  // eastward, e4 to h4 are white up to the edge with no black disc to close them, so they stay
  // white.
  ASSERT_TRUE(board.MakeMove(Move("d4", BLACK_COLOR)));
  EXPECT_EQ(DiagramOf(board), (std::array<std::string, 8>{
                                  "X..X..X.",
                                  ".X.X.X..",
                                  "..XXX...",
                                  "XXXXOOOO",
                                  "..XXX...",
                                  ".X.X.X..",
                                  "X..X..X.",
                                  "...X....",
                              }));
  // MakeMove keeps the counts in step with the diagram: 23 black, and only the four unclosed white
  // discs from e4 to h4.
  EXPECT_EQ(board.GetNumberOfBlackDiscs(), 23);
  EXPECT_EQ(board.GetNumberOfWhiteDiscs(), 4);
}

TEST(OthelloBoardTest, OnlyPlayableSquaresAreLegal) {
  // Black on g1 and white on h1: a scan from the ring cell right of h1 would find a line to flip.
  OthelloBoard board = BoardFromDiagram({
      "......XO",
      "........",
      "........",
      "...OX...",
      "...XO...",
      "........",
      "........",
      "........",
  });
  // Cells 0 to 99 form a 10x10 frame whose outer ring (rows 0 and 9, columns 0 and 9) holds no
  // square, and -1 and 100 lie outside it. Every one of these cells must be refused for both
  // colours.
  for (int cell : {-1, 0, 5, 10, 19, 20, 29, 30, 89, 90, 99, 100}) {
    EXPECT_FALSE(board.IsValid(cell, BLACK_COLOR)) << cell;
    EXPECT_FALSE(board.IsValid(cell, WHITE_COLOR)) << cell;
  }
  // The corner pair adds no black move, so black keeps the start position's 4.
  EXPECT_EQ(board.GetNumberOfBlackMoves(), 4);
  // On c4, black would close white's d4 against black's e4; c5 borders only black's own d5.
  EXPECT_TRUE(board.IsAttacked(Square("c4"), BLACK_COLOR));
  EXPECT_FALSE(board.IsAttacked(Square("c5"), BLACK_COLOR));
}

TEST(OthelloBoardTest, SetPieceKeepsCounts) {
  OthelloBoard board;
  // SetPiece adjusts the counts by the piece it replaces: white d4 becomes black, giving 3 and 1.
  board.SetPiece(BLACK_PIECE, Square("d4"));
  EXPECT_EQ(board.GetNumberOfBlackDiscs(), 3);
  EXPECT_EQ(board.GetNumberOfWhiteDiscs(), 1);
  // Setting the same piece again changes no count.
  board.SetPiece(BLACK_PIECE, Square("d4"));
  EXPECT_EQ(board.GetNumberOfBlackDiscs(), 3);
  // Emptying an empty a1 keeps the total at 4, and emptying black's e4 brings black back to 2.
  board.SetPiece(EMPTY_PIECE, Square("a1"));
  EXPECT_EQ(board.GetNumberOfDiscs(), 4);
  board.SetPiece(EMPTY_PIECE, Square("e4"));
  EXPECT_EQ(board.GetNumberOfBlackDiscs(), 2);
  // The ring and the pass square take no disc.
  board.SetPiece(WHITE_PIECE, SquareType(0, 5));
  board.SetPiece(WHITE_PIECE, SquareType());
  EXPECT_EQ(board.GetNumberOfWhiteDiscs(), 1);
  // SquareType(0, 5) is cell 5 on the top ring, and it reads back empty.
  EXPECT_EQ(board.GetPiece(SquareType(0, 5)), EMPTY_PIECE);
}

TEST(OthelloBoardTest, EqualityComparesPlayableSquares) {
  OthelloBoard a;
  OthelloBoard b;
  EXPECT_TRUE(a == b);
  // A single disc on h8, far from the centre, is enough to break equality.
  b.SetPiece(BLACK_PIECE, Square("h8"));
  EXPECT_FALSE(a == b);
}

TEST(OthelloBoardTest, TransformsMapSquares) {
  const struct {
    const char *what;
    void (OthelloBoard::*transform)();
    const char *from;
    const char *to;
    int order;
  } cases[] = {
      {"down diagonal", &OthelloBoard::TransposeInDownDiagonal, "b1", "a2", 2},
      {"up diagonal", &OthelloBoard::TransposeInUpDiagonal, "b1", "h7", 2},
      {"quarter turn", &OthelloBoard::Rotate90Degrees, "h1", "a1", 4},
      {"quarter turn", &OthelloBoard::Rotate90Degrees, "a1", "a8", 4},
  };
  // In all, each transform is applied order times: once before the checks, then order-1 more times
  // in the loop. Each board in between must differ from the original, and after the last one the
  // diagram must match again.
  for (const auto &c : cases) {
    OthelloBoard board;
    board.SetPiece(BLACK_PIECE, Square(c.from));
    // Black's d3 flips d4 and breaks the start's symmetry; without it, the diagonal transposes
    // would leave the board unchanged, as the checks on start below show.
    board.MakeMove(Move("d3", BLACK_COLOR));
    const OthelloBoard original = board;
    (board.*c.transform)();
    EXPECT_EQ(board.GetPiece(Square(c.to)), BLACK_PIECE) << c.what;
    EXPECT_EQ(board.GetNumberOfBlackDiscs(), original.GetNumberOfBlackDiscs()) << c.what;
    EXPECT_EQ(board.GetNumberOfWhiteDiscs(), original.GetNumberOfWhiteDiscs()) << c.what;
    for (int i = 1; i < c.order; i++) {
      EXPECT_FALSE(board == original) << c.what;
      (board.*c.transform)();
    }
    EXPECT_EQ(DiagramOf(board), DiagramOf(original)) << c.what;
  }
  // The start is symmetric about both diagonals but not under a quarter turn. That turn takes d4
  // to d5 (h1 goes to a1, a1 to a8), so the two centre colours trade squares.
  OthelloBoard start;
  start.TransposeInDownDiagonal();
  EXPECT_TRUE(start.IsInitialBoard());
  start.TransposeInUpDiagonal();
  EXPECT_TRUE(start.IsInitialBoard());
  start.Rotate90Degrees();
  EXPECT_FALSE(start.IsInitialBoard());
}

TEST(OthelloBoardTest, ImageRoundTrip) {
  OthelloBoard board;
  board.MakeMove(Move("f5", BLACK_COLOR));
  board.MakeMove(Move("f6", WHITE_COLOR));
  // tmpfile gives an anonymous file that is removed on close; ftell at 400 shows that FWrite
  // writes exactly 100 four-byte cells.
  FILE *file = std::tmpfile();
  ASSERT_TRUE(board.FWrite(file));
  EXPECT_EQ(std::ftell(file), 400);
  std::rewind(file);
  OthelloBoard read;
  ASSERT_TRUE(read.FRead(file));
  std::fclose(file);
  EXPECT_TRUE(read == board);
  // f5 then f6 leaves three discs on each side, and FRead must rebuild the counts as well as the
  // cells.
  EXPECT_EQ(read.GetNumberOfBlackDiscs(), 3);
  EXPECT_EQ(read.GetNumberOfWhiteDiscs(), 3);
}

TEST(OthelloBoardTest, ImageLayout) {
  std::vector<std::int32_t> cells = StartCells();
  // Cell 11 is a1, that is row times ten plus column, the same indexing as SquareType(9, 0) giving
  // 90 below.
  cells[11] = BLACK_PIECE;
  FILE *file = FileWith(ImageOf(cells));
  OthelloBoard board;
  ASSERT_TRUE(board.FRead(file));
  std::fclose(file);
  EXPECT_EQ(board.GetPiece(Square("a1")), BLACK_PIECE);
  // The counts come from the cells read: the start's two black discs plus a1.
  EXPECT_EQ(board.GetNumberOfBlackDiscs(), 3);
}

TEST(OthelloBoardTest, DamagedImagesAreRefused) {
  // Each lambda spoils one cell of an otherwise sound start image.
  const auto disc_on = [](int cell) {
    std::vector<std::int32_t> cells = StartCells();
    cells[cell] = BLACK_PIECE;
    return ImageOf(cells);
  };
  const auto code_on = [](int cell, int code) {
    std::vector<std::int32_t> cells = StartCells();
    cells[cell] = code;
    return ImageOf(cells);
  };
  Bytes short_image = ImageOf(StartCells());
  // One byte short of the 400 an image needs.
  short_image.pop_back();
  const struct {
    const char *what;
    Bytes image;
  } cases[] = {
      {"399 bytes", short_image},
      {"disc on the top ring", disc_on(5)},
      {"disc on the right ring", disc_on(19)},
      {"disc on the left ring", disc_on(80)},
      {"disc on the bottom ring", disc_on(95)},
      {"unknown piece code", code_on(33, 3)},
      {"negative piece code", code_on(33, -1)},
  };
  for (const auto &c : cases) {
    FILE *file = FileWith(c.image);
    OthelloBoard board;
    // The board holds f5 beforehand, so a failed FRead that leaves it at four black discs shows
    // nothing was half-loaded.
    board.MakeMove(Move("f5", BLACK_COLOR));
    const OthelloBoard before = board;
    EXPECT_FALSE(board.FRead(file)) << c.what;
    std::fclose(file);
    EXPECT_TRUE(board == before) << c.what;
    EXPECT_EQ(board.GetNumberOfBlackDiscs(), 4) << c.what;
  }
}

TEST(SquareTypeTest, OutOfRangeBecomesPassWithReport) {
  const struct {
    SquareType (*make)();
    const char *report;
  } cases[] = {
      {[] { return SquareType(10, 1); }, "Illegal argument to SquareType: (10,1)\n"},
      {[] { return SquareType(1, 10); }, "Illegal argument to SquareType: (1,10)\n"},
      {[] { return SquareType(-1, 3); }, "Illegal argument to SquareType: (-1,3)\n"},
      {[] { return SquareType(100); }, "Illegal argument to SquareType: 100\n"},
      {[] { return SquareType(-1); }, "Illegal argument to SquareType: -1\n"},
  };
  for (const auto &c : cases) {
    // Stderr is captured around each construction so that the report text can be compared exactly;
    // both the (row, column) form and the single-index form fall back to a pass.
    testing::internal::CaptureStderr();
    SquareType square = c.make();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.report);
    EXPECT_TRUE(square.IsPass()) << c.report;
  }
  // The single index is row times ten plus column: 45 is (4, 5), and (9, 0) gives 90, a ring cell
  // that SquareType still accepts.
  EXPECT_EQ(SquareType(45), SquareType(4, 5));
  EXPECT_EQ(SquareType(9, 0).GetIndex(), 90);
}

}  // namespace

// The move-sequence checker and the text-game importer: the squares they find, the passes they
// insert, their refusals and their limits.
#include "model/TextGameImport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/ScratchDirectory.h"

namespace {

// A full game of 60 moves without a pass; 12 black and 52 white discs at the end.
constexpr const char *full_game =
    "e6d6c3f4d7c5g4g3c4g5b5c7f5a5a6d8a4f7f6d3h4c2e7e3g6f8b4b3e2h5b6f3h6g7c6a7d2d1c1b1c8b2h7h8"
    "h2a3h3h1f2g2f1g1e8g8a2a1b7b8a8e1";

// A game of 59 moves in which black must pass before white's last move, c1.
constexpr const char *game_with_pass =
    "f5f4c3g6f3c5d6f2b5c4g3a6f6c2e3g4b3g7d3h4b1c7e7d2b8e6a5e2f7d7b4b2f8d8e1b7h2b6h5a4h7d1a3h6"
    "e8f1a7g8h8g2g5c6a2a8h3a1c8g1c1";

// The importer's own start position, with the side to move filled in by SetupImportStartPosition.
struct Start {
  CellBoard board{};
  int side = SIDE_BLACK;
  Start() { SetupImportStartPosition(board, side); }
};

int count_cells(const CellBoard &board, int code) {
  return static_cast<int>(std::count(board.begin(), board.end(), code));
}

// The move lists are fixed arrays; only the first count entries belong to the game. A pass is
// stored as -1.
std::vector<int> moves_of(const ImportedGame &game, int side) {
  const auto &list = side == SIDE_BLACK ? game.black_moves : game.white_moves;
  const int count = side == SIDE_BLACK ? game.black_count : game.white_count;
  return {list.begin(), list.begin() + count};
}

// The four centre squares are d4 (44) and e5 (55) white, e4 (45) and d5 (54) black. The 36 outside
// cells are the border of the 100-cell board around its 64 squares.
TEST(TextGameImport, StartPosition) {
  const Start start;
  EXPECT_EQ(start.side, SIDE_BLACK);
  EXPECT_EQ(start.board[44], CELL_WHITE);
  EXPECT_EQ(start.board[45], CELL_BLACK);
  EXPECT_EQ(start.board[54], CELL_BLACK);
  EXPECT_EQ(start.board[55], CELL_WHITE);
  EXPECT_EQ(count_cells(start.board, CELL_EMPTY), 60);
  EXPECT_EQ(count_cells(start.board, CELL_OUTSIDE), 36);
}

// A square is row * 10 + column: f5 is 5 * 10 + 6 = 56 and d6 is 64. Move numbers, capitals,
// commas, brackets, line ends and a closing "*" must all be skipped alike.
TEST(TextGameImport, FindsTheSameGameWhateverSurroundsTheSquares) {
  const Start start;
  ImportedGame plain;
  ASSERT_EQ(import_text_string("f5d6c3d3c4f4f6f3", start.board, start.side, plain), IMPORT_OK);
  EXPECT_EQ(moves_of(plain, SIDE_BLACK), (std::vector<int>{56, 33, 43, 66}));
  EXPECT_EQ(moves_of(plain, SIDE_WHITE), (std::vector<int>{64, 34, 46, 36}));
  // After eight moves black is to move again.
  EXPECT_EQ(plain.side, SIDE_BLACK);
  for (const char *text : {"1. F5 d6 2. C3 d3 3. c4 f4 4. f6 f3", "f5, d6; c3-d3\nc4\tF4 (f6) f3.",
                           "1.f5 2.d6 3.c3 4.d3 5.c4 6.f4 7.f6 8.f3 *"}) {
    SCOPED_TRACE(text);
    ImportedGame other;
    ASSERT_EQ(import_text_string(text, start.board, start.side, other), IMPORT_OK);
    EXPECT_EQ(other.board, plain.board);
    EXPECT_EQ(moves_of(other, SIDE_BLACK), moves_of(plain, SIDE_BLACK));
    EXPECT_EQ(moves_of(other, SIDE_WHITE), moves_of(plain, SIDE_WHITE));
  }
}

// Sixty moves split 30 and 30; the 12 black and 52 white discs fill all 64 squares.
TEST(TextGameImport, PlaysAWholeGameAndInsertsPasses) {
  const Start start;
  ImportedGame full;
  ASSERT_EQ(import_text_string(full_game, start.board, start.side, full), IMPORT_OK);
  EXPECT_EQ(full.black_count, 30);
  EXPECT_EQ(full.white_count, 30);
  EXPECT_EQ(count_cells(full.board, CELL_BLACK), 12);
  EXPECT_EQ(count_cells(full.board, CELL_WHITE), 52);

  // Black's pass comes as a thirtieth entry, -1, so 59 moves plus the pass give 30 moves to each
  // side; white's last move c1 is 1 * 10 + 3 = 13.
  ImportedGame passed;
  ASSERT_EQ(import_text_string(game_with_pass, start.board, start.side, passed), IMPORT_OK);
  ASSERT_EQ(passed.black_count, 30);
  EXPECT_EQ(passed.black_moves[29], -1);
  EXPECT_EQ(passed.white_count, 30);
  EXPECT_EQ(passed.white_moves[29], 13);
  EXPECT_EQ(passed.side, SIDE_BLACK);
}

TEST(TextGameImport, PassAtTheStartAndSquaresAfterTheEnd) {
  // White to start cannot move; black's c1 then takes both white discs and ends the game.
  CellBoard board{};
  int side;
  SetupImportStartPosition(board, side);
  // With the centre cleared, row 1 (cells 11 to 18) holds black, white, empty, white and four
  // blacks. White has no move, and black's c1 flanks b1 and d1.
  board[44] = board[45] = board[54] = board[55] = CELL_EMPTY;
  const int row1[8] = {CELL_BLACK, CELL_WHITE, CELL_EMPTY, CELL_WHITE, CELL_BLACK, CELL_BLACK, CELL_BLACK, CELL_BLACK};
  std::copy(row1, row1 + 8, board.begin() + 11);
  ImportedGame game;
  // sequence_corrupt returns 0 when the sequence plays through and nonzero when it does not.
  ASSERT_EQ(sequence_corrupt("c1", board, SIDE_WHITE, game), 0);
  EXPECT_EQ(moves_of(game, SIDE_WHITE), std::vector<int>{-1});
  EXPECT_EQ(moves_of(game, SIDE_BLACK), std::vector<int>{13});
  EXPECT_EQ(game.side, SIDE_WHITE);
  EXPECT_EQ(count_cells(game.board, CELL_WHITE), 0);
  // After c1 no disc is white and the game is over, so any further square, here d2, is refused.
  EXPECT_NE(sequence_corrupt("c1d2", board, SIDE_WHITE, game), 0);
}

TEST(TextGameImport, RefusalsAndLimits) {
  const Start start;
  std::string squares61;
  for (int i = 0; i < 61; ++i)
    squares61 += "a1 ";
  // Sixty-one a1 squares give too many moves rather than illegal, so the count is judged before
  // the first square is played. In "Game1" the letters e and 1 form e1, which is illegal at the
  // start.
  struct Case {
    const char *name;
    std::string text;
    int code;
  } cases[] = {
      {"illegal square", "f5f5", IMPORT_ILLEGAL},
      {"a word with a square in it", "Game1 f5 d6", IMPORT_ILLEGAL},
      {"61 squares, the first already illegal", squares61, IMPORT_TOO_MANY_MOVES},
      {"61 squares of a legal game", std::string(full_game) + " a1", IMPORT_TOO_MANY_MOVES},
      {"square after the end of the game", std::string(game_with_pass) + "a1", IMPORT_ILLEGAL},
      {"letters without digits", std::string(200, 'a'), IMPORT_NO_MOVES},
      {"empty text", "", IMPORT_NO_MOVES},
      {"digits and letters outside the board", "i9 z1 a0 a9 @1", IMPORT_NO_MOVES},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ImportedGame game;
    // A marker: a refusal for no moves resets the result to the start board with no moves, and
    // every other refusal leaves 77 in place.
    game.black_count = 77;
    EXPECT_EQ(import_text_string(c.text, start.board, start.side, game), c.code);
    if (c.code == IMPORT_NO_MOVES) {
      EXPECT_EQ(game.board, start.board);
      EXPECT_EQ(game.black_count, 0);
    } else {
      EXPECT_EQ(game.black_count, 77) << "a refused import leaves the result alone";
    }
  }
}

// The compact form takes letter-digit pairs only: capitals pass, a trailing lone letter is
// ignored, and a blank or a letter outside a to h makes the sequence corrupt.
TEST(TextGameImport, CompactSequences) {
  const Start start;
  ImportedGame game;
  EXPECT_EQ(sequence_corrupt("", start.board, start.side, game), 0);
  EXPECT_EQ(game.board, start.board);
  EXPECT_EQ(sequence_corrupt("f5d6c", start.board, start.side, game), 0);
  EXPECT_EQ(game.black_count + game.white_count, 2);
  EXPECT_EQ(sequence_corrupt("F5D6", start.board, start.side, game), 0);
  EXPECT_NE(sequence_corrupt("f5x6", start.board, start.side, game), 0);
  EXPECT_NE(sequence_corrupt("f5 d6", start.board, start.side, game), 0);
  // The full game plays through, but one square after it is refused.
  EXPECT_EQ(sequence_corrupt(full_game, start.board, start.side, game), 0);
  EXPECT_NE(sequence_corrupt(std::string(full_game) + "a1", start.board, start.side, game), 0);
}

TEST(TextGameImport, Files) {
  const Start start;
  ImportedGame game;
  EXPECT_EQ(import_text_file("/nonexistent/game.txt", start.board, start.side, game), IMPORT_CANNOT_OPEN);

  const ScratchDirectory files;
  // A heading line and both kinds of line end; the move numbers are skipped and eight moves are
  // found.
  const std::string lines = files.write("lines.txt", "Game of the year\n1. f5 d6\n2. c3 d3\r\n3. c4 f4 4. f6 f3");
  ASSERT_EQ(import_text_file(lines.c_str(), start.board, start.side, game), IMPORT_OK);
  EXPECT_EQ(game.black_count + game.white_count, 8);

  // Unlike import_text_string, whose no-moves result sets black_count to 0, the file import writes
  // nothing into the result in that case.
  game.black_count = 77;
  const std::string nothing = files.write("nothing.txt", "no squares here\n");
  EXPECT_EQ(import_text_file(nothing.c_str(), start.board, start.side, game), IMPORT_NO_MOVES);
  EXPECT_EQ(game.black_count, 77) << "a file without squares writes nothing";

  // Squares anywhere on very long lines are found, also across the old 9999-character pieces.
  const std::string long_line =
      files.write("long.txt", std::string(9998, ' ') + "f5" + std::string(30000, '-') + "d6\n");
  ASSERT_EQ(import_text_file(long_line.c_str(), start.board, start.side, game), IMPORT_OK);
  EXPECT_EQ(moves_of(game, SIDE_BLACK), std::vector<int>{56});
  EXPECT_EQ(moves_of(game, SIDE_WHITE), std::vector<int>{64});

  // The extra a1 stands on a line of its own, so squares count across lines toward the limit of
  // sixty.
  const std::string too_many = files.write("too-many.txt", std::string(full_game) + "\na1\n");
  EXPECT_EQ(import_text_file(too_many.c_str(), start.board, start.side, game), IMPORT_TOO_MANY_MOVES);
}

}  // namespace

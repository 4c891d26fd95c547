// Board cell codes, square numbering and score units shared by every part of the engine.
#pragma once

#include <array>
#include <string>

// Contents of a board cell. BLACK_SQUARE and WHITE_SQUARE also name the side to move.
enum SquareCode : int { BLACK_SQUARE = 0, EMPTY_SQUARE = 1, WHITE_SQUARE = 2, OUTSIDE_SQUARE = 3 };

// The other side: black 0 and white 2 lie symmetrically around 1.
constexpr int opponent_of(int side) {
  return 2 - side;
}

// A move is the square 10 * row + column (a1 = 11, h1 = 18, a8 = 81, h8 = 88); a pass is PASS_MOVE.
constexpr int PASS_MOVE = -1;

constexpr int square_of(int row, int column) {
  return 10 * row + column;
}

// The text of a square: its column letter 'a' to 'h' and its row digit '1' to '8' ("f5" for 56).
constexpr char column_letter(int square) {
  return static_cast<char>('a' + square % 10 - 1);
}
constexpr char row_digit(int square) {
  return static_cast<char>('0' + square / 10);
}
inline std::string square_text(int square) {
  return {column_letter(square), row_digit(square)};
}

// True for the 64 cells of the 10 x 10 grid that are squares of the 8 x 8 board.
constexpr bool is_playable_square(int cell) {
  return cell >= 11 && cell <= 88 && cell % 10 >= 1 && cell % 10 <= 8;
}

// The start position inside its border of outside cells: d4 and e5 white, d5 and e4 black.
constexpr std::array<int, 100> start_position_cells() {
  std::array<int, 100> cells{};
  for (int cell = 0; cell < 100; cell++)
    cells[cell] = is_playable_square(cell) ? EMPTY_SQUARE : OUTSIDE_SQUARE;
  cells[44] = cells[55] = WHITE_SQUARE;
  cells[45] = cells[54] = BLACK_SQUARE;
  return cells;
}

// Score units: 1/128 of a disc from the side to move's view.
constexpr int INFINITE_EVAL = 12345678;      // beyond every score, the open window edge
constexpr int MIDGAME_WIN = 29000;           // a finished game scores this plus the disc difference
constexpr int SEARCH_ABORTED = -27000;       // unwinding value of a search stopped by clock or call-back
constexpr int WHOLE_BOARD_SCORE = 64 * 128;  // every disc of the board: the most any result can be
// Score of a position in which one side has no discs left, from the side to move's view: a win
// with every square counted, the largest finished-game score.
constexpr int WIPEOUT_EVAL = MIDGAME_WIN + 64;

// The score as it may be reported, stored or shown: the search may go beyond the board internally
// (estimates, finished-game and abort values), what leaves it never does.
constexpr int bounded_score(int score) {
  return score > WHOLE_BOARD_SCORE ? WHOLE_BOARD_SCORE : (score < -WHOLE_BOARD_SCORE ? -WHOLE_BOARD_SCORE : score);
}

// A midgame score of a finished game (MIDGAME_WIN plus the disc difference) is a result, a win or
// a loss, and no estimate.
constexpr bool is_finished_game_score(int score) {
  return score > MIDGAME_WIN || score <= -MIDGAME_WIN;
}

// The opening book's value of a solved result: this plus the disc difference either way. A book
// move to a solved position, listed where the book has not solved the position, keeps that value
// in its midgame record, which reads as a win or a loss and sorts by it.
constexpr int BOOK_SOLVED_WIN = 30000;

// A book value of a solved result within the board (BOOK_SOLVED_WIN plus 1 to 64 discs).
constexpr bool is_book_result_score(long long score) {
  return (score > BOOK_SOLVED_WIN && score <= BOOK_SOLVED_WIN + 64) ||
         (score < -BOOK_SOLVED_WIN && score >= -BOOK_SOLVED_WIN - 64);
}

// A midgame score as it may be reported, stored or shown: a finished game's and a book's solved
// result as they are, since they read as a win or a loss; an estimate, and anything beyond a
// wipeout, within the board.
constexpr int bounded_midgame_score(int score) {
  const bool finished = is_finished_game_score(score) && score <= WIPEOUT_EVAL && score >= -WIPEOUT_EVAL;
  return finished || is_book_result_score(score) ? score : bounded_score(score);
}

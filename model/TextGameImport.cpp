// The move-sequence checker and the text-game importer. They keep no state and never call the
// engine: a small replayer of their own checks every move.
#include "TextGameImport.h"

#include <cstdio>

#include "book/book_io.h"
#include "storage/RegularFile.h"

namespace {

constexpr int directions[8] = {-10, -9, 1, 11, 10, 9, -1, -11};

// The scans stop at the edge by themselves, whatever the caller's board holds on its ring.
bool is_square(int cell) { return cell >= 11 && cell <= 88 && cell % 10 >= 1 && cell % 10 <= 8; }

// Discs the side would flip by playing on the cell; 0 when the move is not legal.
int flip_count(const CellBoard &board, int cell, int side) {
  if (!is_square(cell) || board[cell] != CELL_EMPTY)
    return 0;
  const int opponent = 2 - side;
  int total = 0;
  for (const int step : directions) {
    int run = 0;
    int at = cell + step;
    while (is_square(at) && board[at] == opponent) {
      ++run;
      at += step;
    }
    if (is_square(at) && board[at] == side)
      total += run;
  }
  return total;
}

bool has_legal_move(const CellBoard &board, int side) {
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column) {
      if (flip_count(board, 10 * row + column, side) > 0)
        return true;
    }
  }
  return false;
}

void play(CellBoard &board, int cell, int side) {
  const int opponent = 2 - side;
  for (const int step : directions) {
    int at = cell + step;
    while (is_square(at) && board[at] == opponent)
      at += step;
    if (is_square(at) && board[at] == side) {
      for (int back = at - step; back != cell; back -= step)
        board[back] = side;
    }
  }
  board[cell] = side;
}

void append(ImportedGame &game, int side, int square) {
  if (side == SIDE_BLACK)
    game.black_moves[game.black_count++] = square;
  else
    game.white_moves[game.white_count++] = square;
}

// Collects the squares of a text: a letter a to h directly followed by a digit 1 to 8.
class SquareScanner {
 public:
  void Feed(char c) {
    const int cell = cell_of_square_text(previous, c);
    previous = c;
    if (cell < 0)
      return;
    if (count == IMPORT_MAX_SQUARES)
      overflowed = true;
    else
      squares[count++] = cell;
  }

  const int *Squares() const { return squares; }
  int Count() const { return count; }
  // More than IMPORT_MAX_SQUARES squares were found.
  bool Overflowed() const { return overflowed; }

 private:
  char previous = '\0';
  int squares[IMPORT_MAX_SQUARES] = {};
  int count = 0;
  bool overflowed = false;
};

// The ImportCode of the squares scanned, with the result written for IMPORT_OK and, holding the
// start position, for IMPORT_NO_MOVES.
int replay_scanned(const SquareScanner &squares, const CellBoard &start, int start_side,
                   ImportedGame &result) {
  if (squares.Overflowed())
    return IMPORT_TOO_MANY_MOVES;
  ImportedGame replayed;
  if (replay_move_sequence(squares.Squares(), squares.Count(), start, start_side, replayed) != 0)
    return IMPORT_ILLEGAL;
  result = replayed;
  return squares.Count() == 0 ? IMPORT_NO_MOVES : IMPORT_OK;
}

}  // namespace

void SetupImportStartPosition(CellBoard &board, int &side) {
  board = EmptyCellBoard();
  board[45] = board[54] = CELL_BLACK;
  board[44] = board[55] = CELL_WHITE;
  side = SIDE_BLACK;
}

int replay_move_sequence(const int *squares, int count, const CellBoard &start, int start_side,
                         ImportedGame &result) {
  ImportedGame game;
  game.start = start;
  game.start_side = start_side;
  game.board = start;
  game.side = start_side;
  bool other_side_passed = false;
  for (int next = 0; next < count;) {
    if (has_legal_move(game.board, game.side)) {
      other_side_passed = false;
      const int cell = squares[next];
      if (flip_count(game.board, cell, game.side) == 0)
        return 1;
      append(game, game.side, cell);
      play(game.board, cell, game.side);
      ++next;
    } else {
      // Neither side can move, yet squares remain.
      if (other_side_passed)
        return 1;
      append(game, game.side, -1);
      other_side_passed = true;
    }
    game.side = 2 - game.side;
  }
  result = game;
  return 0;
}

int sequence_corrupt(std::string_view moves, const CellBoard &start, int start_side,
                     ImportedGame &result) {
  const std::size_t pairs = moves.size() / 2;
  if (pairs > IMPORT_MAX_SQUARES)
    return 1;
  int squares[IMPORT_MAX_SQUARES];
  for (std::size_t i = 0; i < pairs; ++i) {
    squares[i] = cell_of_square_text(moves[2 * i], moves[2 * i + 1]);
    if (squares[i] < 0)
      return 1;
  }
  return replay_move_sequence(squares, static_cast<int>(pairs), start, start_side, result);
}

int import_text_string(std::string_view text, const CellBoard &start, int start_side,
                       ImportedGame &result) {
  SquareScanner squares;
  for (std::size_t at = 0; at < text.size() && !squares.Overflowed(); ++at)
    squares.Feed(text[at]);
  return replay_scanned(squares, start, start_side, result);
}

int import_text_file(const char *path, const CellBoard &start, int start_side,
                     ImportedGame &result) {
  const OwnedFile file(OpenRegularFile(path, "r"));
  if (!file)
    return IMPORT_CANNOT_OPEN;
  // Read as one stream, so a square is found wherever it stands on a line of any length.
  SquareScanner squares;
  for (int c = std::fgetc(file.get()); c != EOF && !squares.Overflowed();
       c = std::fgetc(file.get()))
    squares.Feed(static_cast<char>(c));
  // A file without a square leaves the result alone.
  ImportedGame read;
  const int code = replay_scanned(squares, start, start_side, read);
  if (code == IMPORT_OK)
    result = read;
  return code;
}

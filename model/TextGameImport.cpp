// The move-sequence checker and the text-game importer. They keep no state and never call the
// engine: a small replayer of their own checks every move.
#include "TextGameImport.h"

#include <cstdio>
#include <memory>

namespace {

constexpr int directions[8] = {-10, -9, 1, 11, 10, 9, -1, -11};

// The scans stop at the edge by themselves, whatever the caller's board holds on its ring.
bool is_square(int cell) {
  return cell >= 11 && cell <= 88 && cell % 10 >= 1 && cell % 10 <= 8;
}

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
  // Takes the next character; false once more than IMPORT_MAX_SQUARES squares were found.
  bool Feed(char c) {
    const int cell = cell_of_square_text(previous, c);
    previous = c;
    if (cell < 0)
      return true;
    if (count == IMPORT_MAX_SQUARES)
      return false;
    squares[count++] = cell;
    return true;
  }

  const int *Squares() const { return squares; }
  int Count() const { return count; }

 private:
  char previous = '\0';
  int squares[IMPORT_MAX_SQUARES] = {};
  int count = 0;
};

// Replays the scanned squares and writes the result as import_text_string does.
int finish_import(const SquareScanner &scanner, const CellBoard &start, int start_side,
                  ImportedGame &result) {
  ImportedGame replayed;
  if (replay_move_sequence(scanner.Squares(), scanner.Count(), start, start_side, replayed) != 0)
    return IMPORT_ILLEGAL;
  result = replayed;
  return scanner.Count() == 0 ? IMPORT_NO_MOVES : IMPORT_OK;
}

}  // namespace

void SetupImportStartPosition(CellBoard &board, int &side) {
  for (int cell = 0; cell < 100; ++cell) {
    const int row = cell / 10;
    const int column = cell % 10;
    const bool inside = row >= 1 && row <= 8 && column >= 1 && column <= 8;
    board[cell] = inside ? CELL_EMPTY : CELL_OUTSIDE;
  }
  board[45] = board[54] = CELL_BLACK;
  board[44] = board[55] = CELL_WHITE;
  side = SIDE_BLACK;
}

int replay_move_sequence(const int *squares, int count, const CellBoard &start, int start_side,
                         ImportedGame &result) {
  ImportedGame game;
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
  SquareScanner scanner;
  for (const char c : text) {
    if (!scanner.Feed(c))
      return IMPORT_TOO_MANY_MOVES;
  }
  return finish_import(scanner, start, start_side, result);
}

int import_text_file(const char *path, const CellBoard &start, int start_side,
                     ImportedGame &result) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path, "r"), std::fclose);
  if (!file)
    return IMPORT_CANNOT_OPEN;
  // Read as one stream, so a square is found wherever it stands on a line of any length.
  SquareScanner scanner;
  for (int c = std::fgetc(file.get()); c != EOF; c = std::fgetc(file.get())) {
    if (!scanner.Feed(static_cast<char>(c)))
      return IMPORT_TOO_MANY_MOVES;
  }
  if (scanner.Count() == 0)
    return IMPORT_NO_MOVES;
  return finish_import(scanner, start, start_side, result);
}

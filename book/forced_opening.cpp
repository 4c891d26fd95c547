// The forced opening: the next move of a fixed move sequence, found under whichever symmetry of
// the board turns the sequence's position into the current one.
#include "book.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "book_keys.h"
#include "engine/constants.h"
#include "engine/doflip.h"
#include "engine/globals.h"
#include "engine/myrandom.h"

namespace {

// The squares of a move text's whole moves (a last lone character is no move), or an empty list
// when a character is not part of a move.
std::vector<int> opening_squares(const char *opening) {
  const std::size_t length = std::strlen(opening);
  std::vector<int> squares;
  for (std::size_t i = 0; i + 1 < length; i += 2) {
    const int column = std::tolower(static_cast<unsigned char>(opening[i])) - 'a' + 1;
    const int row = opening[i + 1] - '0';
    if (column < 1 || column > 8 || row < 1 || row > 8)
      return {};
    squares.push_back(square_of(row, column));
  }
  return squares;
}

// Plays a move on a board of its own without a legality check: every line of opponent discs
// closed by a disc of the mover is turned, then the disc is placed.
void play_unchecked(int *position, int square, int mover) {
  for (int offset : move_offset) {
    int cell = square + offset;
    while (position[cell] == opponent_of(mover))
      cell += offset;
    if (position[cell] == mover && cell != square + offset)
      for (int between = square + offset; between != cell; between += offset)
        position[between] = mover;
  }
  position[square] = mover;
}

// The engine board shows the position under symmetry k: board[q] = position[map k of q].
bool matches_under(const int *position, int k) {
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++) {
      const int square = square_of(row, column);
      if (board[square] != position[book_symmetry[k][square]])
        return false;
    }
  return true;
}

}  // namespace

int check_forced_opening(int side, const char *opening) {
  const std::vector<int> squares = opening_squares(opening);
  const int moves = static_cast<int>(squares.size());
  if (disks_played >= moves)
    return -1;
  std::array<int, 100> start = start_position_cells();
  int *position = start.data();
  for (int i = 0; i < disks_played; i++)
    play_unchecked(position, squares[i], i % 2 == 0 ? BLACK_SQUARE : WHITE_SQUARE);
  const int next_side = disks_played % 2 == 0 ? BLACK_SQUARE : WHITE_SQUARE;
  if (next_side != side)
    return -1;
  const int first = static_cast<int>(std::labs(my_random()) % 8);
  for (int i = 0; i < 8; i++) {
    const int k = (first + i) % 8;
    if (matches_under(position, k))
      return book_symmetry_inverse[k][squares[disks_played]];
  }
  return -1;
}

// The Thor replay board, the flip rule on it and the corner descriptor.
#include "thor_board.h"

#include <algorithm>
#include <cstdlib>

#include "engine/doflip.h"
#include "thor_database.h"

std::array<int, 100> thor_board = start_position_cells();
int thor_side_to_move = 0;

namespace {

// Discs a disc of mover at square would flip on thor_board, counted without changing the board.
// Only the directions with room for a flip are walked; the border stops every walk.
int count_flips(int square, int mover) {
  const int opponent = opponent_of(mover);
  int flipped = 0;
  for (int k = 0; k < 8; k++) {
    if ((dir_mask[square] & (1 << k)) == 0)
      continue;
    const int offset = move_offset[k];
    int cell = square + offset;
    int run = 0;
    while (thor_board[cell] == opponent) {
      cell += offset;
      run++;
    }
    if (run > 0 && thor_board[cell] == mover)
      flipped += run;
  }
  return flipped;
}

void flip_discs(int square, int mover) {
  const int opponent = opponent_of(mover);
  for (int k = 0; k < 8; k++) {
    if ((dir_mask[square] & (1 << k)) == 0)
      continue;
    const int offset = move_offset[k];
    int cell = square + offset;
    while (thor_board[cell] == opponent)
      cell += offset;
    if (thor_board[cell] == mover)
      for (cell -= offset; cell != square; cell -= offset)
        thor_board[cell] = mover;
  }
}

bool has_legal_move(int mover) {
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++) {
      const int square = square_of(row, column);
      if (thor_board[square] == EMPTY_SQUARE && count_flips(square, mover) > 0)
        return true;
    }
  return false;
}

// Corner codes 0 empty, 1 black, 2 white from the engine's cell codes.
constexpr int corner_code(int cell) { return cell == BLACK_SQUARE ? 1 : cell == WHITE_SQUARE ? 2 : 0; }

}  // namespace

void reset_thor_board() {
  thor_board = start_position_cells();
  thor_side_to_move = BLACK_SQUARE;
}

void init_thor_board_border() {
  for (int i = 0; i < 10; i++) {
    thor_board[i] = thor_board[90 + i] = OUTSIDE_SQUARE;
    thor_board[10 * i] = thor_board[10 * i + 9] = OUTSIDE_SQUARE;
  }
}

int play_thor_move(int square) {
  if (!is_playable_square(square) || thor_board[square] != EMPTY_SQUARE)
    return 0;
  int mover = thor_side_to_move;
  int flipped = count_flips(square, mover);
  if (flipped == 0) {
    mover = opponent_of(mover);
    flipped = count_flips(square, mover);
    if (flipped == 0)
      return 0;
  }
  flip_discs(square, mover);
  thor_board[square] = mover;
  thor_side_to_move = opponent_of(mover);
  return flipped;
}

int take_thor_implicit_pass() {
  if (!has_legal_move(thor_side_to_move) && has_legal_move(opponent_of(thor_side_to_move)))
    thor_side_to_move = opponent_of(thor_side_to_move);
  return thor_side_to_move;
}

int replay_thor_game_moves(const ThorGame &game, int n) {
  reset_thor_board();
  for (int i = 0; i < n; i++)
    if (play_thor_move(std::abs(game.moves[i])) == 0)
      return 0;
  return 1;
}

std::uint32_t thor_corner_descriptor(int a1, int a8, int h1, int h8) {
  const int c[4] = {corner_code(a1), corner_code(a8), corner_code(h1), corner_code(h8)};
  // The corners in the order each symmetry of the board brings them to (a1, a8, h1, h8).
  constexpr int orders[8][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {1, 0, 3, 2}, {1, 3, 0, 2},
                                {2, 3, 0, 1}, {2, 0, 3, 1}, {3, 1, 2, 0}, {3, 2, 1, 0}};
  std::uint32_t smallest = ~0u;
  for (const auto &order : orders)
    smallest = std::min<std::uint32_t>(smallest, c[order[0]] + 4 * c[order[1]] + 16 * c[order[2]] + 64 * c[order[3]]);
  const int occupied = (c[0] != 0) + (c[1] != 0) + (c[2] != 0) + (c[3] != 0);
  return occupied == 0 ? 0 : smallest << (8 * (occupied - 1));
}

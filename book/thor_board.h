// The Thor module's own replay board, on which loading, the position search and the opening tree
// replay database games, with the pass rule of the database format; the per-square occupancy bits
// of the two half-board masks; and the corner descriptor.
#pragma once

#include <array>
#include <cstdint>

#include "engine/constants.h"

struct ThorGame;

// 100 cells indexed 10 * row + column in the engine's cell codes (0 black, 1 empty, 2 white,
// 3 outside); the border ring is set by init_thor_board_border (and before it, from the start), the
// interior by reset_thor_board.
extern std::array<int, 100> thor_board;

// The side to move on thor_board: 0 black, 2 white.
extern int thor_side_to_move;

// Empties the 64 squares and places the four start discs; black to move.
void reset_thor_board();

// Makes every cell of rows 0 and 9 and columns 0 and 9 an outside cell.
void init_thor_board_border();

// Plays square on thor_board for the side to move, or, when that side cannot play it, for the
// other side (the database format leaves passes implicit). Returns the number of discs flipped;
// 0 when the byte is no empty square or neither side can play it, the board then unchanged. After
// a move thor_side_to_move is the mover's opponent.
int play_thor_move(int square);

// The side to move on thor_board once an implicit pass is taken: when the side to move has no
// legal move and the other side has one, thor_side_to_move becomes the other side. Returns it.
// The position search is asked with the side that moves next, as a game with its passes has it.
int take_thor_implicit_pass();

// Replays the first n moves of the game on a reset board; 1 when all could be played, else 0.
int replay_thor_game_moves(const ThorGame &game, int n);

namespace thor_detail {

constexpr std::array<std::uint32_t, 100> half_board_bits(bool upper_half) {
  std::array<std::uint32_t, 100> bits{};
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++)
      if ((row >= 5) == upper_half)
        bits[10 * row + column] = std::uint32_t{1} << (8 * ((row - 1) % 4) + column - 1);
  return bits;
}

}  // namespace thor_detail

// Each square's bit in the mask of rows 1-4 (bit 8 * (row - 1) + column - 1), 0 for other cells.
inline constexpr std::array<std::uint32_t, 100> thor_rows_1_4_bit = thor_detail::half_board_bits(false);

// Each square's bit in the mask of rows 5-8 (bit 8 * (row - 5) + column - 1), 0 for other cells.
inline constexpr std::array<std::uint32_t, 100> thor_rows_5_8_bit = thor_detail::half_board_bits(true);

// The occupancy masks of the start position.
inline constexpr std::uint32_t thor_start_rows_1_4 = thor_rows_1_4_bit[44] | thor_rows_1_4_bit[45];
inline constexpr std::uint32_t thor_start_rows_5_8 = thor_rows_5_8_bit[54] | thor_rows_5_8_bit[55];
static_assert(thor_start_rows_1_4 == ((1u << 27) | (1u << 28)) && thor_start_rows_5_8 == ((1u << 3) | (1u << 4)));

// The corner configuration of a board, the same for all eight symmetric images: from the cells of
// a1, a8, h1 and h8, the smallest base-4 reading of the corners over the eight symmetries, placed
// in byte (occupied corners - 1) of the word; 0 with no occupied corner.
std::uint32_t thor_corner_descriptor(int a1, int a8, int h1, int h8);

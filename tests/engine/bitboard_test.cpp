// The per-square bitboard routines must flip exactly what the engine board's routines flip.
#include "engine/bitboard.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/bitboard_flips.h"
#include "engine/bitboard_lines.h"
#include "engine/doflip.h"
#include "engine/globals.h"
#include "engine/moves.h"
#include "support/reference_othello.h"

namespace {

using reference::Board;

// ORs the mask of each square into one 64-bit word through join_bits; an empty list gives 0 and a
// repeated square changes nothing.
std::uint64_t bits_of_squares(const std::vector<int> &squares) {
  std::uint64_t bits = 0;
  for (int square : squares)
    bits |= join_bits(square_mask[square].high, square_mask[square].low);
  return bits;
}

// The discs the engine board's own flip routine flips for a move of colour at square of the
// position, taken back afterwards.
std::uint64_t engine_board_flips(const Board &position, int square, int colour) {
  // The engine's flip routines work on the global board, so the position is copied in, and the
  // flip stack is reset so that only this move's flips are read back.
  std::copy(position.begin(), position.end(), board);
  init_flip_stack();
  // 2 - colour is the opponent, the same pairing the tests use with reference::bits_of.
  const int any = AnyFlips_compact(board, square, colour, 2 - colour);
  const int count = DoFlips_no_hash(square, colour);
  std::vector<int> flipped;
  // Each stack entry points into the global board, so its distance from board is the flipped
  // square's number.
  for (int **entry = global_flip_stack; entry != flip_stack; entry++)
    flipped.push_back(static_cast<int>(*entry - board));
  EXPECT_EQ(count, static_cast<int>(flipped.size()));
  // AnyFlips_compact must report 1 exactly when the real flip flipped something.
  EXPECT_EQ(any, count > 0 ? 1 : 0);
  // Takes the flips back with the opponent's colour, so the global board again holds the copied
  // position.
  UndoFlips(count, 2 - colour);
  return bits_of_squares(flipped);
}

class Bitboards : public ::testing::Test {
 protected:
  // Both initialisers run before each test, as every test reads the dispatch tables and square
  // masks.
  void SetUp() override {
    init_bitboard();
    init_moves();
  }
};

TEST_F(Bitboards, DispatchTablesHoldExactlyThePlayableSquares) {
  // Squares run over the whole padded 0 to 88 range: each routine table has an entry for a
  // playable square and null for every other.
  for (int square = 0; square < 89; square++) {
    const bool playable = reference::playable(square);
    EXPECT_EQ(TestFlips_bitboard[square] != nullptr, playable) << square;
    EXPECT_EQ(square_flips[square] != nullptr, playable) << square;
    EXPECT_EQ(CountFlips_bitboard[square] != nullptr, playable) << square;
    EXPECT_EQ(ValidOneEmpty_bitboard[square] != nullptr, playable) << square;
  }
}

TEST_F(Bitboards, LayoutAndSplitting) {
  // Squares are row times ten plus column: rows 1 to 4 fill the low word and rows 5 to 8 the high
  // word, eight bits a row, so 11 is bit 0, 48 bit 31 and 51 the high word's bit 0.
  EXPECT_EQ(square_mask[11].low, 1u);
  EXPECT_EQ(square_mask[18].low, 0x80u);
  EXPECT_EQ(square_mask[48].low, 0x80000000u);
  EXPECT_EQ(square_mask[51].high, 1u);
  EXPECT_EQ(square_mask[88].high, 0x80000000u);
  // Column 9 lies off the board and has no bit in either word.
  EXPECT_EQ(square_mask[19].high | square_mask[19].low, 0u);

  std::mt19937 random(7);
  const Board board = reference::random_board(random, 0.3);
  BoardBits own;
  BoardBits other;
  set_bitboards(board.data(), reference::white, &own, &other);
  EXPECT_EQ(join_bits(own.high, own.low), reference::bits_of(board, reference::white));
  EXPECT_EQ(join_bits(other.high, other.low), reference::bits_of(board, reference::black));
}

TEST_F(Bitboards, BitReversalAndPopcounts) {
  // Bit 0 goes to bit 31, and 4, bit 2, goes to bit 29.
  EXPECT_EQ(bit_reverse_32(1), 2147483648u);
  EXPECT_EQ(bit_reverse_32(4), 536870912u);
  std::mt19937 random(11);
  for (int trial = 0; trial < 10000; trial++) {
    const unsigned int first = random();
    // Every seventh trial makes the second word all ones, so the popcounts are checked with 32 set
    // bits in it.
    const unsigned int second = trial % 7 == 0 ? 0xFFFFFFFFu : static_cast<unsigned int>(random());
    EXPECT_EQ(bit_reverse_32(bit_reverse_32(first)), first);
    const int expected = std::popcount(first) + std::popcount(second);
    ASSERT_EQ(iterative_popcount(first, second), expected);
    ASSERT_EQ(non_iterative_popcount(first, second), expected);
  }
}

// Every empty square of many random boards of every density, for both colours; the 64-bit form
// the searches use flips the same discs.
TEST_F(Bitboards, TestFlipsMatchesTheFlipRuleOnEverySquare) {
  std::mt19937 random(2024);
  for (int trial = 0; trial < 3000; trial++) {
    // Densities step through tenths, from 0.05 at trial % 10 == 0 to 0.86 at 9.
    const Board board = reference::random_board(random, 0.05 + 0.9 * (trial % 10) / 10);
    for (int colour : {reference::black, reference::white}) {
      const std::uint64_t mover = reference::bits_of(board, colour);
      const std::uint64_t opponent = reference::bits_of(board, 2 - colour);
      const BoardBits my = split_bits(mover);
      const BoardBits opp = split_bits(opponent);
      for (int square : reference::squares()) {
        if (board[square] != reference::empty)
          continue;
        const std::uint64_t expected = engine_board_flips(board, square, colour);
        ASSERT_EQ(TestFlips_bitboard[square](my.high, my.low, opp.high, opp.low), std::popcount(expected)) << square;
        const std::uint64_t square_bit = bits_of_squares({square});
        // Besides returning the count, TestFlips_bitboard leaves in bb_flips the mover's discs
        // after the move: old discs, the new one and the flipped ones.
        ASSERT_EQ(join_bits(bb_flips.high, bb_flips.low), mover | square_bit | expected) << square;
        ASSERT_EQ(square_flips[square](mover, opponent), expected) << square;
        // flips_at takes the square's bit index, not its padded square number.
        const bitboard_lines::Flips lines = bitboard_lines::flips_at(square_bit_index[square], mover, opponent);
        ASSERT_EQ(lines.discs, expected) << square;
        ASSERT_EQ(lines.count, std::popcount(expected)) << square;
      }
    }
  }
}

// Long runs in every direction, ending at a mover's disc, an empty square or the edge.
TEST_F(Bitboards, TestFlipsHandlesRunsUpToSixDiscsAcrossTheHalves) {
  struct Case {
    int square;
    int offset;
  };
  // Each case starts at an edge or corner and runs in one direction: 11 diagonal, 10 down a
  // column, 1 along a row, 9 along the anti-diagonal, so long runs cross from the low word to the
  // high one.
  for (const Case c : {Case{11, 11}, Case{88, -11}, Case{14, 10}, Case{84, -10}, Case{41, 1}, Case{48, -1}, Case{18, 9},
                       Case{81, -9}}) {
    for (int run = 1; run <= 6; run++) {
      for (int ending : {reference::black, reference::empty, reference::outside}) {
        Board board = reference::empty_board();
        int cell = c.square + c.offset;
        for (int k = 0; k < run; k++, cell += c.offset)
          board[cell] = reference::white;
        // The square after the run is set only when it is on the board; with the outside ending it
        // keeps what the empty board has there.
        if (board[cell] != reference::outside && ending != reference::outside)
          board[cell] = ending;
        const BoardBits my = split_bits(reference::bits_of(board, reference::black));
        const BoardBits opp = split_bits(reference::bits_of(board, reference::white));
        const int expected = std::popcount(engine_board_flips(board, c.square, reference::black));
        EXPECT_EQ(TestFlips_bitboard[c.square](my.high, my.low, opp.high, opp.low), expected)
            << c.square << " " << c.offset << " " << run << " " << ending;
        EXPECT_EQ(std::popcount(square_flips[c.square](join_bits(my.high, my.low), join_bits(opp.high, opp.low))),
                  expected)
            << c.square << " " << c.offset << " " << run << " " << ending;
        EXPECT_EQ(bitboard_lines::flips_at(square_bit_index[c.square], join_bits(my.high, my.low),
                                           join_bits(opp.high, opp.low))
                      .count,
                  expected)
            << c.square << " " << c.offset << " " << run << " " << ending;
      }
    }
  }
}

TEST_F(Bitboards, LastSquareRoutinesMatchTheFlipRuleOnAFullBoard) {
  std::mt19937 random(99);
  for (int trial = 0; trial < 2000; trial++) {
    // The last-square routines take only the mover's discs, so every square but the one emptied
    // must belong to one side or the other.
    Board board = reference::random_board(random, 0.0);
    const std::vector<int> all = reference::squares();
    const int square = all[random() % all.size()];
    board[square] = reference::empty;
    const int colour = trial % 2 == 0 ? reference::black : reference::white;
    const BoardBits my = split_bits(reference::bits_of(board, colour));
    const int expected = std::popcount(engine_board_flips(board, square, colour));
    ASSERT_EQ(CountFlips_bitboard[square](my.high, my.low), expected) << square;
    // ValidOneEmpty_bitboard is 1 exactly when the move flips at least one disc.
    ASSERT_EQ(ValidOneEmpty_bitboard[square](my.high, my.low), expected > 0 ? 1 : 0) << square;
    ASSERT_EQ(bitboard_lines::last_flips_at(square_bit_index[square], join_bits(my.high, my.low)), expected) << square;
  }
}

}  // namespace

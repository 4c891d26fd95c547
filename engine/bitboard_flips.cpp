// The three per-square bitboard families, generated from one template per family.
#include "bitboard_flips.h"

#include <utility>

#include "bitboard.h"
#include "bitboard_rays.h"

namespace {

using namespace bitboard_rays;

// The halves are joined so the 64-bit flip rule can run, and bb_flips is written before returning.
// When nothing flips, the count is 0 while bb_flips still holds the mover's discs plus the square,
// so callers read bb_flips only after checking the count.
template <int Bit>
int test_flips(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low) {
  const std::uint64_t mover = join_bits(my_high, my_low);
  const std::uint64_t flipped = flips<Bit>(mover, join_bits(opp_high, opp_low));
  bb_flips = split_bits(mover | flipped | (std::uint64_t{1} << Bit));
  return bit_count(flipped);
}

template <int Bit>
std::uint64_t flipped_discs(std::uint64_t mover, std::uint64_t opponent) {
  return flips<Bit>(mover, opponent);
}

// Only the mover's discs are needed, because every square the mover does not hold counts as the
// opponent's.
template <int Bit>
int count_last_flips(unsigned int my_high, unsigned int my_low) {
  const std::uint64_t mover = join_bits(my_high, my_low);
  return last_flip_count<Bit>(mover);
}

template <int Bit>
int valid_last_move(unsigned int my_high, unsigned int my_low) {
  const std::uint64_t mover = join_bits(my_high, my_low);
  // The bool becomes 1 or 0 to fit the int result that LastSquareFunction shares with the count.
  return last_move_legal<Bit>(mover) ? 1 : 0;
}

// if constexpr keeps border cells from instantiating the template at all. bit_of_square(0) would
// be 8 * (0 - 1) + 0 - 1 = -9, which is not a valid shift, while square 11 gives bit 0 and square
// 88 gives bit 63.
struct TestFlipsFamily {
  using Function = TestFlipsFunction;
  template <int Square>
  static constexpr Function entry() {
    if constexpr (is_playable_square(Square))
      return &test_flips<bit_of_square(Square)>;
    else
      return nullptr;
  }
};

struct SquareFlipsFamily {
  using Function = FlipFunction;
  template <int Square>
  static constexpr Function entry() {
    if constexpr (is_playable_square(Square))
      return &flipped_discs<bit_of_square(Square)>;
    else
      return nullptr;
  }
};

struct CountFlipsFamily {
  using Function = LastSquareFunction;
  template <int Square>
  static constexpr Function entry() {
    if constexpr (is_playable_square(Square))
      return &count_last_flips<bit_of_square(Square)>;
    else
      return nullptr;
  }
};

struct ValidOneEmptyFamily {
  using Function = LastSquareFunction;
  template <int Square>
  static constexpr Function entry() {
    if constexpr (is_playable_square(Square))
      return &valid_last_move<bit_of_square(Square)>;
    else
      return nullptr;
  }
};

}  // namespace

// Entries are indexed by square number 10 * row + column. 89 entries reach square 88, the last
// playable one (h8), and every table is filled at compile time.
constexpr std::array<TestFlipsFunction, 89> TestFlips_bitboard =
    square_table<TestFlipsFamily>(std::make_index_sequence<89>());
constexpr std::array<LastSquareFunction, 89> CountFlips_bitboard =
    square_table<CountFlipsFamily>(std::make_index_sequence<89>());
constexpr std::array<LastSquareFunction, 89> ValidOneEmpty_bitboard =
    square_table<ValidOneEmptyFamily>(std::make_index_sequence<89>());
constexpr std::array<FlipFunction, 89> square_flips = square_table<SquareFlipsFamily>(std::make_index_sequence<89>());

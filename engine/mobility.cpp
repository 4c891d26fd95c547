// Weighted mobility: the legal moves of the whole board at once, summed over the listed squares
// with an early exit at the cutoff.
#include "mobility.h"

#include "bitboard_rays.h"
#include "square_symmetry.h"

namespace {

// Corners count nearly two moves; squares next to corners and middle edge squares a little more
// (outside the mask) or a little less (inside).
constexpr QuarterValues outside_mask_quarter = {
    {247, 129, 128, 132}, {129, 129, 128, 128}, {128, 128, 128, 128}, {132, 128, 128, 128}};
constexpr QuarterValues inside_mask_quarter = {
    {259, 128, 128, 127}, {128, 127, 128, 128}, {128, 128, 128, 128}, {127, 128, 128, 128}};

}  // namespace

constexpr std::array<std::array<int, 128>, 2> mobility_weight = {mirror_quarter(outside_mask_quarter),
                                                                 mirror_quarter(inside_mask_quarter)};

int WeightedMobility(const EmptySquareNode *list, int region_mask, unsigned int my_high, unsigned int my_low,
                     unsigned int opp_high, unsigned int opp_low, int cutoff) {
  const std::uint64_t mover = join_bits(my_high, my_low);
  const std::uint64_t opponent = join_bits(opp_high, opp_low);
  // All legal moves at once; the list then only picks its squares out of them.
  const std::uint64_t moves = bitboard_rays::legal_moves(mover, opponent);
  int sum = 0;
  for (const EmptySquareNode *node = list; node != nullptr; node = node->next) {
    const auto square = static_cast<unsigned int>(node->square);
    if (square >= square_bit.size())
      continue;
    // Added without a branch on the move's legality, which the processor cannot foresee.
    const bool legal = (moves & square_bit[square]) != 0;
    sum += legal ? mobility_weight[(node->region & region_mask) != 0 ? 1 : 0][square] : 0;
    if (legal & (sum > cutoff))
      return sum;
  }
  return sum;
}

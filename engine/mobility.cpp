// Weighted mobility with a per-square legality test and an early exit at the cutoff.
#include "mobility.h"

#include <utility>

#include "bitboard_rays.h"
#include "square_symmetry.h"

namespace {

using LegalityTest = bool (*)(std::uint64_t mover, std::uint64_t opponent);

template <int Bit>
bool legal_at(std::uint64_t mover, std::uint64_t opponent) {
  return bitboard_rays::is_legal<Bit>(mover, opponent);
}

struct LegalityFamily {
  using Function = LegalityTest;
  template <int Square>
  static constexpr Function entry() {
    if constexpr (is_playable_square(Square))
      return &legal_at<bit_of_square(Square)>;
    else
      return nullptr;
  }
};

constexpr auto legality_test = bitboard_rays::square_table<LegalityFamily>(std::make_index_sequence<100>());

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
  int sum = 0;
  for (const EmptySquareNode *node = list; node != nullptr; node = node->next) {
    // A move needs an opponent disc next to it; border cells have no neighbours in the masks.
    const auto square = static_cast<unsigned int>(node->square);
    if (square >= contact_mask.size())
      continue;
    const BoardBits &contact = contact_mask[square];
    if ((opponent & join_bits(contact.high, contact.low)) == 0 || !legality_test[square](mover, opponent))
      continue;
    sum += mobility_weight[(node->region & region_mask) != 0 ? 1 : 0][square];
    if (sum > cutoff)
      return sum;
  }
  return sum;
}

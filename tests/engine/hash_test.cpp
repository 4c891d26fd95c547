// Transposition table: key drawing, look-up, the replacement rule and the two key modes.
#include "engine/hash.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <vector>

#include "engine/bitboard.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/myrandom.h"
#include "test_position.h"

namespace {

class HashTableTest : public ::testing::Test {
 protected:
  // A fixed seed makes the drawn keys, and so the slots used, the same on every run. The smallest
  // table has 32768 entries.
  void SetUp() override {
    my_srandom(1);
    init_hash(MIN_HASH_BITS);
    setup_hash(1);
  }
  // The table is freed after each test so the next one allocates its own.
  void TearDown() override { free_hash(); }

  // Puts the table's current position at chosen keys.
  static void at_keys(std::uint32_t key1, std::uint32_t key2) {
    hash1 = key1;
    hash2 = key2;
  }
};

TEST_F(HashTableTest, EmptyLookUpReportsNoEntry) {
  at_keys(0x12345678, 0x9ABCDEF0);
  // A miss shows as draft 0. The other fields carry fixed values, which the test pins.
  const HashRecord entry = find_hash(0);
  EXPECT_EQ(entry.draft, 0);
  EXPECT_EQ(entry.flags, SCORE_UPPER);
  EXPECT_EQ(entry.score, 12345678);
  EXPECT_EQ(entry.move[0], 44);
  EXPECT_EQ(hash_size, 32768);
  // Packed records are 16 bytes, so the smallest table takes 524288 bytes.
  EXPECT_EQ(sizeof(PackedHashRecord), 16u);
}

TEST_F(HashTableTest, StoredEntryComesBackWithAllFields) {
  at_keys(0x0badf00d, 0xfeedface);
  const int moves[4] = {34, 43, 56, 65};
  // The extended store keeps four moves; its last two arguments come back as draft 9 and
  // selectivity 1.
  add_hash_extended(0, -1234, moves, FROM_MIDGAME | SCORE_EXACT, 9, 1);
  const HashRecord entry = find_hash(0);
  EXPECT_EQ(entry.score, -1234);
  EXPECT_EQ(std::vector<int>(entry.move, entry.move + 4), std::vector<int>(moves, moves + 4));
  EXPECT_EQ(entry.flags, FROM_MIDGAME | SCORE_EXACT);
  EXPECT_EQ(entry.draft, 9);
  EXPECT_EQ(entry.selectivity, 1);
  EXPECT_EQ(entry.key1, 0x0b000000u) << "only the top 8 bits of the index code come back";
  EXPECT_EQ(entry.key2, 0xfeedfaceu);

  // Draft 10 over the earlier 9 lets this single-move store replace the entry.
  add_hash(0, 77, 18, FROM_MIDGAME | SCORE_LOWER, 10, 0);
  EXPECT_EQ(find_hash(0).move[1], 0) << "a single-move store clears the other moves";
}

TEST_F(HashTableTest, ReplacementFavoursDeeperAndExactResults) {
  struct Case {
    int second_draft;
    int second_flags;
    bool replaces;
  };
  const Case cases[] = {
      {7, SCORE_LOWER, false},  // 10 > 7 + 2
      {8, SCORE_LOWER, true},
      {7, SCORE_EXACT, true},  // 10 <= 7 + 2 + 2
      {5, SCORE_EXACT, false},
  };
  // Each case starts from setup_hash(1) so only that case's two stores compete. The new result
  // replaces the old when the old draft is at most the new draft plus 2, with 2 more for an exact
  // score. So 8 + 2 = 10 replaces, and 5 + 2 + 2 = 9 does not.
  for (const Case &c : cases) {
    setup_hash(1);
    at_keys(0x11111111, 0x22222222);
    add_hash(0, 100, 11, FROM_MIDGAME | SCORE_LOWER, 10, 0);
    add_hash(0, 200, 18, FROM_MIDGAME | c.second_flags, c.second_draft, 0);
    EXPECT_EQ(find_hash(0).score, c.replaces ? 200 : 100) << c.second_draft << " " << c.second_flags;
  }
}

TEST_F(HashTableTest, AnotherPositionNeedsAShallowEnoughSlot) {
  // Three positions with the same home slot and different check codes.
  const std::uint32_t index = 0x00000100;
  at_keys(index, 1);
  add_hash(0, 1, 11, FROM_MIDGAME | SCORE_EXACT, 12, 0);
  at_keys(index, 2);
  add_hash(0, 2, 11, FROM_MIDGAME | SCORE_EXACT, 12, 0);
  at_keys(index, 3);
  add_hash(0, 3, 11, FROM_MIDGAME | SCORE_LOWER, 7, 0);  // 12 > 7 + 4: both slots stay
  EXPECT_EQ(find_hash(0).draft, 0);
  add_hash(0, 3, 11, FROM_MIDGAME | SCORE_LOWER, 8, 0);  // 12 <= 8 + 4: the home slot is taken
  EXPECT_EQ(find_hash(0).score, 3);
  // Position 1, in the home slot, was evicted, while position 2 kept the other slot.
  at_keys(index, 1);
  EXPECT_EQ(find_hash(0).draft, 0);
  at_keys(index, 2);
  EXPECT_EQ(find_hash(0).score, 2);
}

TEST_F(HashTableTest, TransformationMasksHideEntriesUntilCleared) {
  at_keys(0xCAFEBABE, 0x8BADF00D);
  add_hash(0, 5, 11, FROM_MIDGAME | SCORE_EXACT, 4, 0);
  // A nonzero transformation changes how the same keys are looked up, so the entry stored without
  // it is not found. Setting it back to zero finds the entry again.
  set_hash_transformation(0x13579BDF, 0x2468ACE0);
  EXPECT_EQ(find_hash(0).draft, 0);
  set_hash_transformation(0, 0);
  EXPECT_EQ(find_hash(0).draft, 4);
}

TEST_F(HashTableTest, NormalAndReverseModesUseDifferentSlots) {
  // Modes 0 and 1 look up separate slots for the same keys, so neither store overwrites or shows
  // the other.
  at_keys(0x00001234, 0x00005678);
  add_hash(0, 10, 11, FROM_MIDGAME | SCORE_EXACT, 6, 0);
  EXPECT_EQ(find_hash(1).draft, 0);
  add_hash(1, 20, 18, FROM_ENDGAME | SCORE_EXACT, 6, 0);
  EXPECT_EQ(find_hash(0).score, 10);
  EXPECT_EQ(find_hash(1).score, 20);
}

TEST_F(HashTableTest, ClearingDraftsKeepsEntriesFindable) {
  at_keys(0xABCDEF01, 0x10FEDCBA);
  add_hash(0, 42, 27, FROM_MIDGAME | SCORE_EXACT, 8, 0);
  // Clearing drafts sets every entry's draft to 0, which reads like a miss by draft alone, while
  // its score and move stay.
  clear_hash_drafts();
  const HashRecord entry = find_hash(0);
  EXPECT_EQ(entry.draft, 0);
  EXPECT_EQ(entry.score, 42);
  EXPECT_EQ(entry.move[0], 27);
}

TEST(HashKeys, DrawnKeysAreBalancedAndRepeatable) {
  my_srandom(1);
  setup_hash(0);
  // This collects keys for both colours on all 64 squares plus the two side-to-move keys, each
  // pair taken as one 64-bit value.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
  for (int row = 1; row <= 8; row++) {
    for (int column = 1; column <= 8; column++) {
      const int square = square_of(row, column);
      pairs.emplace_back(hash_value1[BLACK_SQUARE][square], hash_value2[BLACK_SQUARE][square]);
      pairs.emplace_back(hash_value1[WHITE_SQUARE][square], hash_value2[WHITE_SQUARE][square]);
    }
  }
  pairs.emplace_back(hash_color1[BLACK_SQUARE], hash_color2[BLACK_SQUARE]);
  pairs.emplace_back(hash_color1[WHITE_SQUARE], hash_color2[WHITE_SQUARE]);
  // This measures how far the pair's popcount lies from 32. Each key must be within 9, and the XOR
  // of any two keys, straight or with halves crossed, within 10.
  const auto imbalance = [](std::uint32_t lo, std::uint32_t hi) {
    return std::abs(std::popcount(lo) + std::popcount(hi) - 32);
  };
  for (std::size_t i = 0; i < pairs.size(); i++) {
    EXPECT_LE(imbalance(pairs[i].first, pairs[i].second), 9);
    for (std::size_t j = 0; j < i; j++) {
      EXPECT_LE(imbalance(pairs[i].first ^ pairs[j].first, pairs[i].second ^ pairs[j].second), 10);
      EXPECT_LE(imbalance(pairs[i].first ^ pairs[j].second, pairs[i].second ^ pairs[j].first), 10);
    }
  }
  // Cells 0, 10, 19, 99 and 120 lie off the squares numbered 10 * row + column. Their keys must be
  // zero so XOR-ing them leaves a key unchanged.
  for (int cell : {0, 10, 19, 99, 120})
    EXPECT_EQ(hash_value1[BLACK_SQUARE][cell] | hash_value2[WHITE_SQUARE][cell], 0u);
  // Placing a disc also hands the move over, so its put key folds both side-to-move keys into the
  // square's key.
  EXPECT_EQ(hash_put_value1[WHITE_SQUARE][45],
            hash_value1[WHITE_SQUARE][45] ^ hash_color1[BLACK_SQUARE] ^ hash_color1[WHITE_SQUARE]);

  const std::uint32_t first_key = hash_value1[BLACK_SQUARE][11];
  // Reseeding with 1 must redraw the same keys, and seed 2 must draw different ones.
  my_srandom(1);
  setup_hash(0);
  EXPECT_EQ(hash_value1[BLACK_SQUARE][11], first_key);
  my_srandom(2);
  setup_hash(0);
  EXPECT_NE(hash_value1[BLACK_SQUARE][11], first_key);
}

TEST(HashKeys, StartPositionKeysFollowTheDefinition) {
  // In the start position white is on 44 and 55, black on 45 and 54, and black is to move. hash1
  // must be the XOR of exactly those keys.
  prepare_engine_tables();
  place_start_position();
  const std::uint32_t expected = hash_value1[WHITE_SQUARE][44] ^ hash_value1[BLACK_SQUARE][45] ^
                                 hash_value1[BLACK_SQUARE][54] ^ hash_value1[WHITE_SQUARE][55] ^
                                 hash_color1[BLACK_SQUARE];
  EXPECT_EQ(hash1, expected);
}

TEST(HashKeys, ByteTablesChangeTheKeysAsTheFlippedSquaresDo) {
  my_srandom(3);
  setup_hash(0);
  // For each flip set, the XOR of eight byte-table entries, one per byte of the mask, must equal
  // the XOR of the per-square flip keys over the set bits. The low half matches hash_flip1 and the
  // high half hash_flip2. The empty set gives zero both ways.
  for (const std::uint64_t flipped :
       {0x0ull, 0x1ull, 0x8000000000000000ull, 0x00FF00000000FF00ull, 0x123456789ABCDEF0ull}) {
    std::uint32_t key1 = 0;
    std::uint32_t key2 = 0;
    std::uint64_t changes = 0;
    for (int bit = 0; bit < 64; bit++) {
      if ((flipped >> bit) & 1) {
        key1 ^= hash_flip1[square_of_bit(bit)];
        key2 ^= hash_flip2[square_of_bit(bit)];
      }
    }
    for (int byte = 0; byte < 8; byte++)
      changes ^= hash_flip_bytes[byte][(flipped >> (8 * byte)) & 0xFF];
    EXPECT_EQ(static_cast<std::uint32_t>(changes), key1) << std::hex << flipped;
    EXPECT_EQ(static_cast<std::uint32_t>(changes >> 32), key2) << std::hex << flipped;
  }
}

TEST(HashTableDeathTest, SizesOutsideTheOfferedRangeAreRefused) {
  // Only 15 to 24 bits are accepted; 14, 25, 0 and 31 must each exit with status 1.
  for (int bits : {14, 25, 0, 31})
    EXPECT_EXIT(init_hash(bits), ::testing::ExitedWithCode(1), "outside 15 to 24 bits") << bits;
}

}  // namespace

// Book keys: the fixed key draws, the key pairs of known positions, and invariance under the
// eight symmetries of the board.
#include "book/book_keys.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "../engine/test_position.h"
#include "book_fixture.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/moves.h"

namespace {

class BookKeys : public ::testing::Test {
 protected:
  void SetUp() override { prepare_book_module(); }
};

// The key tables are drawn the same way on every run, so these entries must come out equal each
// time; one entry sits at the start of the first table and one deep in the second.
TEST_F(BookKeys, DrawsTheFixedKeys) {
  EXPECT_EQ(line_keys[0][0][0], 1950343301);
  EXPECT_EQ(line_keys[0][0][1], -1972190027);
  EXPECT_EQ(line_keys[1][7][6560], -1228966614);
}

TEST_F(BookKeys, SymmetryMapsFollowTheirFormulas) {
  // a2 = (2, 1): each map's image, and the inverse of the quarter turns swapped.
  const int images[8] = {21, 28, 78, 71, 12, 17, 87, 82};
  // Squares are numbered ten per row plus the column, so a2 is 21. The images checked are 21
  // (unchanged), 28, 78, 71, 12, 17, 87 and 82.
  for (int k = 0; k < 8; k++)
    EXPECT_EQ(book_symmetry[k][21], images[k]) << "map " << k;
  // Map 5 sends a2 to 17 and map 7 sends it to 82, so each undoes the other and their inverse
  // tables are swapped.
  EXPECT_EQ(book_symmetry_inverse[5], book_symmetry[7]);
  EXPECT_EQ(book_symmetry_inverse[7], book_symmetry[5]);
  // The table is indexed over the whole 100-cell board, border included, and the border cell 0
  // stays in place.
  EXPECT_EQ(book_symmetry[3][0], 0);
}

// The key pair and orientation expected for the position after a move text.
struct KnownKey {
  const char *moves;
  int hash_val1;
  int hash_val2;
  int orientation;
};

TEST_F(BookKeys, KnownPositionsHaveTheirKeyPairs) {
  // The four first moves are images of one another, so they share one key pair and differ only in
  // orientation.
  const KnownKey cases[] = {
      {"", 1367877565, 1384641267, 1},           {"c4", 1432552204, 801822288, 7}, {"d3", 1432552204, 801822288, 3},
      {"f5", 1432552204, 801822288, 5},          {"e6", 1432552204, 801822288, 1}, {"c4c3", 1659994584, 1512627031, 4},
      {"c4c3d3c5b2", 2077036941, 1593974113, 2},
  };
  for (const KnownKey &known : cases) {
    const KeyPair key = key_after(known.moves);
    EXPECT_EQ(key.hash_val1, known.hash_val1) << known.moves;
    EXPECT_EQ(key.hash_val2, known.hash_val2) << known.moves;
    EXPECT_EQ(key.orientation, known.orientation) << known.moves;
  }
}

// The board turned by symmetry k: cell book_symmetry[k][q] gets the disc of q.
void transform_board(int k) {
  // The board is copied first because writing in place would overwrite discs that have not been
  // moved yet.
  int copy[100];
  for (int cell = 0; cell < 100; cell++)
    copy[cell] = board[cell];
  // Only the 64 playing squares are moved, so the border cells keep the values they had.
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++) {
      const int square = square_of(row, column);
      board[book_symmetry[k][square]] = copy[square];
    }
}

// The 64 squares are read after mapping by the orientation, in row order from a1 (index 0) to h8
// (63). For example, an image of 21 gives index (2-1)*8 + 1-1 = 8.
std::array<int, 64> canonical_cells(int orientation) {
  std::array<int, 64> cells{};
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++) {
      const int square = square_of(row, column);
      const int image = book_symmetry[orientation][square];
      cells[(image / 10 - 1) * 8 + image % 10 - 1] = board[square];
    }
  return cells;
}

// Every image of a position has the same key pair, and its orientation turns it into the same
// canonical board.
TEST_F(BookKeys, ImagesOfAPositionShareKeysAndCanonicalForm) {
  // The seed is fixed, so the same 40 positions are checked on every run.
  std::mt19937 random(7);
  for (int game = 0; game < 40; game++) {
    place_start_position();
    int side = BLACK_SQUARE;
    // Games run for 4 to 33 plies and stop earlier, without passing, when the side to move has no
    // legal move.
    const int length = 4 + game % 30;
    for (int ply = 0; ply < length; ply++) {
      generate_all(side);
      if (move_count[disks_played] == 0)
        break;
      make_move(side, move_list[disks_played][random() % move_count[disks_played]], 1);
      side = opponent_of(side);
    }
    // The unturned board is kept so that each of the eight maps starts from it, and so that it can
    // be put back for the next game.
    int original[100];
    std::copy(board, board + 100, original);
    int h1, h2, orientation;
    get_hash(&h1, &h2, &orientation);
    const std::array<int, 64> canonical = canonical_cells(orientation);
    for (int k = 0; k < 8; k++) {
      std::copy(original, original + 100, board);
      transform_board(k);
      int g1, g2, image_orientation;
      get_hash(&g1, &g2, &image_orientation);
      EXPECT_EQ(g1, h1);
      EXPECT_EQ(g2, h2);
      // Equal keys alone could come from two different positions, so the canonical cells confirm
      // that each image's orientation leads back to one board.
      EXPECT_EQ(canonical_cells(image_orientation), canonical) << "game " << game << " map " << k;
    }
    std::copy(original, original + 100, board);
  }
}

}  // namespace

// Training positions: symmetries, moves against the engine's own, and their files.
#include "tools/training/training_position.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "../engine/engine_setup.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/moves.h"
#include "engine/setup.h"

namespace {

// The square that symmetry k sends (row, column) to, counted 0 to 7: bit 0 turns the rows
// upside down, bit 1 the columns, then bit 2 exchanges rows and columns.
int slow_image_bit(int bit, int symmetry) {
  // A bit is numbered 8 * row + column. For example, bit 10 is row 1, column 2. Symmetry 5 sets
  // bits 0 and 2: the row becomes 6, then the swap gives row 2, column 6, which is bit 22.
  int row = bit / 8, column = bit % 8;
  if (symmetry & 1)
    row = 7 - row;
  if (symmetry & 2)
    column = 7 - column;
  if (symmetry & 4)
    std::swap(row, column);
  return 8 * row + column;
}

// The image is built by moving each set bit on its own, which keeps it independent of the code
// being tested.
std::uint64_t slow_image(std::uint64_t bits, int symmetry) {
  std::uint64_t result = 0;
  for (int bit = 0; bit < 64; bit++)
    if ((bits >> bit) & 1)
      result |= std::uint64_t{1} << slow_image_bit(bit, symmetry);
  return result;
}

TEST(TrainingPosition, SymmetriesMatchTheirSquareMapsAndShareOneCanonicalForm) {
  std::mt19937_64 random(7);
  for (int trial = 0; trial < 50; trial++) {
    const std::uint64_t occupied = random();
    const std::uint64_t own = occupied & random();
    // Own is taken from within the occupied squares and opp is the rest of them, so no square
    // belongs to both sides.
    const TrainingPosition position{own, occupied & ~own};
    std::set<std::pair<std::uint64_t, std::uint64_t>> images;
    for (int symmetry = 0; symmetry < 8; symmetry++) {
      const TrainingPosition image = symmetric_image(position, symmetry);
      EXPECT_EQ(image.own, slow_image(position.own, symmetry)) << symmetry;
      EXPECT_EQ(image.opp, slow_image(position.opp, symmetry)) << symmetry;
      // All eight images of a position must give the same canonical form.
      EXPECT_EQ(canonical_form(image), canonical_form(position)) << symmetry;
      images.insert({image.own, image.opp});
    }
    // Fifty random half-full boards are expected to have no symmetry of their own, so all eight
    // images differ.
    EXPECT_EQ(images.size(), 8u) << "a random position has no symmetry of its own";
  }
}

TEST(TrainingPosition, MovesAgreeWithTheEngineBoardOverRandomGames) {
  EngineSetUp engine;
  std::mt19937 random(11);
  for (int game = 0; game < 20; game++) {
    int side;
    // The engine board is reset to the start, and the side to move is set through the pointer.
    game_init(nullptr, &side);
    TrainingPosition position = start_position();
    for (;;) {
      ASSERT_EQ(position, position_of_board(board, side));
      generate_all(side);
      // generate_all leaves its count and move list at the slot for the current disc count.
      const int count = move_count[disks_played];
      ASSERT_EQ(has_legal_move(position), count > 0);
      // On a pass, the side and the position both turn over. If the other side cannot move either,
      // the game is over.
      if (count == 0) {
        side = opponent_of(side);
        position = passed(position);
        generate_all(side);
        if (move_count[disks_played] == 0)
          break;
        continue;
      }
      TrainingPosition after;
      // All 100 engine square numbers are tried, including those that are not on the board, and
      // play_move must agree with valid_move on each.
      for (int square = 0; square < 100; square++)
        ASSERT_EQ(play_move(position, square, after), valid_move(square, side) != 0) << square;
      const int move = move_list[disks_played][random() % count];
      ASSERT_TRUE(play_move(position, move, after));
      // The engine board plays the same move, so the two boards stay in step for the check at the
      // top of the loop.
      make_move(side, move, 1);
      side = opponent_of(side);
      position = after;
    }
    EXPECT_EQ(discs_played(position), disks_played);
  }
}

TEST(TrainingPosition, FilesRoundTripAndDamagedFilesAreRefused) {
  const std::string path = (std::filesystem::temp_directory_path() / "gvorna-training-positions.pos").string();
  // The second position has own and opp on different squares.
  const std::vector<TrainingPosition> positions = {start_position(), {0x0102, 0x3000}};
  std::string error;
  ASSERT_TRUE(write_positions(path, positions, error)) << error;
  std::vector<TrainingPosition> read;
  ASSERT_TRUE(read_positions(path, read, error)) << error;
  EXPECT_EQ(read, positions);

  std::vector<std::int16_t> labels;
  // The label reader refuses a file of positions.
  EXPECT_FALSE(read_labels(path, labels, error)) << "a file of positions is not a file of labels";
  // Cutting one byte from the file must be reported with the word damaged in the message.
  std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1);
  EXPECT_FALSE(read_positions(path, read, error));
  EXPECT_NE(error.find("damaged"), std::string::npos);
  std::filesystem::remove(path);
  // Once the file is removed, reading it fails.
  EXPECT_FALSE(read_positions(path, read, error));
}

}  // namespace

// Labels by the engine: exact scores against a plain minimax, whatever order the positions come in.
#include "tools/training/labelling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>

#include "../engine/coeff_files.h"
#include "../engine/engine_setup.h"
#include "../engine/test_position.h"
#include "engine/bitboard.h"
#include "engine/globals.h"
#include "engine/setup.h"

namespace {

// The final disc difference with perfect play, by trying every move.
int slow_exact(const TrainingPosition &position, bool passed_before = false) {
  int best = -65;
  for (int bit = 0; bit < 64; bit++) {
    TrainingPosition after;
    if (play_move(position, square_of_bit(bit), after))
      best = std::max(best, -slow_exact(after));
  }
  if (best > -65)
    return best;
  if (!passed_before)
    return -slow_exact(passed(position), true);
  const int own = std::popcount(position.own), opp = std::popcount(position.opp);
  const int empties = 64 - own - opp;
  return own - opp + (own > opp ? empties : (own < opp ? -empties : 0));
}

std::vector<TrainingPosition> late_positions() {
  prepare_engine_tables();
  std::vector<TrainingPosition> positions;
  for (const auto &[cells, side] : random_game_positions(30, 56, 58, 19)) {
    place_position(cells, side);
    positions.push_back(position_of_board(board, side));
  }
  return positions;
}

TEST(Labelling, ExactAndDecidedSearchScoresMatchPlainMinimaxPositionAfterPosition) {
  const std::vector<TrainingPosition> positions = late_positions();
  ScratchDirectory scratch(ScratchDirectory::WorkIn::Yes);
  write_coeff_words_file(coeff_words({random_stage(30, 2)}));
  set_up_labelling_engine(std::filesystem::current_path().string(), 16);
  for (const TrainingPosition &position : positions) {
    const int expected = slow_exact(position);
    EXPECT_EQ(exact_score(position), expected);
    // A search deeper than the empty squares plays the game out.
    EXPECT_EQ(search_score(position, 8), 128 * expected);
    EXPECT_EQ(deepening_scores(position, 8).back(), 128 * expected);
  }
  global_terminate();
}

// Positions where the side to move cannot play: a pass to the opponent, and a wipe-out (the
// empty square goes to the winner).
TEST(Labelling, ExactScoresOfPositionsWithoutAMoveForTheSideToMove) {
  constexpr std::uint64_t h8 = 1ULL << 63, g8 = 1ULL << 62, h7 = 1ULL << 55, g7 = 1ULL << 54;
  const TrainingPosition must_pass{g8 | g7 | h7, ~(g8 | g7 | h7 | h8)};
  const TrainingPosition finished{0, ~h8};
  prepare_engine_tables();
  ScratchDirectory scratch(ScratchDirectory::WorkIn::Yes);
  write_coeff_words_file(coeff_words({random_stage(30, 2)}));
  set_up_labelling_engine(std::filesystem::current_path().string(), 16);
  for (const TrainingPosition &position : {must_pass, finished, passed(finished)})
    EXPECT_EQ(exact_score(position), slow_exact(position));
  EXPECT_EQ(exact_score(finished), -64);
  global_terminate();
}

TEST(Labelling, LabelsStayWithinAFinishedGamesRange) {
  EXPECT_EQ(label_of_score(100 * 128), 64 * 128);
  EXPECT_EQ(label_of_score(-29000), -64 * 128);
  EXPECT_EQ(label_of_score(-300), -300);
}

}  // namespace

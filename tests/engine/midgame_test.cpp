// The midgame search against a plain negamax, its special cases, and its stops.
#include "engine/midgame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/constants.h"
#include "engine/counter.h"
#include "engine/eval.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/move_order.h"
#include "engine/moves.h"
#include "engine/myrandom.h"
#include "engine/pv.h"
#include "engine/timer.h"
#include "engine_setup.h"
#include "test_position.h"

namespace {

// Plain negamax to a fixed depth with the search's rules: a pass costs no depth, two passes end
// the game, a full board is scored as a finished game.
int negamax(int side, int depth, bool passed) {
  if (depth == 0)
    return disks_played == 60 ? terminal_evaluation(side) : pattern_evaluation(side);
  generate_all(side);
  const int count = move_count[disks_played];
  if (count == 0) {
    if (passed)
      return terminal_evaluation(side);
    return -negamax(opponent_of(side), depth, true);
  }
  int moves[64];
  std::copy(move_list[disks_played], move_list[disks_played] + count, moves);
  int best = -INFINITE_EVAL;
  for (int i = 0; i < count; i++) {
    make_move(side, moves[i], 1);
    best = std::max(best, -negamax(opponent_of(side), depth - 1, false));
    unmake_move(side, moves[i]);
  }
  return best;
}

class MidgameTest : public ::testing::Test {
 protected:
  EngineSetUp engine;
};

TEST_F(MidgameTest, FullWidthSearchEqualsNegamaxAndBoundsHold) {
  const auto positions = random_game_positions(24, 12, 56, 11);
  for (const auto &[cells, side] : positions) {
    place_position(cells, side);
    for (int depth = 1; depth <= 5; depth++) {
      const int expected = negamax(side, depth, false);
      setup_hash(1);
      const int score = root_tree_search(0, depth, side, -INFINITE_EVAL, INFINITE_EVAL, 1, 0, 1);
      ASSERT_EQ(score, expected) << cells << " depth " << depth;
      ASSERT_EQ(board_text(), cells);
      ASSERT_GT(pv_depth[0], 0);
      ASSERT_TRUE(valid_move(pv[0][0], side));
      // Fail-soft windows: a result outside the window is a bound on the true score.
      for (int offset : {-300, -1, 0, 1, 200}) {
        const int alpha = expected + offset - 50;
        const int beta = expected + offset + 50;
        const int bounded = tree_search(0, depth, side, alpha, beta, 1, 0, 1);
        if (bounded <= alpha)
          ASSERT_LE(expected, bounded);
        else if (bounded >= beta)
          ASSERT_GE(expected, bounded);
        else
          ASSERT_EQ(expected, bounded);
      }
    }
  }
}

TEST_F(MidgameTest, SearchToTheEndGivesTheExactResult) {
  // 2 to 8 empty squares: the search is full-width (selective only above depth 8). The search to
  // the end runs alone, and as the last of a deepening whose scores are smoothed over two depths,
  // which must leave a finished game's score alone.
  const auto positions = random_game_positions(12, 56, 62, 5);
  for (const auto &[cells, side] : positions) {
    place_position(cells, side);
    const int empties = 60 - disks_played;
    const int expected = negamax(side, empties, false);
    for (const int update : {0, 1}) {
      SCOPED_TRACE(cells + (update ? " deepened with smoothing" : " alone"));
      setup_hash(1);
      setup_midgame();
      EvaluationType record;
      for (int depth = update ? 1 : empties; depth <= empties; depth++)
        middle_game(side, depth, update, &record);
      if (expected > MIDGAME_WIN) {
        EXPECT_EQ(record.kind, EVAL_EXACT);
        EXPECT_EQ(record.result, RESULT_WIN);
        EXPECT_EQ(record.score, (expected - MIDGAME_WIN) * 128);
      } else if (expected < -MIDGAME_WIN) {
        EXPECT_EQ(record.kind, EVAL_EXACT);
        EXPECT_EQ(record.result, RESULT_LOSS);
        EXPECT_EQ(record.score, (expected + MIDGAME_WIN) * 128);
      } else {
        EXPECT_EQ(record.score, expected) << "a draw";
      }
      EXPECT_EQ(record.search_depth, empties);
      EXPECT_EQ(root_eval, expected);
      EXPECT_EQ(board_text(), cells);
    }
  }
}

// A deepening stopped by a force request reports what the last finished depth reported: the
// smoothed score of the two depths before, through the score kept two plies earlier. With no
// score kept it reports the abort value, which the driver takes as an interrupted search.
TEST_F(MidgameTest, AStoppedDeepeningReportsTheLastFinishedScore) {
  for (const auto &[cells, side] : random_game_positions(4, 20, 30, 17)) {
    SCOPED_TRACE(cells);
    place_position(cells, side);
    setup_hash(1);
    setup_midgame();
    EvaluationType record;
    for (int depth = 1; depth <= 4; depth++)
      middle_game(side, depth, 1, &record);
    const int finished = record.score;
    force_return = 1;
    middle_game(side, 5, 1, &record);
    EXPECT_EQ(record.kind, EVAL_MIDGAME);
    EXPECT_EQ(record.score, finished);
    EXPECT_EQ(root_eval, finished);
    middle_game(side, 6, 1, &record);
    EXPECT_EQ(record.score, finished) << "a second stop reports the same";
    setup_midgame();
    middle_game(side, 10, 1, &record);
    force_return = 0;
    EXPECT_EQ(root_eval, 27000) << "nothing kept";
    EXPECT_EQ(board_text(), cells);
  }
}

TEST_F(MidgameTest, FinishedGameScoresTheDiscsAndEndsTheLine) {
  // Neither side can move: black 40, white 24 on a full board.
  place_position(std::string(40, 'X') + std::string(24, 'O'), BLACK_SQUARE);
  EXPECT_EQ(tree_search(0, 4, BLACK_SQUARE, -INFINITE_EVAL, INFINITE_EVAL, 1, 0, 1), 29016);
  EXPECT_EQ(pv_depth[0], 0);
  EXPECT_EQ(tree_search(0, 2, WHITE_SQUARE, -INFINITE_EVAL, INFINITE_EVAL, 1, 0, 1), -29016);
  EXPECT_EQ(pv_depth[0], 0);
}

TEST_F(MidgameTest, PassIsSearchedWithBothKeysTurnedAndRestored) {
  // White has no move; black, to move after the pass, takes the last white disc.
  place_position(
      "XO------"
      "--------"
      "--------"
      "--------"
      "--------"
      "--------"
      "-------X"
      "-------X",
      WHITE_SQUARE);
  const std::uint32_t key1 = hash1;
  const std::uint32_t key2 = hash2;
  const int score = tree_search(0, 4, WHITE_SQUARE, -INFINITE_EVAL, INFINITE_EVAL, 1, 0, 1);
  EXPECT_EQ(score, -(MIDGAME_WIN + 64)) << "black wipes white out";
  EXPECT_EQ(hash1, key1);
  EXPECT_EQ(hash2, key2);
  EXPECT_EQ(pv[0][0], 13) << "the line goes on with black's move";
}

// The noise of each root move is the difference between its root score and its plain score (at
// depth 1 every root move is scored exactly, whatever its window).
std::vector<int> root_noise(int side, int depth) {
  setup_hash(1);
  root_tree_search(0, depth, side, -INFINITE_EVAL, INFINITE_EVAL, 0, 0, 1);
  generate_all(side);
  std::vector<int> moves(move_list[disks_played], move_list[disks_played] + move_count[disks_played]);
  std::vector<int> noise;
  for (int move : moves) {
    const int root_score = evals[disks_played][move];
    make_move(side, move, 1);
    noise.push_back(root_score + negamax(opponent_of(side), depth - 1, false));
    unmake_move(side, move);
  }
  return noise;
}

TEST_F(MidgameTest, RootNoiseStaysWithinTheAmplitudeAndCanBeSwitchedOff) {
  const auto positions = random_game_positions(4, 16, 30, 3);
  set_perturbation(10);
  bool some_noise = false;
  for (const auto &[cells, side] : positions) {
    place_position(cells, side);
    calculate_perturbation();
    for (int noise : root_noise(side, 1)) {
      EXPECT_GE(noise, -5);
      EXPECT_LE(noise, 4);
      some_noise = some_noise || noise != 0;
    }
  }
  EXPECT_TRUE(some_noise);
  toggle_perturbation_usage(0);
  calculate_perturbation();
  toggle_perturbation_usage(1);
  place_position(positions[0].first, positions[0].second);
  for (int noise : root_noise(positions[0].second, 1))
    EXPECT_EQ(noise, 0);
  set_perturbation(0);
  calculate_perturbation();
}

TEST(MidgameFallback, DepthOneAvoidsAMoveThatLosesAtOnce) {
  EngineSetUp engine(Coefficients::zero);
  // Black a1 leaves white without a move and ahead (a finished game lost); black e1 is safe.
  // With all coefficients zero both score alike, and a1 comes first in the square order.
  place_position(
      "-OXO----"
      "--------"
      "--------"
      "--------"
      "--------"
      "-------O"
      "------OO"
      "X-----OO",
      BLACK_SQUARE);
  EXPECT_EQ(one_ply_fallback_search(BLACK_SQUARE), 0);
  EXPECT_EQ(pv_depth[0], 1);
  EXPECT_EQ(pv[0][0], 15);
  toggle_midgame_hash_usage(1, 1);
}

}  // namespace

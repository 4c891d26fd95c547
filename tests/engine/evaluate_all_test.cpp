// The evaluation of all moves: every move scored, best first, the board left as it was.
#include "engine/evaluate_all.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "engine/eval_info.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/moves.h"
#include "engine/myrandom.h"
#include "engine_setup.h"
#include "support/reference_othello.h"
#include "test_position.h"

namespace {

reference::Board board_of(const std::string &cells) {
  reference::Board position = reference::empty_board();
  const std::vector<int> squares = reference::squares();
  for (int i = 0; i < 64; i++)
    position[squares[i]] = cells[i] == 'X' ? reference::black : (cells[i] == 'O' ? reference::white : reference::empty);
  return position;
}

class EvaluateAll : public ::testing::Test {
 protected:
  EngineSetUp engine_{Coefficients::varied};
};

TEST_F(EvaluateAll, SolvedEndgameScoresEveryMoveExactlyBestFirst) {
  for (const auto &[cells, side] : random_game_positions(3, 51, 51, 21)) {
    place_position(cells, side);
    generate_all(side);
    const int legal = move_count[disks_played];
    const int best = extended_compute_move(side, 0, 0, 4, 13, 13);
    EXPECT_EQ(board_text(), cells);
    ASSERT_EQ(get_evaluated_count(), legal);
    for (int i = 0; i < legal; i++) {
      const ScoredMoveType entry = get_evaluated(i);
      reference::Board after = board_of(cells);
      ASSERT_GT(reference::play(after, entry.move, side), 0);
      EXPECT_EQ(entry.eval.kind, EVAL_EXACT);
      EXPECT_EQ(entry.eval.score, -128 * reference::exact_score(after, 2 - side)) << entry.move;
      EXPECT_EQ(entry.pv[0], entry.move);
      if (i > 0) {
        EXPECT_GE(get_evaluated(i - 1).eval.score, entry.eval.score);
      }
    }
    EXPECT_EQ(best, get_evaluated(0).move);
  }
}

// The solve of one move and of the position: the best move first, the given one after it when it
// differs, each with its exact score, or with its result only without the exact flag.
TEST_F(EvaluateAll, ExtendedSolveScoresTheGivenMoveAndTheBest) {
  int given_not_best = 0;
  for (const auto &[cells, side] : random_game_positions(3, 52, 52, 43)) {
    const reference::Board position = board_of(cells);
    const int exact = reference::exact_score(position, side);
    place_position(cells, side);
    generate_all(side);
    const std::vector<int> moves(move_list[disks_played], move_list[disks_played] + move_count[disks_played]);
    for (const int exact_flag : {1, 0}) {
      for (const int given : {moves.front(), moves.back()}) {
        SCOPED_TRACE(testing::Message() << cells << " move " << given << " exact " << exact_flag);
        reference::Board after = position;
        ASSERT_GT(reference::play(after, given, side), 0);
        const int given_score = -reference::exact_score(after, 2 - side);
        place_position(cells, side);
        perform_extended_solve(side, given, 0, exact_flag);
        EXPECT_EQ(board_text(), cells);
        const int count = get_evaluated_count();
        ASSERT_TRUE(count == 1 || count == 2);
        const ScoredMoveType best = get_evaluated(0);
        const ScoredMoveType solved = get_evaluated(count - 1);
        EXPECT_EQ(count == 1, best.move == given);
        given_not_best += count == 2;
        EXPECT_EQ(solved.move, given);
        EXPECT_EQ(solved.pv[0], given);
        EXPECT_EQ(best.pv[0], best.move);
        EXPECT_EQ(get_current_eval().score, best.eval.score);
        for (const auto &[entry, score] : {std::pair{best, exact}, std::pair{solved, given_score}}) {
          EXPECT_EQ(entry.eval.kind, exact_flag ? EVAL_EXACT : EVAL_WLD);
          EXPECT_EQ(entry.eval.result, score > 0 ? RESULT_WIN : (score < 0 ? RESULT_LOSS : RESULT_DRAW));
          if (exact_flag) {
            EXPECT_EQ(entry.eval.score, 128 * score) << entry.move;
          }
        }
      }
    }
  }
  EXPECT_GT(given_not_best, 0);
}

TEST_F(EvaluateAll, ShallowMidgameEvaluationListsEveryMove) {
  const auto [cells, side] = random_game_positions(1, 20, 20, 3)[0];
  place_position(cells, side);
  generate_all(side);
  const int legal = move_count[disks_played];
  const int best = extended_compute_move(side, 0, 0, 3, 0, 0);
  EXPECT_EQ(board_text(), cells);
  EXPECT_EQ(get_evaluated_count(), legal);
  EXPECT_EQ(best, get_evaluated(0).move);
  EXPECT_EQ(get_evaluated(0).eval.kind, EVAL_MIDGAME);
}

TEST_F(EvaluateAll, EachMoveKeepsItsTableMasksThroughEveryPass) {
  // 11 empty squares: a quick order by the evaluation (no random numbers drawn), then passes at
  // depths 6, 8 and 10, between which the moves are reordered by their scores. Each move's searches
  // keep the table masks drawn for it, so the position after each move is in the table under
  // exactly one of the pairs drawn, stored by the last pass, and every pair belongs to one move.
  resize_hash(20);
  constexpr int seed = 7;
  for (const auto &[cells, side] : random_game_positions(3, 53, 53, 17)) {
    SCOPED_TRACE(cells);
    place_position(cells, side);
    generate_all(side);
    const std::vector<int> moves(move_list[disks_played], move_list[disks_played] + move_count[disks_played]);
    setup_hash(1);
    my_srandom(seed);
    extended_compute_move(side, 0, 0, 10, 0, 0);
    my_srandom(seed);
    std::vector<std::pair<unsigned, unsigned>> pairs;
    for (std::size_t i = 0; i < moves.size(); i++) {
      const auto first = static_cast<unsigned>(std::labs(my_random()));
      pairs.emplace_back(first, static_cast<unsigned>(std::labs(my_random())));
    }
    std::set<std::size_t> used;
    for (const int move : moves) {
      make_move(side, move, 1);
      int found = 0;
      for (std::size_t k = 0; k < pairs.size(); k++) {
        set_hash_transformation(pairs[k].first, pairs[k].second);
        const HashRecord entry = find_hash(0);
        if (entry.draft > 0) {
          found++;
          used.insert(k);
          EXPECT_EQ(entry.draft, 9) << "move " << move;
        }
      }
      set_hash_transformation(0, 0);
      unmake_move(side, move);
      EXPECT_EQ(found, 1) << "move " << move;
    }
    EXPECT_EQ(used.size(), moves.size());
  }
}

}  // namespace

// The endgame solver's driver and tree search against a plain negamax, its stops and its tables.
#include "engine/end.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/constants.h"
#include "engine/counter.h"
#include "engine/display.h"
#include "engine/endsearch.h"
#include "engine/eval_info.h"
#include "engine/game.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/midgame.h"
#include "engine/move_order.h"
#include "engine/moves.h"
#include "engine/pv.h"
#include "engine/setup.h"
#include "engine/timer.h"
#include "engine_setup.h"
#include "support/reference_othello.h"
#include "test_position.h"

namespace {

using reference::Board;

Board board_of(const std::string &cells) {
  Board position = reference::empty_board();
  const std::vector<int> squares = reference::squares();
  for (int i = 0; i < 64; i++)
    position[squares[i]] = cells[i] == 'X' ? reference::black : (cells[i] == 'O' ? reference::white : reference::empty);
  return position;
}

// Plays a line of moves (passes left out) to the end of the game; the final score for side.
int final_score_of_line(Board position, int side, const int *line, int length) {
  const int root_side = side;
  for (int i = 0; i < length; i++) {
    if (!reference::has_move(position, side))
      side = 2 - side;
    if (reference::play(position, line[i], side) == 0)
      return 1000;  // not a legal line
    side = 2 - side;
  }
  if (reference::has_move(position, side) || reference::has_move(position, 2 - side))
    return 2000;  // the line stops before the end
  return reference::final_score(position, root_side);
}

class EndgameDriver : public ::testing::Test {
 protected:
  EngineSetUp engine_{Coefficients::varied};
};

TEST_F(EndgameDriver, ExactAndWinLossDrawSolvesMatchNegamax) {
  int solved = 0;
  for (const auto &[cells, side] : random_game_positions(10, 50, 52, 77)) {
    const Board position = board_of(cells);
    const int exact = reference::exact_score(position, side);

    place_position(cells, side);
    EvaluationType eval{};
    const int move = end_game(side, 0, 0, 0, 0, &eval);
    EXPECT_EQ(root_eval, exact) << cells;
    EXPECT_EQ(eval.kind, EVAL_EXACT);
    EXPECT_EQ(eval.score, 128 * exact);
    EXPECT_EQ(board_text(), cells);
    const std::uint32_t keys[2] = {hash1, hash2};
    determine_hash_values(side, board);
    EXPECT_EQ(keys[0], hash1);
    EXPECT_EQ(keys[1], hash2);
    Board after = position;
    ASSERT_GT(reference::play(after, move, side), 0) << cells;
    EXPECT_EQ(-reference::exact_score(after, 2 - side), exact) << cells;
    // The line completed after the solve leads to the exact score.
    EXPECT_EQ(final_score_of_line(position, side, pv[0], pv_depth[0]), exact) << cells;

    place_position(cells, side);
    end_game(side, 1, 0, 0, 0, &eval);
    EXPECT_EQ(eval.kind, EVAL_WLD);
    EXPECT_EQ(root_eval > 0, exact > 0) << cells;
    EXPECT_EQ(root_eval < 0, exact < 0) << cells;
    EXPECT_EQ(root_eval % 2, 0);
    solved++;
  }
  EXPECT_EQ(get_earliest_full_solve(), 64 - 50);
  EXPECT_EQ(solved, 10);
}

// The endgame benchmark's positions, one a line: 64 squares, the side to move, the recorded exact
// score for that side, and a comment after ';'.
struct BenchmarkPosition {
  std::string cells;
  int side;
  int score;
};

std::vector<BenchmarkPosition> endgame_benchmark_positions(const std::filesystem::path &file) {
  std::vector<BenchmarkPosition> positions;
  std::ifstream input(file);
  for (std::string line; std::getline(input, line);) {
    std::istringstream fields(line.substr(0, line.find(';')));
    std::string cells, side;
    int score;
    if (fields >> cells >> side) {
      EXPECT_TRUE(fields >> score) << "no recorded score: " << line;
      positions.push_back({cells, side == "X" ? BLACK_SQUARE : WHITE_SQUARE, score});
    }
  }
  return positions;
}

TEST(EndgameBenchmark, RecordedScoresAreTheSolversOwn) {
  // Every benchmark run checks the solver against these scores; the positions with 20 empty
  // squares are solved here as the benchmark solves them, after its selective searches.
  const char *source = std::getenv("GVORNA_SOURCE_DIR");
  if (source == nullptr)
    GTEST_SKIP() << "GVORNA_SOURCE_DIR is not set";
  const auto positions = endgame_benchmark_positions(std::filesystem::path(source) / "bench" / "endgame_positions.txt");
  ASSERT_EQ(positions.size(), 20u);
  EngineSetUp engine(Coefficients::shipped);
  resize_hash(20);
  int solved = 0;
  double searched = 0.0;
  for (const BenchmarkPosition &position : positions) {
    place_position(position.cells, position.side);
    if (60 - disks_played != 20)
      continue;
    SCOPED_TRACE(position.cells);
    setup_hash(1);
    reset_counter(&nodes);
    EvaluationType eval{};
    end_game(position.side, 0, 0, 0, 0, &eval);
    searched += counter_value(&nodes);
    EXPECT_EQ(eval.kind, EVAL_EXACT);
    EXPECT_EQ(eval.score, 128 * position.score);
    solved++;
  }
  EXPECT_EQ(solved, 3);
  // The solver's signature: the node count changes only when the search does.
  EXPECT_EQ(searched, 7221228.0);
}

// The komi is handed to the solver, which takes it and still reports the plain disc difference,
// whether it is called directly or by the move choice.
TEST_F(EndgameDriver, KomiLeavesTheExactScoreAsItIs) {
  struct KomiRestored {
    ~KomiRestored() { set_komi(0); }
  } restored;
  for (const auto &[cells, side] : random_game_positions(2, 52, 52, 31)) {
    const int exact = reference::exact_score(board_of(cells), side);
    for (const int komi : {-7, 0, 4}) {
      SCOPED_TRACE(testing::Message() << cells << " komi " << komi);
      place_position(cells, side);
      EvaluationType eval{};
      end_game(side, 0, 0, 0, komi, &eval);
      EXPECT_EQ(eval.score, 128 * exact);

      set_komi(komi);
      EXPECT_EQ(driver_switches().komi, komi);
      place_position(cells, side);
      compute_move(side, 1, 10000000, 0, 0, 0, 4, 64, 64, 1, &eval);
      EXPECT_EQ(eval.kind, EVAL_EXACT);
      EXPECT_EQ(eval.score, 128 * exact);
      EXPECT_EQ(board_text(), cells);
    }
  }
}

TEST_F(EndgameDriver, ClampedSearchScoresWithinTheBoard) {
  for (const auto &[cells, side] : random_game_positions(4, 50, 50, 5)) {
    place_position(cells, side);
    EXPECT_EQ(clamped_endgame_search(0, 14, side, -100, 100, 0, 1), reference::exact_score(board_of(cells), side));
  }
}

// A clock that stands still until the solve has searched a node, and then stops it at its first
// poll, as a Force through the front-end's call-back would: the solve polls at every move.
double clock_stopping_the_solve() {
  if (counter_value(&nodes) > 0.0)
    force_return = 1;
  last_panic_check = -1.0e9;
  return 0.0;
}

// A stop before any result answers the move the search before it left in pv (the driver's midgame
// search of this very position) when that move is legal here, and else the first legal move, never
// a move left from another position; the record says the search is incomplete.
TEST_F(EndgameDriver, AStopBeforeAnyResultAnswersTheMoveOfTheSearchBefore) {
  struct ClockRestored {
    ~ClockRestored() { set_clock_source(nullptr); }
  } restored;
  const auto [cells, side] = random_game_positions(1, 46, 46, 9)[0];
  place_position(cells, side);
  generate_all(side);
  const std::vector<int> legal(move_list[disks_played], move_list[disks_played] + move_count[disks_played]);
  ASSERT_GE(legal.size(), 2u);
  int illegal_empty = 0;
  for (int square = 11; square <= 88 && illegal_empty == 0; square++)
    if (board[square] == EMPTY_SQUARE && !valid_move(square, side))
      illegal_empty = square;
  ASSERT_NE(illegal_empty, 0);
  struct Left {
    const char *what;
    int move;      // pv[0][0] before the solve
    int expected;  // the answer
  };
  const Left lefts[] = {
      {"a legal move other than the first", legal.back(), legal.back()},
      {"an occupied square", 44, legal.front()},
      {"an empty square that is no move here", illegal_empty, legal.front()},
      {"no move", 0, legal.front()},
  };
  for (const bool in_the_solve : {false, true}) {
    for (const Left &left : lefts) {
      SCOPED_TRACE(testing::Message() << left.what << (in_the_solve ? ", stopped in the solve" : ", stopped before"));
      place_position(cells, side);
      setup_hash(1);
      reset_counter(&nodes);
      pv[0][0] = left.move;
      pv_depth[0] = 1;
      if (in_the_solve)
        set_clock_source(clock_stopping_the_solve);
      else
        force_return = 1;
      EvaluationType eval{};
      const int move = end_game(side, 0, 0, 0, 0, &eval);
      set_clock_source(nullptr);
      EXPECT_EQ(force_return, 1) << "not stopped";
      force_return = 0;
      EXPECT_EQ(move, left.expected);
      EXPECT_EQ(pv[0][0], left.expected);
      EXPECT_EQ(eval.kind, EVAL_INCOMPLETE);
      EXPECT_EQ(root_eval, SEARCH_ABORTED);
      EXPECT_EQ(board_text(), cells);
    }
  }
}

// The reported depth of the move choice: the number of empty squares once the solver runs.
int reported_depth() {
  int depth;
  double searched;
  get_search_statistics(&depth, &searched);
  return depth;
}

// A game clock that stands still through the midgame search and runs out when the solver begins,
// noting the move the midgame search left and the legal move the move order then puts first.
struct RunningOut {
  int empties = 0;
  int side = BLACK_SQUARE;
  bool searching = false;  // the midgame search has begun
  bool out = false;
  int midgame_move = 0;
  int first_in_order = 0;
};
RunningOut running_out;

double clock_running_out_at_the_solve() {
  RunningOut &clock = running_out;
  const int depth = reported_depth();
  if (depth < clock.empties)
    clock.searching = clock.searching || depth > 1;
  if (clock.searching && !clock.out && depth == clock.empties) {
    clock.out = true;
    clock.midgame_move = pv[0][0];
    const int *order = sorted_move_order[disks_played];
    for (int i = 0; i < 60 && clock.first_in_order == 0; i++)
      if (valid_move(order[i], clock.side))
        clock.first_in_order = order[i];
  }
  return clock.out ? 1000.0 : 0.0;
}

// On the clock with little time left, the solve stops before any result, and the move is the one
// the midgame search chose just before it, not the first legal move.
TEST_F(EndgameDriver, ASolveOutOfTimePlaysTheMoveTheMidgameSearchChose) {
  struct ClockRestored {
    ~ClockRestored() { set_clock_source(nullptr); }
  } restored;
  int other_than_first = 0;
  for (const auto &[cells, side] : random_game_positions(12, 46, 46, 23)) {
    SCOPED_TRACE(cells);
    place_position(cells, side);
    running_out = RunningOut{60 - disks_played, side};
    set_clock_source(clock_running_out_at_the_solve);
    reset_real_timer();
    start_move(1, 0, disks_played + 4);
    EvaluationType eval{};
    const int move = compute_move(side, 1, 1, 0, 1, 0, 64, 60, 60, 0, &eval);
    set_clock_source(nullptr);
    ASSERT_TRUE(running_out.out) << "the solver never ran";
    EXPECT_EQ(valid_move(running_out.midgame_move, side), 1);
    EXPECT_EQ(move, running_out.midgame_move);
    EXPECT_EQ(eval.kind, EVAL_INCOMPLETE);
    EXPECT_EQ(board_text(), cells);
    other_than_first += running_out.midgame_move != running_out.first_in_order;
  }
  EXPECT_GT(other_than_first, 0) << "no position tells the midgame move from the first legal move";
}

// Stores under the keys of every position two moves on an exact loss for its mover by 64 whose
// move is the occupied centre square: what a key collision with another position looks like.
void plant_foreign_entries(int side, int draft) {
  generate_all(side);
  const std::vector<int> moves(move_list[disks_played], move_list[disks_played] + move_count[disks_played]);
  for (const int move : moves) {
    make_move(side, move, 1);
    generate_all(2 - side);
    const std::vector<int> replies(move_list[disks_played], move_list[disks_played] + move_count[disks_played]);
    for (const int reply : replies) {
      make_move(2 - side, reply, 1);
      add_hash(1, -64, 44, FROM_ENDGAME | SCORE_EXACT, draft, 0);
      unmake_move(2 - side, reply);
    }
    unmake_move(side, move);
  }
}

// A table entry found under a position's keys may be another position's (the keys are hashes);
// a stored move that is not legal in the position gives it away, and no cut-off trusts it.
TEST_F(EndgameDriver, AnEntryWhoseMoveIsNotLegalHereCutsNothing) {
  for (const auto &[cells, side] : random_game_positions(2, 49, 49, 41)) {
    SCOPED_TRACE(cells);
    place_position(cells, side);
    setup_hash(1);
    const int exact = clamped_endgame_search(0, 15, side, -64, 64, 0, 1);
    setup_hash(1);
    plant_foreign_entries(side, 13);
    EXPECT_EQ(clamped_endgame_search(0, 15, side, -64, 64, 0, 1), exact);
    EXPECT_EQ(board_text(), cells);
  }
}

// The status line as it stands, written out the way the move choice writes it to the log.
std::string status_line_now() {
  char *text = nullptr;
  std::size_t size = 0;
  std::FILE *stream = open_memstream(&text, &size);
  display_status(stream, 1);
  std::fclose(stream);
  const std::string line(text, size);
  std::free(text);
  return line;
}

// A clock that stands still and stops the solver while the selective result of the given
// confidence is its last: the first reading after more nodes (a poll in the next search) sets
// force_return, as a Force through the front-end's call-back would, and keeps the status line.
// So that the search after that result cannot take its answer from the table and is stopped
// however short it is, the table forgets its results then and the searches poll at every move.
struct StopRequest {
  double confidence = 0.0;
  double reported_at = -1.0;  // the node count when that result was reported
  bool made = false;
  std::string status;  // the status line when the stop was requested
};
StopRequest stop_request;

double stopping_clock() {
  StopRequest &request = stop_request;
  const double count = counter_value(&nodes);
  const EvaluationType eval = get_current_eval();
  if (eval.kind != EVAL_SELECTIVE || eval.confidence != request.confidence)
    return 0.0;
  if (request.reported_at < 0.0) {
    request.reported_at = count;
    clear_hash_drafts();
  }
  if (!request.made && count > request.reported_at) {
    force_return = 1;
    request.made = true;
    request.status = status_line_now();
  }
  last_panic_check = -1.0e9;
  return 0.0;
}

// A stop after a selective result keeps that result. The console echo, which the program never
// switches on, alone prints the abort notice and the status line, and alone reports the stopped
// search in the status line: without it nothing reaches standard output and the status line
// stays that of the last result.
TEST_F(EndgameDriver, AStopAfterASelectiveResultIsToldOnlyWithTheEcho) {
  struct Case {
    const char *name;
    double confidence;  // of the selective result after which the stop comes
    const char *notice;
  };
  const Case cases[] = {
      {"in the selective stage", selective_confidence[9], "Semi-panic abort after 0.0 s in selective search\n"},
      {"in the solve", selective_confidence[1], "Semi-panic abort after 0.0 s in WLD search\n"},
  };
  struct ClockRestored {
    ~ClockRestored() { set_clock_source(nullptr); }
  } restored;
  const auto [cells, side] = random_game_positions(1, 45, 45, 9)[0];
  for (const Case &c : cases) {
    for (const int echoed : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.name << (echoed ? ", echo on" : ", echo off"));
      place_position(cells, side);
      setup_hash(1);
      reset_counter(&nodes);
      set_current_eval(create_eval_info(EVAL_NONE, RESULT_UNKNOWN, 0, 0.0, 0, 0));
      stop_request = StopRequest{c.confidence};
      set_clock_source(stopping_clock);
      echo = echoed;
      testing::internal::CaptureStdout();
      EvaluationType eval{};
      const int move = end_game(side, 1, 0, 0, 0, &eval);
      const std::string printed = testing::internal::GetCapturedStdout();
      echo = 0;
      force_return = 0;
      set_clock_source(nullptr);
      ASSERT_TRUE(stop_request.made);
      EXPECT_EQ(valid_move(move, side), 1);
      EXPECT_EQ(eval.kind, EVAL_SELECTIVE);
      EXPECT_EQ(board_text(), cells);
      const std::string status = status_line_now();
      if (echoed) {
        EXPECT_NE(printed.find(c.notice), std::string::npos) << printed;
        EXPECT_NE(printed.find(status), std::string::npos) << printed;
        EXPECT_NE(status, stop_request.status) << "the stopped search is reported";
      } else {
        EXPECT_EQ(printed, "");
        EXPECT_EQ(status, stop_request.status);
      }
    }
  }
}

TEST_F(EndgameDriver, OrderingThresholds) {
  EXPECT_EQ(ordering_threshold[40][2], 249);
  EXPECT_EQ(ordering_threshold[40][3], 472);
  EXPECT_EQ(ordering_threshold[40][20], ordering_threshold[40][8]);
  for (int depth = 0; depth < 9; depth++) {
    EXPECT_EQ(ordering_threshold[49][depth], 12800);
    EXPECT_EQ(ordering_threshold[20][depth], ordering_threshold[33][depth]);
  }
  EXPECT_EQ(ordering_threshold[40][0], 12800);
  EXPECT_EQ(ordering_mobility_factor[40], 540);
}

TEST(EndgameBestMoves, NoteBestMoveKeepsTheListBestFirst) {
  int list[4] = {11, 18, 81, 0};
  int count = 3;
  note_best_move(list, 81, 2, &count);  // a listed move moves to the front
  EXPECT_EQ((std::vector<int>{list, list + 4}), (std::vector<int>{81, 11, 18, 0}));
  EXPECT_EQ(count, 3);
  note_best_move(list, 33, 5, &count);  // a new move pushes the others down
  EXPECT_EQ((std::vector<int>{list, list + 4}), (std::vector<int>{33, 81, 11, 18}));
  EXPECT_EQ(count, 4);
  note_best_move(list, 44, 6, &count);  // the fourth drops out
  EXPECT_EQ((std::vector<int>{list, list + 4}), (std::vector<int>{44, 33, 81, 11}));
  EXPECT_EQ(count, 4);
}

}  // namespace

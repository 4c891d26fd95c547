// The move choice: its log, its answers without a move, its depth limits, its stops and its
// node counts.
#include "engine/game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/constants.h"
#include "engine/counter.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/midgame.h"
#include "engine/moves.h"
#include "engine/pv.h"
#include "engine/timer.h"
#include "engine_setup.h"
#include "test_position.h"

namespace {

std::string log_text() {
  std::ifstream input("vorna.log");
  std::stringstream text;
  text << input.rdbuf();
  return text.str();
}

// A position of a real game at 24 discs, black to move.
const char *const midgame_position = "------------------X-X-X-O--XXX---OXXXO----OOOO----O-OO------O---";

struct Choice {
  int move;
  EvaluationType eval;
  double nodes;
  int depth;
};

Choice choose(int side, int depth) {
  EvaluationType eval;
  const int move = compute_move(side, 1, 10000000, 0, 0, 0, depth, 0, 0, 1, &eval);
  Choice choice{move, eval, 0.0, 0};
  get_search_statistics(&choice.depth, &choice.nodes);
  return choice;
}

TEST(MoveChoice, LogShowsTheBoardTheMovesAndTheChoice) {
  EngineSetUp engine(Coefficients::varied, true);
  const Choice choice = choose(BLACK_SQUARE, 4);
  EXPECT_TRUE(choice.move == 34 || choice.move == 43 || choice.move == 56 || choice.move == 65);
  EXPECT_EQ(choice.eval.kind, EVAL_MIDGAME);
  const std::string log = log_text();
  EXPECT_NE(log.find("      4        O *            \n"), std::string::npos) << log;
  EXPECT_NE(log.find("4 moves generated: d3 c4 f5 e6 \n"), std::string::npos);
  EXPECT_NE(log.find("-->   4  "), std::string::npos);
  EXPECT_NE(log.find("\nPV: "), std::string::npos);
}

// With echo the choice is shown on standard output; the completed variation only with display_pv.
TEST(MoveChoice, EchoShowsTheVariationOnlyWithDisplayPv) {
  EngineSetUp engine;
  for (const int shown : {0, 1}) {
    place_position(midgame_position, BLACK_SQUARE);
    echo = 1;
    display_pv = shown;
    testing::internal::CaptureStdout();
    choose(BLACK_SQUARE, 4);
    const std::string printed = testing::internal::GetCapturedStdout();
    echo = 0;
    display_pv = 0;
    EXPECT_FALSE(printed.empty());
    EXPECT_EQ(printed.find("PV: ") != std::string::npos, shown == 1) << printed;
  }
}

TEST(MoveChoice, TheReportedScoreStaysWithinTheBoard) {
  EngineSetUp engine(Coefficients::shipped);
  // A position of a real game at 40 discs whose search at depth 12 estimates -71.3 discs: the
  // record and the current evaluation say -64 at most.
  place_position("--OOOO-O---XXXO----XXOXO---XOXXO---XOOXO---XOOOO---XXXOO-XXXXX-O", BLACK_SQUARE);
  const Choice choice = choose(BLACK_SQUARE, 12);
  EXPECT_EQ(choice.eval.kind, EVAL_MIDGAME);
  EXPECT_EQ(choice.eval.score, -WHOLE_BOARD_SCORE);
  EXPECT_EQ(get_current_eval().score, -WHOLE_BOARD_SCORE);
}

TEST(MoveChoice, NoLegalMoveIsAPass) {
  EngineSetUp engine(Coefficients::varied, true);
  place_position("XO------" + std::string(48, '-') + "------XX", WHITE_SQUARE);
  pv_depth[0] = 3;
  const Choice choice = choose(WHITE_SQUARE, 6);
  EXPECT_EQ(choice.move, PASS_MOVE);
  EXPECT_EQ(choice.eval.kind, EVAL_PASS);
  EXPECT_EQ(get_current_eval().kind, EVAL_PASS);
  EXPECT_EQ(pv_depth[0], 0);
  EXPECT_NE(log_text().find("Best move: pass\n"), std::string::npos);
}

TEST(MoveChoice, DeepeningStopsAtTheEndOfTheBoard) {
  EngineSetUp engine;
  // Four empty squares: no depth d with d + discs played > 61 is started.
  place_position(std::string(30, 'X') + std::string(26, 'O') + "--O-OX-X", BLACK_SQUARE);
  const Choice choice = choose(BLACK_SQUARE, 10);
  EXPECT_TRUE(valid_move(choice.move, BLACK_SQUARE) || choice.move == PASS_MOVE);
  EXPECT_EQ(choice.depth, 5);
}

TEST(MoveChoice, SameSearchSameAnswerAndNodeCount) {
  Choice first;
  {
    EngineSetUp engine;
    place_position(midgame_position, BLACK_SQUARE);
    first = choose(BLACK_SQUARE, 7);
  }
  EngineSetUp engine;
  place_position(midgame_position, BLACK_SQUARE);
  const Choice second = choose(BLACK_SQUARE, 7);
  EXPECT_EQ(first.move, second.move);
  EXPECT_EQ(first.eval.score, second.eval.score);
  EXPECT_EQ(first.nodes, second.nodes);
}

// Regression guards: the node counts of fixed searches change only when the search changes.
TEST(MoveChoice, PinnedNodeCounts) {
  struct Case {
    int depth;
    int move;
    int score;
    double nodes;
  };
  const Case cases[] = {{6, 77, 81, 33312}, {9, 86, -59, 1393995}};  // depth 9 is selective
  for (const Case &c : cases) {
    EngineSetUp engine;
    place_position(midgame_position, BLACK_SQUARE);
    const Choice choice = choose(BLACK_SQUARE, c.depth);
    EXPECT_EQ(choice.move, c.move) << "depth " << c.depth;
    EXPECT_EQ(choice.eval.score, c.score) << "depth " << c.depth;
    EXPECT_EQ(choice.nodes, c.nodes) << "depth " << c.depth;
  }
}

TEST(MoveChoice, ForceBeforeAnyResultStillAnswersALegalMove) {
  EngineSetUp engine(Coefficients::varied, true);
  place_position(midgame_position, BLACK_SQUARE);
  force_return = 1;
  const Choice choice = choose(BLACK_SQUARE, 8);
  EXPECT_TRUE(valid_move(choice.move, BLACK_SQUARE));
  EXPECT_EQ(choice.eval.kind, EVAL_INCOMPLETE);
  EXPECT_EQ(board_text(), midgame_position);
  EXPECT_NE(log_text().find("--> * 2"), std::string::npos) << log_text();
}

// A clock that runs with the work done: ten microseconds per node. When force_after is set, the
// first reading past that node count sets force_return, as a force request through the
// front-end's call-back would.
double force_after = 0.0;
double forced_at = 0.0;

double node_clock() {
  const double count = counter_value(&nodes);
  if (force_after > 0.0 && forced_at == 0.0 && count >= force_after) {
    force_return = 1;
    forced_at = count;
  }
  return count * 1.0e-5;
}

TEST(MoveChoice, ForceRequestDuringTheSearchReturnsAtOnce) {
  EngineSetUp engine;
  place_position(midgame_position, BLACK_SQUARE);
  force_after = 300000;
  forced_at = 0.0;
  set_clock_source(node_clock);
  const Choice choice = choose(BLACK_SQUARE, 20);
  force_after = 0.0;
  ASSERT_GT(forced_at, 0.0);
  EXPECT_LT(forced_at, 300000 + MIDGAME_POLL_NODES + 50000) << "the call-back runs every 100,000 nodes";
  EXPECT_LT(choice.nodes - forced_at, 1000) << "nothing is searched after the request";
  EXPECT_TRUE(valid_move(choice.move, BLACK_SQUARE));
  EXPECT_EQ(board_text(), midgame_position);
}

TEST(MoveChoice, TimedSearchStopsWithinItsPanicTime) {
  EngineSetUp engine;
  place_position(midgame_position, BLACK_SQUARE);
  set_clock_source(node_clock);
  reset_counter(&nodes);
  start_move(60, 0, 24);
  EvaluationType eval;
  const int move = compute_move(BLACK_SQUARE, 1, 60, 0, 1, 0, 60, 0, 0, 1, &eval);
  int depth;
  double node_count;
  get_search_statistics(&depth, &node_count);
  // 60 s at 24 discs: move time 50 / 18 * 0.7 = 1.94 s, panic at 16/7 of it, 4.44 s.
  const double panic_nodes = 50.0 / 18 * 0.7 * 16 / 7 / 1.0e-5;
  EXPECT_LT(node_count, panic_nodes + 2 * MIDGAME_POLL_NODES);
  EXPECT_GT(depth, 3);
  EXPECT_TRUE(valid_move(move, BLACK_SQUARE));
}

TEST(MoveChoice, VariationComesWithThePrefixAndIsBounded) {
  EngineSetUp engine;
  place_position(midgame_position, BLACK_SQUARE);
  choose(BLACK_SQUARE, 4);
  int line[64];
  const int length = get_pv(line, 64);
  ASSERT_GT(length, 1);
  EXPECT_EQ(line[0], pv[0][0]);
  set_prefix_move(34);
  int short_line[2] = {0, 0};
  EXPECT_EQ(get_pv(short_line, 2), 2);
  EXPECT_EQ(short_line[0], 34);
  EXPECT_EQ(short_line[1], pv[0][0]);
  int depth;
  double node_count;
  get_search_statistics(&depth, &node_count);
  EXPECT_EQ(depth, 5) << "one more ply while a prefix move is set";
  set_prefix_move(0);
}

}  // namespace

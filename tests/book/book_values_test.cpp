// The values the book keeps: only what finished searches found, within the board's range; values
// no position can have, read from a file, are forgotten and never shown or played by.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "book/book.h"
#include "book/book_evaluation.h"
#include "book/book_file.h"
#include "book/book_learning.h"
#include "book/book_negamax.h"
#include "book/book_settings.h"
#include "book_fixture.h"
#include "engine/constants.h"
#include "engine/eval_text.h"
#include "engine/evaluate_all.h"
#include "engine/globals.h"
#include "engine/moves.h"

namespace {

class BookValues : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!prepare_learning_engine())
      GTEST_SKIP() << "GVORNA_SOURCE_DIR is not set";
  }
  void TearDown() override { force_return = 0; }
  static void learn(const std::string &moves) {
    const std::vector<short> game = signed_moves(moves);
    printed_by([&] { add_new_game(static_cast<int>(game.size()), game.data(), 0, 6, 8, 1, 0); });
  }
};

// Descriptions of the nodes whose values no position can have.
std::vector<std::string> impossible_nodes() {
  std::vector<std::string> found;
  for (int i = 0; i < book.book_size; i++) {
    BookNode copy = book.node[i];
    if (forget_impossible_values(copy))
      found.push_back(std::to_string(i) + ": " + std::to_string(book.node[i].black_value) + " " +
                      std::to_string(book.node[i].alt_score));
  }
  return found;
}

TEST_F(BookValues, AStopRequestLeftFromAnEarlierSearchStoresNothing) {
  // The engine's stop request still set when learning begins: every search stops at once.
  force_return = 1;
  const std::string game = random_game(17);
  learn(game);
  EXPECT_EQ(impossible_nodes(), std::vector<std::string>{});
  // Only the game's end is solved exactly, from its discs; a proof of a win the negamax may find.
  for (int i = 0; i < book.book_size; i++) {
    const BookNode &node = book.node[i];
    EXPECT_TRUE(node.alt_score == UNSET_SCORE) << i << ": " << node.alt_score;
    EXPECT_TRUE(!(node.flags & NODE_EXACT_SOLVED) || i == book.book_size - 1) << i << " solved by a stopped solve";
  }
  // The next learning with nothing stopped gives the game its values.
  force_return = 0;
  learn(game);
  EXPECT_EQ(impossible_nodes(), std::vector<std::string>{});
  int orientation;
  play_line("");
  EXPECT_TRUE(has_value(book.node[find_current_node(&orientation)]));
}

TEST_F(BookValues, AWonGameFoundByTheSearchIsKeptAsItsDiscDifference) {
  // Black wipes white out with d7 next; the book knows the position but no move from it.
  const std::string before_wipeout = "d3e3f3c3b3f4f5d6";
  const int node = add_line(before_wipeout).back();
  ASSERT_TRUE(play_line(before_wipeout));
  generate_all(BLACK_SQUARE);
  printed_by([&] { EXPECT_TRUE(evaluate_book_node(node)); });
  EXPECT_LE(std::abs(book.node[node].alt_score), WHOLE_BOARD_SCORE);
  EXPECT_EQ(book.node[node].alt_score, WHOLE_BOARD_SCORE);
}

TEST_F(BookValues, ANodeWithoutChildOrAlternativeHasNoValueAndIsNotBelieved) {
  // After c4 white has c3 with a value and c5, whose position has neither child nor alternative.
  const int c4 = add_line("c4").back();
  const int c3 = add_line("c4c3").back();
  const int c5 = add_line("c4c5").back();
  book.node[c3].black_value = book.node[c3].white_value = 0;  // a proven draw
  book.node[c3].flags |= NODE_WLD_SOLVED;
  printed_by(minimax_tree);
  EXPECT_EQ(book.node[c5].black_value, UNSET_SCORE);
  EXPECT_EQ(impossible_nodes(), std::vector<std::string>{});
  EXPECT_EQ(book.node[c4].black_value, 0) << "c5 tells nothing about c4";
  EXPECT_FALSE(book.node[c4].flags & NODE_SOLVED);
  // A lost c3 proves nothing while white may yet escape through c5 or a move out of the book.
  book.node[c3].black_value = book.node[c3].white_value = 30004;  // black wins by 4
  book.node[c3].flags |= NODE_WLD_SOLVED;
  printed_by(minimax_tree);
  EXPECT_FALSE(book.node[c4].flags & NODE_SOLVED);
  EXPECT_EQ(book.node[c4].black_value, UNSET_SCORE);
  // The move to c5 is no candidate, c3 is.
  ASSERT_TRUE(play_line("c4"));
  fill_move_alternatives(WHITE_SQUARE, 0);
  ASSERT_EQ(get_candidate_count(), 1);
  EXPECT_EQ(get_candidate(0).move, square_of(3, 3));
}

struct ValueCase {
  const char *what;
  int black_value, white_value, alt_score, flags;
  bool forgotten;
};

TEST_F(BookValues, ImpossibleValuesReadFromAFileAreForgottenAndCounted) {
  const ValueCase cases[] = {
      {"estimates within the board", 8192, -8192, -8192, 0, false},
      {"unknown values", UNSET_SCORE, UNSET_SCORE, UNSET_SCORE, 0, false},
      {"a draw a side avoids", -29999, 128, 0, 0, false},
      {"a solved win by 64", 30064, 30064, UNSET_SCORE, NODE_EXACT_SOLVED, false},
      {"a solved draw", 0, 0, UNSET_SCORE, NODE_WLD_SOLVED, false},
      {"an estimate beyond the board", 8420, 8420, 100, 0, true},
      {"a search's abort value", 100, 100, 27000, 0, true},
      {"the abort value negamaxed", -27000, -27000, 0, 0, true},
      {"a finished game as the search scores it", 29064, 29064, 29064, 0, true},
      {"a solve that overflowed", -8536, -8536, UNSET_SCORE, NODE_EXACT_SOLVED, true},
      {"a win by more than the board", 30070, 30070, UNSET_SCORE, NODE_WLD_SOLVED, true},
      {"a solved mark on an estimate", 300, 300, UNSET_SCORE, NODE_WLD_SOLVED, true},
      {"a negative unknown", -9999, -9999, 0, 0, true},
      {"no child's start value", -32000, -32000, UNSET_SCORE, 0, true},
  };
  std::vector<BookNode> nodes;
  int expected = 0;
  for (const ValueCase &c : cases) {
    nodes.push_back(BookNode{static_cast<std::int32_t>(nodes.size() + 1), 7, static_cast<std::int16_t>(c.black_value),
                             static_cast<std::int16_t>(c.white_value),
                             static_cast<std::int16_t>(c.alt_score == UNSET_SCORE ? NO_ALTERNATIVE : 33),
                             static_cast<std::int16_t>(c.alt_score),
                             static_cast<std::uint16_t>(NODE_BLACK_MOVES | c.flags | (12 << NODE_DEPTH_SHIFT))});
    expected += c.forgotten ? 1 : 0;
  }
  install_book_nodes(nodes);
  EXPECT_EQ(book_nodes_forgotten, expected);
  for (std::size_t i = 0; i < std::size(cases); i++) {
    const BookNode &node = book.node[static_cast<int>(i)];
    const ValueCase &c = cases[i];
    if (!c.forgotten) {
      EXPECT_EQ(node.black_value, c.black_value) << c.what;
      EXPECT_EQ(node.alt_score, c.alt_score) << c.what;
      continue;
    }
    EXPECT_TRUE(node.black_value == UNSET_SCORE || node.black_value == c.black_value) << c.what;
    EXPECT_TRUE(node.alt_score == UNSET_SCORE || node.alt_score == c.alt_score) << c.what;
    EXPECT_EQ(impossible_nodes(), std::vector<std::string>{});
    if (node.alt_score == UNSET_SCORE && c.alt_score != UNSET_SCORE) {
      EXPECT_EQ(node.alt_move, NO_ALTERNATIVE) << c.what;
      EXPECT_EQ(get_node_level(static_cast<int>(i)), 0) << c.what << ": searched again";
    }
    if (node.black_value == UNSET_SCORE) {
      EXPECT_FALSE(node.flags & NODE_SOLVED) << c.what;
    }
  }
  install_book_nodes({});
  EXPECT_EQ(book_nodes_forgotten, 0);
}

// Where the book has not solved a position, a move to a position it has solved keeps the book's
// value in its record: it reads as a win or a loss, and the evaluation of all moves sorts it, and
// plays, by that value among the moves it searches.
TEST_F(BookValues, ABookMoveToASolvedPositionKeepsItsResultAmongTheSearchedMoves) {
  // Black to move, with moves the search scores far apart; two of them lead into the book.
  const std::string line = "f5d6c3d3c4f4f6f3e6e7";
  struct Child {
    const char *move;
    int black_value;  // solved: 30000 plus black's winning margin, or minus 30000 and the losing one
    const char *text;
  };
  const Child children[] = {{"c6", -30002, "Loss (book)"}, {"g4", 30006, "Win (book)"}};
  add_line(line);
  for (const Child &child : children) {
    const int node = add_line(line + child.move).back();
    book.node[node].black_value = book.node[node].white_value = static_cast<std::int16_t>(child.black_value);
    book.node[node].flags |= NODE_EXACT_SOLVED;
  }
  ASSERT_TRUE(play_line(line));
  const int best = extended_compute_move(BLACK_SQUARE, 0, 1, 4, 0, 0);
  const int count = get_evaluated_count();
  std::vector<int> order;
  for (int i = 0; i < count; i++)
    order.push_back(get_evaluated(i).move);
  const auto place_of = [&](const char *move) {
    return std::find(order.begin(), order.end(), squares_of(move)[0]) - order.begin();
  };
  for (const Child &child : children) {
    SCOPED_TRACE(child.move);
    ASSERT_LT(place_of(child.move), count);
    const EvaluationType eval = get_evaluated(static_cast<int>(place_of(child.move))).eval;
    EXPECT_EQ(eval.kind, EVAL_MIDGAME);
    EXPECT_EQ(eval.score, child.black_value);
    EXPECT_EQ(eval.is_book, 1);
    EXPECT_EQ(produce_eval_text(eval, 0), child.text);
    EXPECT_EQ(produce_eval_text(eval, 1), child.text);
  }
  // The fixture: a searched move worse than the loss's two discs, which its margin alone would
  // sort below.
  int worst_searched = 0;
  for (int i = 0; i < count; i++)
    if (!get_evaluated(i).eval.is_book)
      worst_searched = std::min(worst_searched, get_evaluated(i).eval.score);
  ASSERT_LT(worst_searched, -2 * 128);
  EXPECT_EQ(order.front(), squares_of("g4")[0]);
  EXPECT_EQ(order.back(), squares_of("c6")[0]);
  EXPECT_EQ(best, squares_of("g4")[0]);
}

TEST_F(BookValues, BookEvaluationsStayWithinTheBoard) {
  EXPECT_EQ(book_evaluation_score(30010), 10 * 128);
  EXPECT_EQ(book_evaluation_score(-30064), -64 * 128);
  EXPECT_EQ(book_evaluation_score(29999), 0) << "a draw a side avoids is a draw";
  EXPECT_EQ(book_evaluation_score(-29999), 0);
  EXPECT_EQ(book_evaluation_score(-300), -300);
  EXPECT_EQ(book_evaluation_score(9000), WHOLE_BOARD_SCORE);
}

}  // namespace

// Learning games, the book negamax with its draw modes and proofs, and the validation of
// missing alternatives.
#include "book/book_learning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "book/book.h"
#include "book/book_evaluation.h"
#include "book/book_file.h"
#include "book/book_keys.h"
#include "book/book_negamax.h"
#include "book/book_settings.h"
#include "book_fixture.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/moves.h"

namespace {

// Tests are skipped, not failed, when the engine coefficients cannot be found.
class BookLearning : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!prepare_learning_engine())
      GTEST_SKIP() << "GVORNA_SOURCE_DIR is not set";
  }
  // The cutoff, exact and wld values go to add_new_game as its third to fifth arguments and
  // update_path as the sixth. The last argument, 0, is the private flag, which the tools tests set
  // to 1 to get private nodes.
  void learn(const std::string &moves, int cutoff, int update_path, int exact = 6, int wld = 8) {
    const std::vector<short> game = signed_moves(moves);
    printed_by([&] { add_new_game(static_cast<int>(game.size()), game.data(), cutoff, exact, wld, update_path, 0); });
  }
};

// The engine board is left at the end of the line. The reference points into book.node, so read it
// before anything adds nodes.
const BookNode &node_after(const std::string &moves) {
  play_line(moves);
  int orientation;
  const int number = find_current_node(&orientation);
  EXPECT_NE(number, -1) << moves;
  return book.node[number];
}

TEST_F(BookLearning, EarlyEndGivesTheEmptySquaresToTheWinner) {
  const std::string wipeout = "d3e3f3c3b3f4f5d6d7";  // black wipes white out with 51 squares empty
  learn(wipeout, 0, 0);
  // The book holds the start position plus one node for each of the nine moves.
  EXPECT_EQ(book.book_size, 10);
  const BookNode &last = node_after(wipeout);
  // The value is 30000 plus the margin: black's 13 discs and the 51 empty squares together make
  // 64.
  EXPECT_EQ(last.black_value, 30064);
  // Neither side can move in the final position, so neither side-to-move flag is set.
  EXPECT_EQ(last.flags & (NODE_BLACK_MOVES | NODE_WHITE_MOVES), 0);
  EXPECT_TRUE(last.flags & NODE_EXACT_SOLVED);
  EXPECT_EQ(node_after("d3").flags & NODE_WHITE_MOVES, NODE_WHITE_MOVES);
}

TEST_F(BookLearning, LearningTheSameGameTwiceAddsNoNodes) {
  const std::string game = random_game(11);
  learn(game, 0, 1);
  const int size = book.book_size;
  // The book holds one node per move, at two characters per move, plus the root.
  EXPECT_EQ(size, static_cast<int>(game.size()) / 2 + 1);
  EXPECT_EQ(node_after("").alt_move, BOOK_EXHAUSTED);  // every first move gives one position
  const int second_alternative = node_after(game.substr(0, 2)).alt_move;
  // The value is a board square (the lowest, a1, is 11), so this position got a real alternative
  // rather than a marker.
  EXPECT_GE(second_alternative, 11);
  learn(game, 0, 1);
  // Every position of the second learning is already in the book, so only values change.
  EXPECT_EQ(book.book_size, size);
  EXPECT_NE(node_after("").black_value, UNSET_SCORE);
}

TEST_F(BookLearning, CutLinesAreSolvedAtTheCut) {
  const std::string game = random_game(5);
  learn(game, 10, 0);
  const int moves = static_cast<int>(game.size()) / 2;
  // Nodes stop after move 50; the root accounts for the extra node.
  EXPECT_EQ(book.book_size, std::min(moves, 50) + 1);
  const BookNode &cut = node_after(game.substr(0, 2 * std::min(moves, 50)));
  // The last position kept is solved exactly, even though the game went on past it.
  EXPECT_TRUE(cut.flags & NODE_EXACT_SOLVED);
}

TEST_F(BookLearning, AdapterLearningLogsTheGameAndRewritesTheBook) {
  ScratchDirectory scratch;
  const std::string name = scratch.path("book.bin");
  // An empty book is written first so the adapter has a binary file to rewrite.
  printed_by([&] { write_binary_database(name.c_str()); });
  book_file_name = name;
  book_is_binary = 1;
  const std::string game = random_game(3);
  const std::vector<int> squares = squares_of(game);
  const std::filesystem::path working = std::filesystem::current_path();
  // The learn log is written in the current directory, so the call runs from the scratch directory
  // and the working directory is restored right after it.
  std::filesystem::current_path(scratch.path(""));
  printed_by([&] { full_learn_public_game(static_cast<int>(squares.size()), squares.data(), 0, 2, 6, 8); });
  std::filesystem::current_path(working);
  std::ifstream log(scratch.path("learn.log"));
  std::string line;
  std::getline(log, line);
  EXPECT_EQ(line, game);
  const int size = book.book_size;
  // Rereading the rewritten file gives the node count now in memory, so the file holds what was
  // learnt.
  printed_by([&] { read_binary_database(name.c_str()); });
  EXPECT_EQ(book.book_size, size);
}

TEST_F(BookLearning, GamesCollectedMoveByMoveAreLearntWhenComplete) {
  const std::string wipeout = "d3e3f3c3b3f4f5d6d7";
  const std::vector<short> game = signed_moves(wipeout);
  set_learning_parameters(2, 0);
  clear_stored_game();
  for (std::size_t i = 0; i + 1 < game.size(); i++)
    store_move(static_cast<int>(i), game[i]);
  EXPECT_FALSE(game_learnable(1, 9));  // the last move is missing
  store_move(8, game[8]);
  EXPECT_TRUE(game_learnable(1, 9));
  EXPECT_FALSE(game_learnable(0, 9));  // unfinished and short of the cutoff
  printed_by([] { learn_game(9, 1, 0); });
  EXPECT_EQ(book.book_size, 10);
  // The nodes learnt from the stored game carry the private mark.
  EXPECT_TRUE(node_after(wipeout.substr(0, 8)).flags & NODE_PRIVATE);
  EXPECT_EQ(node_after(wipeout).black_value, 30064);
}

// Gives the node of the position after moves an alternative: its side's first legal move.
void set_alternative(int number, const std::string &moves, int score) {
  play_line(moves);
  generate_all(node_side_to_move(book.node[number]));
  int h1, h2, orientation;
  get_hash(&h1, &h2, &orientation);
  // The move is found in board coordinates and stored through book_symmetry[orientation], the
  // canonical form that alternative_on_board turns back. The node at number must be that of the
  // position the line reaches.
  book.node[number].alt_move = static_cast<std::int16_t>(book_symmetry[orientation][move_list[disks_played][0]]);
  // Scores are in 128ths of a disc, so 128 is one disc.
  book.node[number].alt_score = static_cast<std::int16_t>(score);
}

// A hand-made tree: after c4 white chooses c3 (a proven draw) or c5 (unsolved, black +1).
struct DrawTree {
  int root, c4, c3, c5;
  DrawTree() {
    // Index 0 of the path is the root and index 1 is the position after c4; back() is the position
    // at the end of the line.
    root = add_line("")[0];
    c4 = add_line("c4")[1];
    c3 = add_line("c4c3").back();
    c5 = add_line("c4c5").back();
    // c3 is a draw in both value fields, and the WLD mark makes it proven.
    book.node[c3].black_value = book.node[c3].white_value = 0;
    book.node[c3].flags |= NODE_WLD_SOLVED;
    set_alternative(c5, "c4c5", 128);  // black's best move out of the book scores +1
  }
};

TEST_F(BookLearning, DrawModesChangeWhatADrawIsWorth) {
  DrawTree tree;
  printed_by(minimax_tree);
  EXPECT_EQ(book.node[tree.c4].black_value, 0);  // white takes the draw
  EXPECT_EQ(book.node[tree.c4].white_value, 0);
  EXPECT_TRUE(book.node[tree.c3].flags & NODE_EXACT_SOLVED);  // a WLD draw is exact
  set_draw_mode(DRAWS_LOST);
  printed_by(minimax_tree);
  EXPECT_EQ(book.node[tree.c4].black_value, -AVOIDED_DRAW);
  EXPECT_EQ(book.node[tree.c4].white_value, 128);  // white counts the draw as lost
  // Every first move reaches the c4 node, so the root takes the same value.
  EXPECT_EQ(book.node[tree.root].black_value, -AVOIDED_DRAW);
}

TEST_F(BookLearning, ProofsNeedOneWinOrEveryLoss) {
  DrawTree tree;
  book.node[tree.c3].black_value = book.node[tree.c3].white_value = -30004;  // white wins by 4
  printed_by(minimax_tree);
  // One proven win for white at c3 is enough to prove c4.
  EXPECT_TRUE(book.node[tree.c4].flags & NODE_WLD_SOLVED);
  EXPECT_EQ(book.node[tree.c4].black_value, -30004);
  // The solved marks are cleared so that the next negamax has to prove c4 again.
  book.node[tree.c4].flags &= static_cast<std::uint16_t>(~NODE_SOLVED);
  book.node[tree.c3].black_value = book.node[tree.c3].white_value = 30004;  // now white loses there
  printed_by(minimax_tree);
  EXPECT_FALSE(book.node[tree.c4].flags & NODE_SOLVED);  // c5 is not a proven loss
  // White's choice between a lost c3 (30004) and c5's +1 (128) is c5.
  EXPECT_EQ(book.node[tree.c4].black_value, 128);
}

TEST_F(BookLearning, ExhaustedNodesAreNotValidatedAgain) {
  add_line("c4c3");
  add_line("c4c5");
  add_line("c4e3");
  set_search_depth(1);
  int evaluated = 0;
  printed_by([&] { evaluated = validate_tree(); });
  EXPECT_GT(evaluated, 0);
  // White's three legal replies to c4 (c3, c5, e3) are all in the book, so no alternative remains.
  EXPECT_EQ(node_after("c4").alt_move, BOOK_EXHAUSTED);
  EXPECT_EQ(node_after("").alt_move, BOOK_EXHAUSTED);  // every first move gives the same position
  printed_by([&] { evaluated = validate_tree(); });
  // The second pass skips the nodes already marked exhausted, so nothing is evaluated.
  EXPECT_EQ(evaluated, 0);
}

TEST_F(BookLearning, WalksOverAnEmptyBookDoNothing) {
  EXPECT_EQ(book.book_size, 0);
  printed_by(minimax_tree);
  int evaluated = -1;
  printed_by([&] { evaluated = validate_tree(); });
  EXPECT_EQ(evaluated, 0);
  EXPECT_EQ(book.book_size, 0);
}

}  // namespace

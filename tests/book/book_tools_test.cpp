// The maintenance tools: game-list import with its input checks, evaluation in batches,
// clearing, exporting lines, and a correction script merged back with outside results.
#include "book/book_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "book/book_learning.h"
#include "book/book_negamax.h"
#include "book/book_nodes.h"
#include "book/book_settings.h"
#include "book_fixture.h"
#include "engine/constants.h"

namespace {

class BookTools : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!prepare_book_engine())
      GTEST_SKIP() << "GVORNA_SOURCE_DIR is not set";
    set_search_depth(1);
  }
  // Any earlier file of that name is overwritten. The stream closes at the end of the statement,
  // before the path is returned and used.
  std::string write_file(const std::string &name, const std::string &text) {
    const std::string path = scratch.path(name);
    std::ofstream(path) << text;
    return path;
  }
  void learn(const std::string &moves) {
    const std::vector<short> game = signed_moves(moves);
    // Every option of add_new_game is 0 here, unlike the learning tests' solve depths of 6 and 8.
    printed_by([&] { add_new_game(static_cast<int>(game.size()), game.data(), 0, 0, 0, 0, 0); });
  }
  ScratchDirectory scratch;
};

std::string read_file(const std::string &name) {
  std::ifstream stream(name);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

// The game list form: three characters a move, '-' before white's.
std::string listed(const std::string &moves) {
  const std::vector<short> game = signed_moves(moves);
  std::string line;
  for (short move : game) {
    const int square = move < 0 ? -move : move;
    line += move < 0 ? '-' : '+';
    line += square_text(square);
  }
  return line;
}

TEST_F(BookTools, ImportAddsTheListedGames) {
  const std::string wipeout = "d3e3f3c3b3f4f5d6d7";
  // The wipeout is given its difference of 64, and a random game is given 70.
  const std::string list = write_file("games.txt", listed(wipeout) + " 64\n" + listed(random_game(2)) + " 70\n");
  const std::string output = printed_by([&] { build_tree(list.c_str(), 10, 64, 0); });
  EXPECT_EQ(output.rfind("Importing game list...|", 0), 0) << "the progress follows on the same line: " << output;
  EXPECT_NE(output.find("2 games read; 1 games imported"), std::string::npos) << output;
  // Only one game is imported: the book holds just the wipeout's ten positions.
  EXPECT_EQ(book.book_size, 10);
}

// A faulty game list, text the error message must contain, and a label for the failure report.
struct BadGameList {
  const char *what;
  std::string text;
  const char *message;
};

TEST_F(BookTools, FaultyGameListsEndTheProgram) {
  const BadGameList cases[] = {
      {"no difference", "+d3-e3\n", "the final disc difference"},
      {"half a move", "+d3-e 2\n", "are not 1 to 60 moves"},
      {"not a square", "+d3-z3 2\n", "'-z3' is not a square"},
      {"illegal move", "+d3-d3 2\n", "Invalid move generated"},
      {"line too long", std::string(1200, '+') + "\n", "longer than 998"},
  };
  for (const BadGameList &bad : cases) {
    const std::string list = write_file("bad.txt", bad.text);
    // EXPECT_EXIT runs each case in a child process, so exiting leaves this test's book as it was.
    EXPECT_EXIT(build_tree(list.c_str(), 10, 64, 0), testing::ExitedWithCode(1), bad.message) << bad.what;
  }
  EXPECT_EXIT(build_tree(scratch.path("none.txt").c_str(), 1, 64, 0), testing::ExitedWithCode(1),
              "Could not open game file");
  const std::string list = write_file("games.txt", listed("d3e3") + " 0\n");
  // With 61 as the last argument, the import ends with a message naming 61 empty squares.
  EXPECT_EXIT(build_tree(list.c_str(), 1, 64, 61), testing::ExitedWithCode(1), "61 empty squares");
}

TEST_F(BookTools, EvaluationRunsInBatches) {
  learn(random_game(4));
  // Batches of one node; the output must report this size.
  set_max_batch_size(1);
  const std::string output = printed_by(evaluate_tree);
  EXPECT_NE(output.find("\nMax batch size is 1."), std::string::npos) << output;
  EXPECT_NE(output.find("1 nodes evaluated"), std::string::npos) << output;
}

TEST_F(BookTools, ExportWritesTheLearntGame) {
  const std::string game = random_game(6);
  learn(game);
  const std::string name = scratch.path("lines.txt");
  EXPECT_TRUE(export_tree(name.c_str()));
  // One line through each first move: the four first moves reach the same book node, and the
  // game is followed from each under the symmetry that move stands for.
  const std::string lines = read_file(name);
  EXPECT_NE(lines.find(game + "\n"), std::string::npos) << lines;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 4);
  // A path in a directory that does not exist makes export_tree return false rather than end the
  // program.
  EXPECT_FALSE(export_tree(scratch.path("no/such/dir.txt").c_str()));
}

TEST_F(BookTools, ClearingExactMarksLeavesNone) {
  learn(random_game(8));
  printed_by([] { clear_tree(0, 60, 4); });
  // After clearing with these arguments, no node keeps an exact mark.
  for (int i = 0; i < book.book_size; i++)
    EXPECT_FALSE(book.node[i].flags & NODE_EXACT_SOLVED);
}

TEST_F(BookTools, CorrectionScriptMergesBack) {
  const std::string wipeout = "d3e3f3c3b3f4f5d6d7";
  learn(wipeout);
  const std::string script = scratch.path("script.txt");
  set_output_script_name(script.c_str());
  const std::string output = printed_by([] { correct_tree(60, 1); });
  // The script name is reset so that later calls do not write to this file.
  set_output_script_name(nullptr);
  EXPECT_NE(output.find("9 nodes exported to"), std::string::npos) << output;
  // Every board line (line 3 of each block) becomes a result line: black wins by 64 with the
  // game's next move where there is one.
  std::istringstream lines(read_file(script));
  std::string line, results;
  int number = 0;
  while (std::getline(lines, line)) {
    number++;
    results += number % 4 == 3 ? "64 - 0 " + std::string("") + "\n" : line + "\n";
  }
  const std::string result = write_file("result.txt", results);
  const std::string merged = printed_by([&] { merge_position_list(script.c_str(), result.c_str()); });
  EXPECT_NE(merged.find("9 positions merged with the book"), std::string::npos) << merged;
  int exact = 0;
  for (int i = 0; i < book.book_size; i++)
    exact += (book.node[i].flags & NODE_EXACT_SOLVED) && book.node[i].black_value == 30064;
  // All ten nodes, the root included, end exact with black winning by 64: the nine merged
  // positions and the game's final one.
  EXPECT_EQ(exact, 10);
}

// A faulty script or result file ends the merge with status 1 and the message alone on the
// standard error stream, naming the line; nothing damaged is taken as a result.
TEST_F(BookTools, FaultyMergeInputEndsTheMergeNamingTheLine) {
  // The start position in the script's board form: 64 characters from a1 row by row, with 'O' on
  // d4 and e5 and 'X' on e4 and d5, so index 27 is d4.
  const std::string start = std::string(27, '-') + "OX" + std::string(6, '-') + "XO" + std::string(27, '-');
  // A four-line block: two '%' lines, the board line followed by the side to move, and a closing
  // '%'.
  const auto block = [](const std::string &third_line) { return "% \n% 1 2\n" + third_line + "\n%\n"; };
  struct Case {
    const char *what;
    std::string script_line;  // line 3 of the script
    std::string result_line;  // line 3 of the result file
    const char *message;
  };
  // The last three count cases would read as 64 or less if summed or narrowed past an int, so they
  // check that counts are rejected before any wrap.
  const Case cases[] = {
      {"fewer discs than any game", "XXX" + std::string(61, '-') + " X", "Draw",
       "^\nBoard on line 3 holds 3 discs, fewer than any game\n\n$"},
      {"a bad board character", start.substr(0, 63) + "q X", "Draw", "^\nBad character 'q' in board on line 3\n\n$"},
      {"a bad side to move", start + " q", "Draw", "^\nBad side to move 'q' in board on line 3\n\n$"},
      {"a result line that is no result", start + " X", "garbage",
       "^Line 3: 'garbage' is no result a game can have\n$"},
      {"a result line cut short", start + " X", "40", "^Line 3: '40' is no result a game can have\n$"},
      {"more discs than squares", start + " X", "40 - 30 d3", "^Line 3: '40 - 30 d3' is no result a game can have\n$"},
      {"counts whose sum is beyond an int", start + " X", "1659994584 - 1126785782",
       "^Line 3: '1659994584 - 1126785782' is no result a game can have\n$"},
      {"a count beyond an int that wraps to 64", start + " X", "4294967360 - 0",
       "^Line 3: '4294967360 - 0' is no result a game can have\n$"},
      {"counts beyond an int that wrap to 32 each", start + " X", "4294967328 - 4294967328",
       "^Line 3: '4294967328 - 4294967328' is no result a game can have\n$"},
      {"a position the book lacks", start + " X", "Draw d3", "^Position on line 3 not found in book\n$"},
  };
  for (const Case &c : cases) {
    const std::string script = write_file("script.txt", block(c.script_line));
    const std::string result = write_file("result.txt", block(c.result_line));
    // Death-test messages are regular expressions matched against the standard error stream; ^ and
    // $ make the message the whole of it.
    EXPECT_EXIT(merge_position_list(script.c_str(), result.c_str()), testing::ExitedWithCode(1), c.message) << c.what;
  }
  const std::string script = write_file("script.txt", block(start + " X"));
  EXPECT_EXIT(merge_position_list(script.c_str(), write_file("other.txt", "% c4\n").c_str()),
              testing::ExitedWithCode(1), "^Script and result files differ unexpectedly on line 1\n$");
  const std::string missing = scratch.path("missing.txt");
  EXPECT_EXIT(merge_position_list(script.c_str(), missing.c_str()), testing::ExitedWithCode(1),
              "^Can't open " + missing + "\n$");
}

// The private count is of the unsolved nodes; a private game's solved end is not in it.
TEST_F(BookTools, StatisticsCountPrivateNodesAmongTheUnsolved) {
  const std::vector<short> game = signed_moves(random_game(8));
  // The last argument, 1, learns the game as private.
  printed_by([&] { add_new_game(static_cast<int>(game.size()), game.data(), 0, 0, 0, 0, 1); });
  int private_nodes = 0;
  int unsolved = 0;
  for (int i = 0; i < book.book_size; i++) {
    const BookNode &n = book.node[i];
    private_nodes += (n.flags & NODE_PRIVATE) != 0;
    // These are private nodes solved neither exactly nor by WLD. The game's solved end is counted
    // among the private nodes but not here.
    unsolved += (n.flags & NODE_PRIVATE) && !(n.flags & (NODE_EXACT_SOLVED | NODE_WLD_SOLVED));
  }
  ASSERT_GT(unsolved, 0);
  // The game must give both kinds of private node, or the statistics could not tell the two counts
  // apart.
  ASSERT_LT(unsolved, private_nodes);
  const std::string output = printed_by([] { book_statistics(0); });
  EXPECT_NE(
      output.find("#nodes:       " + std::to_string(book.book_size) + "  (" + std::to_string(unsolved) + " private)\n"),
      std::string::npos)
      << output;
}

TEST_F(BookTools, ToolsOnAnEmptyBookDoNothing) {
  const std::string name = scratch.path("lines.txt");
  // Exporting an empty book still succeeds and writes an empty file.
  EXPECT_TRUE(export_tree(name.c_str()));
  EXPECT_EQ(read_file(name), "");
  printed_by([] {
    evaluate_tree();
    clear_tree(0, 60, 7);
    correct_tree(20, 1);
    examine_tree();
    book_statistics(1);
    display_doubly_optimal_line(0);
  });
  // None of the tools adds a node to an empty book.
  EXPECT_EQ(book.book_size, 0);
}

}  // namespace

// The move choice with Thor databases loaded: a random matching game's next move, the opening tree,
// and a damaged database game passed over instead of ending the program.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "book/thor.h"
#include "engine/constants.h"
#include "engine/game.h"
#include "engine/moves.h"
#include "engine/myrandom.h"
#include "engine/setup.h"
#include "engine_setup.h"
#include "test_position.h"
#include "tests/book/thor_files.h"

namespace {

using thor_test::GameRecord;
using thor_test::parse_square;

// The engine set up, with the Thor module and a folder for its files.
class ThorMoveChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    init_thor_database();
    toggle_human_openings(0);
    toggle_thor_match_openings(1);
    ASSERT_EQ(read_player_database(thor_test::write_player_file(folder, 2).c_str()), 1);
    ASSERT_EQ(read_tournament_database(thor_test::write_tournament_file(folder, 1).c_str()), 1);
  }

  void TearDown() override {
    toggle_human_openings(1);
    init_thor_database();
  }

  void load_games(const std::vector<std::string> &games) {
    std::vector<GameRecord> records;
    for (const std::string &moves : games) {
      GameRecord record;
      for (std::size_t i = 0; i < moves.size(); i += 2)
        record.move_bytes.push_back(parse_square(moves.substr(i, 2)));
      records.push_back(record);
    }
    ASSERT_EQ(read_game_database(thor_test::write_game_file(folder, "games.wtb", records, 2000).c_str()), 1);
  }

  // The move chosen at the position after the moves, white to move after an odd number.
  static int choose_after(const std::string &moves, EvaluationType &eval, int use_book = 0) {
    const thor_test::ReferenceBoard board = thor_test::board_after(moves);
    std::string cells;
    for (int row = 1; row <= 8; row++)
      for (int column = 1; column <= 8; column++) {
        const int cell = board.cells[10 * row + column];
        cells += cell == BLACK_SQUARE ? 'X' : cell == WHITE_SQUARE ? 'O' : '-';
      }
    place_position(cells, board.side_to_move);
    return compute_move(board.side_to_move, 1, 10000000, 0, 0, use_book, 2, 0, 0, 0, &eval);
  }

  BookOpenings openings;  // outlives the engine, whose shut-down forgets the book
  EngineSetUp engine{Coefficients::varied, true};
  ScratchDirectory folder;
};

std::string log_text() {
  std::ifstream input("vorna.log");
  std::stringstream text;
  text << input.rdbuf();
  return text.str();
}

TEST_F(ThorMoveChoice, FollowsARandomMatchingGame) {
  load_games({"f5d6c3d3c4", "f5d6c3f4e6", "f5f6e6"});
  std::set<int> chosen;
  for (unsigned seed = 1; seed <= 20; seed++) {
    my_srandom(seed);
    EvaluationType eval;
    chosen.insert(choose_after("f5d6c3", eval));
    EXPECT_EQ(eval.kind, EVAL_NONE);
    EXPECT_TRUE(eval.is_book);
  }
  EXPECT_EQ(chosen, (std::set<int>{parse_square("d3"), parse_square("f4")}));
}

TEST_F(ThorMoveChoice, OneMatchingGameIsNotEnough) {
  load_games({"f5d6c3d3c4", "f5f6e6"});
  EvaluationType eval;
  const int move = choose_after("f5d6c3", eval);
  EXPECT_TRUE(valid_move(move, WHITE_SQUARE));
  EXPECT_EQ(eval.kind, EVAL_MIDGAME) << "the move comes from the search";
}

TEST_F(ThorMoveChoice, DamagedDatabaseMoveIsPassedOver) {
  load_games({"f5d6c3d3c4", "f5d6c3f4e6"});
  // Both games now continue on an occupied square, as a damaged record or a false match could.
  for (ThorGame &game : thor_databases.front().games)
    game.moves[3] = -44;
  EvaluationType eval;
  const int move = choose_after("f5d6c3", eval);
  EXPECT_TRUE(valid_move(move, WHITE_SQUARE));
  EXPECT_EQ(eval.kind, EVAL_MIDGAME);
  EXPECT_NE(log_text().find("Thor book move 44 is invalid!"), std::string::npos);
}

TEST_F(ThorMoveChoice, OpeningTreeMovesWhenHumanOpeningsAreOn) {
  toggle_human_openings(1);
  EvaluationType eval;
  const int move = choose_after("f5", eval, 1);
  EXPECT_TRUE(move == parse_square("d6") || move == parse_square("f6") || move == parse_square("f4"));
  EXPECT_TRUE(eval.is_book);
}

}  // namespace

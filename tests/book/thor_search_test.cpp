// The position search against a brute-force oracle on generated games, and its statistics and
// getters on small hand-made cases.
#include <cstdlib>
#include <utility>
#include <vector>

#include "book/thor_board.h"
#include "thor_search_checks.h"
#include "thor_test_support.h"

namespace thor_test {
namespace {

// Adds game-file loading to the Thor fixture. files_ counts the files written, so every load in a
// test writes a file of its own and never overwrites an earlier one.
class ThorSearch : public ThorTest {
 protected:
  // Writes the games as a game file of the year and loads it, with names for two players.
  void load_games(const std::vector<GameRecord> &records, int year = 2000) {
    // The counter is taken before it is raised: the first load writes games0.wtb and the second
    // games1.wtb.
    const std::string name = "games" + std::to_string(files_++) + ".wtb";
    // read_game_database must return 1, or the test stops here and no game of this file takes part
    // in a search.
    ASSERT_EQ(read_game_database(write_game_file(folder, name, records, year, {20, 24, 1, files_}).c_str()), 1);
  }

  // The year has no default here, so each generated group is written under its own year.
  void load_games(const std::vector<OracleGame> &games, int year) {
    std::vector<GameRecord> records;
    for (const OracleGame &game : games) {
      records.push_back(record_of(game.moves));
      // record_of carries only the moves. The final black score is copied in so that the
      // statistics the search computes can be compared with the oracle's.
      records.back().black_discs = game.black_discs;
    }
    load_games(records, year);
  }

  // A record of the moves with a given final disc count for black.
  static GameRecord scored(const std::string &moves, int black_discs) {
    GameRecord record;
    // Squares are read two characters at a time, and a trailing odd character is ignored. For
    // example, "f5d6c3" gives three move bytes.
    for (std::size_t i = 0; i + 1 < moves.size(); i += 2)
      record.move_bytes.push_back(parse_square(moves.substr(i, 2)));
    record.black_discs = black_discs;
    return record;
  }

  int files_ = 0;
};

// Two openings whose positions after seven moves are images of each other under symmetry 1, which
// exchanges the colours of the start position.
const std::string swapped_a = "d3e3f4c3d6f5d2";
const std::string swapped_b = "e6f4d3c6f5d6d7";

TEST_F(ThorSearch, GeneratedGamesAgreeWithBruteForce) {
  load_names(2, 1);
  // A fixed seed makes the 3000 generated games, and the queries drawn from them, the same on
  // every run.
  std::mt19937 random(2024);
  std::vector<OracleGame> games;
  for (int i = 0; i < 3000; i++) {
    OracleGame game;
    // Years cycle through 1990, 1991 and 1992, so the games are spread over three files.
    game.year = 1990 + i % 3;
    // Every tenth game is generated with a limit of 20 instead of 60.
    game.moves = random_game(random, i % 10 == 0 ? 20 : 60);
    ReferenceBoard end;
    // Moves are signed by colour, so the absolute value is the square. Replaying with the pass
    // rule gives the final board whose black disc count the game records.
    for (int move : game.moves)
      end.play_with_pass_rule(std::abs(move));
    game.black_discs = end.discs(0);
    games.push_back(game);
  }
  // The two colour-exchanged openings are added as further games before the games are grouped into
  // files by year.
  for (const std::string &opening : {swapped_a, swapped_b}) {
    OracleGame game{1995, 20, {}};
    ReferenceBoard board;
    for (std::size_t i = 0; i < opening.size(); i += 2) {
      const int square = parse_square(opening.substr(i, 2));
      // A positive square marks a black move and a negative one a white move, the same signing
      // that random_game produces.
      game.moves.push_back(board.side_to_move == 0 ? square : -square);
      board.play_with_pass_rule(square);
    }
    games.push_back(game);
  }
  // One file is written per year. Years with no game are skipped by the emptiness check.
  for (int year = 1990; year <= 1995; year++) {
    std::vector<OracleGame> of_year;
    for (const OracleGame &game : games)
      if (game.year == year)
        of_year.push_back(game);
    if (!of_year.empty())
      load_games(of_year, year);
  }
  // 200 positions are drawn from anywhere in the games, and 100 more from the first six moves,
  // which many games pass through.
  std::vector<Query> queries = queries_from_games(games, 200, 0, 60, random);
  const std::vector<Query> early = queries_from_games(games, 100, 0, 6, random);
  queries.insert(queries.end(), early.begin(), early.end());
  queries.push_back({board_after(swapped_a), 2});
  // The second query is swapped_b's position under image 4. It should still find both opening
  // games, which are images of each other.
  queries.push_back({board_after(swapped_b).image(4), 2});
  const std::vector<OracleResult> expected = oracle_search(games, queries);
  for (std::size_t q = 0; q < queries.size(); q++)
    expect_search_agrees(queries[q], expected[q], "query " + std::to_string(q));
  // The last query is the image of swapped_b, so the oracle must count both opening games there.
  EXPECT_GE(expected.back().count, 2) << "both colour-exchanged games reach the position";
  // Every tenth query is also checked under its symmetry images.
  for (std::size_t q = 0; q < queries.size(); q += 10)
    expect_images_agree(queries[q], "query " + std::to_string(q));
}

TEST_F(ThorSearch, ColourExchangedGameIsHandedOutAsPlayed) {
  load_names(2, 1);
  load_games({scored(swapped_b + "c5", 40)});
  // The file holds only a swapped_b game, so this match can only come through the
  // colour-exchanging symmetry.
  database_search(cells(board_after(swapped_a)), 2);
  ASSERT_EQ(get_match_count(), 1);
  // Symmetry 1 (rows reversed) carries the game onto the board: its c5 lies on c4 of the board.
  EXPECT_EQ(get_thor_game_move(0, 7), parse_square("c4"));
  // The next move is counted on the board's square c4, not on the played c5.
  EXPECT_EQ(get_move_frequency(parse_square("c4")), 1);
  int count = 0;
  int moves[60];
  // The full move list is handed out in the game's own coordinates: 8 moves, the seven of the
  // opening plus c5.
  get_thor_game_moves(0, &count, moves);
  ASSERT_EQ(count, 8);
  EXPECT_EQ(moves[0], parse_square("e6"));
  EXPECT_EQ(moves[7], parse_square("c5"));
}

TEST_F(ThorSearch, StatisticsOfTheMatches) {
  struct Case {
    std::vector<int> black_discs;  // of games f5 d6 c3 (first), f5 d6 c5 (the rest)
    int black_wins, draws, white_wins;
    double average;
    int median;
  };
  // The expected numbers follow from the scores. For {32, 20, 64}, 32 is a draw, 20 a white win
  // and 64 a black win; the average is 116/3 and the median is 32. For {30, 31, 40, 41}, the
  // average is 142/4 = 35.5 and the median is 35, the integer part of (31 + 40) / 2.
  const Case cases[] = {
      {{30, 34}, 1, 0, 1, 32.0, 32},
      {{40}, 1, 0, 0, 40.0, 40},
      {{30, 31, 40, 41}, 2, 0, 2, 35.5, 35},
      {{32, 20, 64}, 1, 1, 1, 116.0 / 3, 32},
  };
  for (const Case &c : cases) {
    // The fixture's SetUp runs once per test, so the module is reset here before each case.
    init_thor_database();
    load_names(2, 1);
    std::vector<GameRecord> records;
    for (std::size_t i = 0; i < c.black_discs.size(); i++)
      records.push_back(scored(i == 0 ? "f5d6c3" : "f5d6c5", c.black_discs[i]));
    // This game leaves the searched position after its second move, so it must not count in any
    // statistic.
    records.push_back(scored("f5f6e6", 50));  // another position after two moves
    load_games(records);
    database_search(cells(board_after("f5d6")), 0);
    const std::string label = "first game " + std::to_string(c.black_discs[0]);
    EXPECT_EQ(get_match_count(), static_cast<int>(c.black_discs.size())) << label;
    EXPECT_EQ(get_black_win_count(), c.black_wins) << label;
    EXPECT_EQ(get_draw_count(), c.draws) << label;
    EXPECT_EQ(get_white_win_count(), c.white_wins) << label;
    EXPECT_DOUBLE_EQ(get_black_average_score(), c.average) << label;
    EXPECT_EQ(get_black_median_score(), c.median) << label;
  }
}

TEST_F(ThorSearch, NextMovesScoreForTheSideToMove) {
  load_names(2, 1);
  load_games({scored("f5d6c3", 30), scored("f5d6c3", 32), scored("f5d6c5", 34), scored("f5f6e6", 50)});
  database_search(cells(board_after("f5d6")), 0);
  EXPECT_EQ(get_move_frequency(parse_square("c3")), 2);
  // Of the two c3 games, 30 is a black loss and 32 a draw. A draw counts half, giving (0 + 0.5) /
  // 2 = 0.25.
  EXPECT_DOUBLE_EQ(get_move_win_rate(parse_square("c3")), 0.25) << "a loss and a draw for black";
  EXPECT_EQ(get_move_frequency(parse_square("c5")), 1);
  EXPECT_DOUBLE_EQ(get_move_win_rate(parse_square("c5")), 1.0);
  EXPECT_DOUBLE_EQ(get_move_win_rate(parse_square("a1")), 0.0) << "a square no match continues with";
  // All three f5 d6 games continue with d6. Seen from white, their scores 30, 32 and 34 are a win,
  // a draw and a loss: (1 + 0.5 + 0) / 3 = 0.5.
  database_search(cells(board_after("f5")), 2);
  EXPECT_DOUBLE_EQ(get_move_win_rate(parse_square("d6")), 0.5) << "white's view: a win, a draw and a loss";
  database_search(cells(board_after("f5d6")), 2);
  EXPECT_EQ(get_match_count(), 0) << "black is to move in every game";
}

TEST_F(ThorSearch, ReplayedMovesHandTheSearchTheSideThatMovesNext) {
  // Random games with a pass before the game ends, replayed up to the pass as move sequences
  // without passes (as the benchmark's and the databases' move texts are).
  load_names(2, 1);
  std::mt19937 random(15);
  std::vector<std::pair<SignedMoves, std::size_t>> passing;
  while (passing.size() < 5) {
    const SignedMoves moves = random_game(random, 60);
    for (std::size_t k = 0; k + 1 < moves.size(); k++)
      if ((moves[k] < 0) == (moves[k + 1] < 0)) {
        passing.emplace_back(moves, k + 1);
        break;
      }
  }
  std::vector<GameRecord> records;
  for (const auto &game : passing)
    records.push_back(record_of(game.first));
  load_games(records);
  for (const auto &[moves, played] : passing) {
    reset_thor_board();
    for (std::size_t k = 0; k < played; k++)
      ASSERT_GT(play_thor_move(std::abs(moves[k])), 0);
    // The board alternates sides without knowing about passes, so after the replay it names the
    // side that has to pass, as the next assert checks.
    const int passer = thor_side_to_move;
    const int mover = moves[played] < 0 ? WHITE_SQUARE : BLACK_SQUARE;
    ASSERT_EQ(opponent_of(passer), mover);
    database_search(thor_board.data(), passer);
    EXPECT_EQ(get_match_count(), 0) << "no game goes on with a move of the side that must pass";
    // The implicit pass hands the move to the side that can play, which the following search needs
    // in order to match the games.
    EXPECT_EQ(take_thor_implicit_pass(), mover);
    EXPECT_EQ(thor_side_to_move, mover);
    database_search(thor_board.data(), mover);
    EXPECT_GE(get_match_count(), 1);
    // Called again, it keeps the move with the side that can play.
    EXPECT_EQ(take_thor_implicit_pass(), mover) << "a side that can move keeps the move";
  }
  // At the end of a game neither side can move: the side to move stays.
  reset_thor_board();
  // The whole game is replayed, to its last move.
  for (const int move : passing.front().first)
    ASSERT_GT(play_thor_move(std::abs(move)), 0);
  const int last = thor_side_to_move;
  EXPECT_EQ(take_thor_implicit_pass(), last);
}

TEST_F(ThorSearch, GameEndingAtThePositionMatchesWithoutANextMove) {
  load_names(2, 1);
  load_games({scored("f5d6c3", 33)});
  database_search(cells(board_after("f5d6c3")), 2);
  ASSERT_EQ(get_match_count(), 1);
  // Asking for the fourth move of a three-move game gives -1.
  EXPECT_EQ(get_thor_game_move(0, 3), -1);
  EXPECT_EQ(get_thor_game_move_count(0), 3);
  // A game that ends at the position adds to no square's frequency, across the whole 100-cell
  // board.
  for (int square = 0; square < 100; square++)
    EXPECT_EQ(get_move_frequency(square), 0);
}

TEST_F(ThorSearch, GettersAnswerOutOfRangeQuestionsSafely) {
  load_names(2, 1);
  load_games({scored("f5d6c3", 33)});
  // The start position with side 0 matches every game in the file.
  database_search(cells(ReferenceBoard()), 0);
  ASSERT_EQ(get_match_count(), 1);
  const ThorGameInfo info = get_thor_game(0);
  EXPECT_STREQ(info.black_name, "Player 0");
  EXPECT_STREQ(info.white_name, "Player 1");
  EXPECT_STREQ(info.tournament, "Tournament 0");
  EXPECT_EQ(info.year, 2000);
  EXPECT_EQ(info.black_actual_score, 33);
  // Only game 0 matched, so both -1 and 1 lie outside the match list.
  for (int bad : {-1, 1}) {
    const ThorGameInfo none = get_thor_game(bad);
    EXPECT_STREQ(none.black_name, "");
    EXPECT_EQ(none.year, 0);
    // An out-of-range game reports a black score of 32.
    EXPECT_EQ(none.black_actual_score, 32);
    EXPECT_EQ(get_thor_game_move_count(bad), -1);
    EXPECT_EQ(get_thor_game_move(bad, 0), -1);
    // count starts at 7 to show that the getter overwrites it with 0. No move array is needed for
    // that.
    int count = 7;
    get_thor_game_moves(bad, &count, nullptr);
    EXPECT_EQ(count, 0);
  }
  EXPECT_EQ(get_thor_game_move(0, -1), -1);
  EXPECT_EQ(get_thor_game_move(0, 3), -1);
  EXPECT_EQ(get_move_frequency(-5), 0);
  EXPECT_EQ(get_move_frequency(100), 0);
}

TEST_F(ThorSearch, PrintsTheMatches) {
  load_names(2, 1);
  load_games({scored("f5d6c3", 40), scored("f5d6c5", 24)});
  database_search(cells(board_after("f5d6")), 0);
  std::FILE *stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  // Sorting puts black's 24 discs before 40, so printing one match prints the f5 d6 c5 game.
  EXPECT_EQ(print_thor_matches(stream, 1), 1) << "the first in sort order: black's 24 discs before 40";
  // games[1] of the first database is the second record written, the 24-disc game, printed
  // directly.
  print_thor_game(stream, thor_databases.front().games[1], 1);
  std::rewind(stream);
  // A buffer of 2000 bytes is read into and then trimmed to the number of bytes actually read.
  std::string text(2000, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), stream));
  std::fclose(stream);
  // Moves print as 10 * row + column, so f5, d6 and c5 give 56, 64 and 53.
  std::string expected =
      "\nTournament 0  2000\nPlayer 0 vs Player 1\n24 - 40   [ 32 - 32 perfect ]\n\n"
      "Tournament 0  2000\nPlayer 0 vs Player 1\n24 - 40   [ 32 - 32 perfect ]\n"
      " 56 64 53";
  // The 57 remaining move slots print as 0. A line ends after entries 20, 40 and 60, that is, at k
  // = 19, 39 and 59.
  for (int k = 3; k < 60; k++)
    expected += k % 20 == 19 ? " 0\n" : " 0";
  EXPECT_EQ(text, expected + "\n");
}

TEST_F(ThorSearch, NothingIsFoundWithoutNameListsOrWithoutAPosition) {
  EXPECT_EQ(get_black_median_score(), 0) << "before any search";
  EXPECT_DOUBLE_EQ(get_black_average_score(), 0.0) << "before any search";
  load_games({scored("f5d6", 33)});
  database_search(cells(ReferenceBoard()), 0);
  EXPECT_EQ(get_match_count(), 0) << "no player or tournament list";
  // A search that found nothing reports 32 for both the median and the average.
  EXPECT_EQ(get_black_median_score(), 32);
  EXPECT_DOUBLE_EQ(get_black_average_score(), 32.0);

  load_names(2, 1);
  ReferenceBoard empty;
  empty.cells[44] = empty.cells[45] = 1;
  database_search(cells(empty), 0);
  EXPECT_EQ(get_match_count(), 0) << "fewer than four discs";
}

TEST_F(ThorSearch, OutOfRangeNumbersAreNeitherSelectedNorRead) {
  load_names(2, 1);
  GameRecord unknown_black = scored("f5d6", 20);
  unknown_black.black = 9999;
  GameRecord unknown_tournament = scored("f5f6", 20);
  unknown_tournament.tournament = -3;
  load_games({unknown_black, unknown_tournament});
  database_search(cells(ReferenceBoard()), 0);
  // The game with tournament -3 is never selected. The game with an unknown black player matches,
  // but its name cannot be read from the list.
  ASSERT_EQ(get_match_count(), 1) << "a tournament outside the list is never selected";
  EXPECT_STREQ(get_thor_game(0).black_name, "< Not available >");

  set_player_filter_type(BothSelectedFilter);
  set_year_filter(0, 3000);
  database_search(cells(ReferenceBoard()), 0);
  // Requiring both players to be selected, over a year range covering every game, drops the game
  // with the unknown player as well.
  EXPECT_EQ(get_match_count(), 0) << "an unknown player is not selected";
}

}  // namespace
}  // namespace thor_test

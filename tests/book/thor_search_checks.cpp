// Shared checks of the position search tests.
#include "thor_search_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "book/thor_search.h"

namespace thor_test {

void expect_search_agrees(const Query &query, const OracleResult &expected, const std::string &label) {
  database_search(query.board.cells.data(), query.side_to_move);
  // Each move adds one disc to the starting four, so this is the number of moves played.
  const int n = query.board.discs(0) + query.board.discs(2) - 4;
  // A wrong count stops the check, because every later comparison would differ too.
  ASSERT_EQ(get_match_count(), expected.count) << label;
  EXPECT_EQ(get_black_win_count(), expected.black_wins) << label;
  EXPECT_EQ(get_draw_count(), expected.draws) << label;
  EXPECT_EQ(get_white_win_count(), expected.white_wins) << label;
  EXPECT_DOUBLE_EQ(get_black_average_score(), expected.average) << label;
  EXPECT_EQ(get_black_median_score(), expected.median) << label;
  for (int square = 0; square < 100; square++) {
    EXPECT_EQ(get_move_frequency(square), expected.frequency[square]) << label << " square " << square;
    // The oracle's rate is the mover's score divided by the times the move was played, and 0 for a
    // move never played.
    const double rate = expected.frequency[square] == 0 ? 0.0 : expected.score[square] / expected.frequency[square];
    EXPECT_DOUBLE_EQ(get_move_win_rate(square), rate) << label << " square " << square;
  }
  // n selects each match's next move, as the oracle recorded it.
  EXPECT_EQ(searched_matches(n), expected.matches) << label;
}

void expect_images_agree(const Query &query, const std::string &label) {
  database_search(query.board.cells.data(), query.side_to_move);
  const int count = get_match_count(), black = get_black_win_count(), draws = get_draw_count();
  const double average = get_black_average_score();
  const int median = get_black_median_score();
  int frequency[100];
  for (int square = 0; square < 100; square++)
    frequency[square] = get_move_frequency(square);
  // A symmetric position may send the same game's move to any of the symmetric squares, so
  // frequencies are compared summed over the position's own symmetries.
  std::vector<int> own;
  // t = 0 always qualifies, so own is never empty.
  for (int t = 0; t < 8; t++)
    if (query.board.image(t).same_discs(query.board))
      own.push_back(t);
  // s = 0 is the query itself, already searched above.
  for (int s = 1; s < 8; s++) {
    database_search(query.board.image(s).cells.data(), query.side_to_move);
    const std::string where = label + " image " + std::to_string(s);
    ASSERT_EQ(get_match_count(), count) << where;
    EXPECT_EQ(get_black_win_count(), black) << where;
    EXPECT_EQ(get_draw_count(), draws) << where;
    EXPECT_DOUBLE_EQ(get_black_average_score(), average) << where;
    EXPECT_EQ(get_black_median_score(), median) << where;
    for (int row = 1; row <= 8; row++)
      for (int column = 1; column <= 8; column++) {
        int here = 0, there = 0;
        for (int t : own) {
          // For example, with own = {0} this compares a square's count with the count at its image
          // under s. With more symmetries, each side sums over the square's images.
          here += frequency[image_square(t, 10 * row + column)];
          there += get_move_frequency(image_square(s, image_square(t, 10 * row + column)));
        }
        EXPECT_EQ(here, there) << where << " square " << 10 * row + column;
      }
  }
}

std::vector<Query> queries_from_games(const std::vector<OracleGame> &games, int count, int low, int high,
                                      std::mt19937 &random) {
  std::vector<Query> queries;
  // games must not be empty, and some game must have at least low moves, or no query can be made.
  std::uniform_int_distribution<std::size_t> pick_game(0, games.size() - 1);
  while (static_cast<int>(queries.size()) < count) {
    const OracleGame &game = games[pick_game(random)];
    const int length = static_cast<int>(game.moves.size());
    if (length < low)
      continue;
    // The move number is clamped to the game's length, so a 12-move game with low 9 and high 20
    // gives 9 to 12.
    const int n = std::uniform_int_distribution<int>(low, std::min(high, length))(random);
    ReferenceBoard board;
    for (int k = 0; k < n; k++)
      board.play_with_pass_rule(std::abs(game.moves[k]));
    // The side is the mover of the game's next move, and at the game's end either side is drawn at
    // random.
    const int side = n < length ? (game.moves[n] > 0 ? 0 : 2) : 2 * std::uniform_int_distribution<int>(0, 1)(random);
    // The position is stored as one of its eight images, chosen at random.
    queries.push_back({board.image(std::uniform_int_distribution<int>(0, 7)(random)), side});
  }
  return queries;
}

}  // namespace thor_test

// Games as signed moves: the positions they pass through, their result and game-list lines.
#include "tools/training/game_record.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <random>

namespace {

// A random game to its end, passes left out as in the recorded games.
SignedMoves random_game(unsigned seed) {
  // Seeding one generator per game makes each seed replay the same game, so a failure can be
  // traced back to its seed.
  std::mt19937 random(seed);
  SignedMoves game;
  TrainingPosition position = start_position();
  bool black = true;
  // The game ends after two passes in a row, when neither side has a move; a move resets the
  // count, so passes that are not back to back never end it.
  for (int passes = 0; passes < 2;) {
    std::vector<int> moves;
    TrainingPosition after;
    // Squares are numbered 10 * row + column, with both running from 1 to 8; f5 is row 5, column
    // 6, so it is 56.
    for (int row = 1; row <= 8; row++)
      for (int column = 1; column <= 8; column++)
        if (play_move(position, 10 * row + column, after))
          moves.push_back(10 * row + column);
    if (moves.empty()) {
      passes++;
      position = passed(position);
    } else {
      passes = 0;
      const int move = moves[random() % moves.size()];
      play_move(position, move, after);
      // Black's moves are stored positive and white's negative. A pass leaves no entry, so two
      // entries with the same sign in a row are the only trace of a pass between them.
      game.push_back(black ? move : -move);
      position = after;
    }
    // The colour changes on a pass as well, which keeps the sign of the next stored move right.
    black = !black;
  }
  return game;
}

TEST(GameRecord, FinishedGamesGiveEveryPositionTheirResultAndTheirLine) {
  int games_with_passes = 0;
  for (unsigned seed = 1; seed <= 40; seed++) {
    const SignedMoves game = random_game(seed);
    const std::vector<TrainingPosition> positions = positions_of_game(game);
    // There is one position for each stored move: the position just before it, with the mover to
    // play.
    ASSERT_EQ(positions.size(), game.size());
    for (std::size_t i = 0; i < game.size(); i++) {
      TrainingPosition after;
      EXPECT_TRUE(play_move(positions[i], std::abs(game[i]), after)) << "each position is its mover's";
      // Passes add no disc and every move adds one, so the position before the i-th stored move
      // has exactly i discs played.
      EXPECT_EQ(discs_played(positions[i]), static_cast<int>(i));
      // Two neighbouring entries of the same sign can only mean that the other side passed between
      // them.
      games_with_passes += i > 0 && (game[i] > 0) == (game[i - 1] > 0);
    }
    int difference = 0;
    ASSERT_TRUE(final_difference(game, difference));
    EXPECT_EQ(difference % 2, 0) << "a full board or empty squares given to the winner";

    SignedMoves read;
    int read_difference = 0;
    // The game-list line is read back with the parser, so the writer and the reader must agree on
    // the format.
    ASSERT_TRUE(parse_game_list_line(game_list_line(game, difference), read, read_difference));
    EXPECT_EQ(read, game);
    EXPECT_EQ(read_difference, difference);
  }
  EXPECT_GT(games_with_passes, 0) << "the sample should include passes";
}

TEST(GameRecord, DamagedGamesStopAtTheirFirstIllegalMove) {
  const SignedMoves game = {56, -64, 53, -46};  // f5 d6 c5 f4
  // All four moves are legal in turn, so there is one position before each of them.
  EXPECT_EQ(positions_of_game(game).size(), 4u);
  const SignedMoves wrong_colour = {56, 64};  // d6 is not black's move after f5
  // Only the position before f5 is kept; the walk stops at 64, which is signed as black's move
  // when it is white's turn.
  EXPECT_EQ(positions_of_game(wrong_colour).size(), 1u);
  const SignedMoves occupied = {56, -56};
  // The reply falls on the square f5 already holds, so the walk again stops after the first move.
  EXPECT_EQ(positions_of_game(occupied).size(), 1u);
  int difference;
  // The last position still has a legal move, so no final difference is given.
  EXPECT_FALSE(final_difference(game, difference)) << "the game is not over";
  EXPECT_FALSE(final_difference(wrong_colour, difference));
}

TEST(GameRecord, MalformedGameListLinesAreRefused) {
  SignedMoves game;
  int difference;
  // A line is the signed moves run together, then one space, then the disc difference.
  ASSERT_TRUE(parse_game_list_line("+f5-d6 -2", game, difference));
  EXPECT_EQ(game, (SignedMoves{56, -64}));
  EXPECT_EQ(difference, -2);
  // In turn, these lines have: no difference, an unfinished square, a sign that is neither + nor
  // -, column i, row 9, a difference that is not a number, a difference past 64, a space after the
  // difference, and nothing at all.
  for (const char *line : {"+f5-d6", "+f5-d -2", "*f5 0", "+i5 0", "+f9 0", "+f5 x", "+f5 65", "+f5 2 ", ""})
    EXPECT_FALSE(parse_game_list_line(line, game, difference)) << line;
}

}  // namespace

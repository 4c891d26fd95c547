// What the opening dialog offers and hands back.
#include "window/dialogs/OpeningChoices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "book/opname.h"
#include "model/OthelloGame.h"

namespace {

// The check uses EXPECT rather than ASSERT, so a text the game rejects fails the calling test
// while the game is still returned and the test goes on.
OthelloGame GameOf(const char *moves) {
  OthelloGame game;
  EXPECT_TRUE(game.EnterTextGame(moves));
  return game;
}

TEST(OpeningChoices, NamesAreAllTheOpeningsInByteOrder) {
  const std::vector<std::string> names = SortedOpeningNames();
  // Exactly one name per opening, compared with strcmp so the order is by bytes and not by locale
  // or case rules.
  ASSERT_EQ(names.size(), static_cast<std::size_t>(OPENING_COUNT));
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
    return std::strcmp(a.c_str(), b.c_str()) < 0;
  }));
  // Every listed opening's name leads back to its own sequence; a name not in the list gives empty
  // text.
  for (const OpeningDescriptor &opening : opening_list)
    EXPECT_EQ(OpeningSequence(opening.name), opening.sequence);
  EXPECT_EQ(OpeningSequence("No such opening"), "");
}

TEST(OpeningChoices, OnlyAGameFromTheStartWithMovesOffersItsOwnOpening) {
  EXPECT_FALSE(OffersCurrentOpening(OthelloGame())) << "no move";
  EXPECT_TRUE(OffersCurrentOpening(GameOf("f5d6c3")));

  // The same three moves, but the game now starts from a board that differs from the default one
  // by a black piece at SquareType(1, 1).
  OthelloGame set_up = GameOf("f5d6c3");
  OthelloBoard board;
  board.SetPiece(BLACK_PIECE, SquareType(1, 1));
  set_up = OthelloGame(board, board, BLACK_COLOR, BLACK_COLOR, set_up.GetAllMoves());
  EXPECT_FALSE(OffersCurrentOpening(set_up)) << "set up from another position";

  const OthelloGame white_first(OthelloBoard(), OthelloBoard(), WHITE_COLOR, WHITE_COLOR,
                                GameOf("f5d6c3").GetAllMoves());
  EXPECT_FALSE(OffersCurrentOpening(white_first)) << "white moves first";
}

TEST(OpeningChoices, TheGamesOwnOpeningStopsAtTheFirstPass) {
  EXPECT_EQ(CurrentOpeningMoves(GameOf("f5d6c3d3c4")), "f5d6c3d3c4");
  // Black cannot move after white's twelfth move.
  const OthelloGame game = GameOf("d3c5b6e3f4a7e6g4d6e7f2d2g1");
  // The pass counts as a move, so 13 typed moves make 14 game moves; the opening ends before the
  // pass, leaving 12 moves, 24 characters.
  ASSERT_EQ(game.GetNumberOfMoves(), 14) << "the pass is a move of the game";
  EXPECT_EQ(CurrentOpeningMoves(game), "d3c5b6e3f4a7e6g4d6e7f2d2");
}

}  // namespace

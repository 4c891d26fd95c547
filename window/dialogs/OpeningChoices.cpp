// What the opening dialog offers.
#include "window/dialogs/OpeningChoices.h"

#include "model/OthelloGame.h"

// All three conditions must hold: the standard start position, black to move first, and at least
// one move.
bool OffersCurrentOpening(const OthelloGame &game) {
  return game.GetStartBoard().IsInitialBoard() && game.GetStartColor() == BLACK_COLOR &&
         game.GetNumberOfMoves() > 0;
}

// Stops at the end of the game or at its first pass, so a game that opens with a pass gives an
// empty string.
std::string CurrentOpeningMoves(const OthelloGame &game) {
  std::string moves;
  for (int n = 1; n <= game.GetNumberOfMoves() && !game.GetMove(n).IsPass(); n++)
    moves += game.GetMove(n).GetMoveString();
  return moves;
}

// The position a user builds by hand.
#include "display/panels/PositionSetup.h"

#include "model/NamedOpenings.h"
#include "model/OthelloGame.h"

namespace {

// The centre squares d4, e4, d5 and e5, which always hold a disc.
bool IsCentreSquare(SquareType square) {
  const int cell = square.GetIndex();
  return cell == 44 || cell == 45 || cell == 54 || cell == 55;
}

// The next square in reading order, a1 after h8.
SquareType NextSquare(SquareType square) {
  // Columns run from 1 to 8, so column 8 wraps to column 1 of the next row, and row 8 wraps back
  // to row 1: after h8 comes a1.
  if (square.column < 8)
    return SquareType(square.row, square.column + 1);
  return SquareType(square.row < 8 ? square.row + 1 : 1, 1);
}

}  // namespace

PositionSetup::PositionSetup() = default;

void PositionSetup::Reset() {
  currentSquare = SquareType(1, 1);
  sideToMove = BLACK_COLOR;
  discType = BLACK_PIECE;
  board.Reset();
  DropOpening();
}

void PositionSetup::SetBoard(const OthelloBoard &board_) {
  board = board_;
  DropOpening();
}

void PositionSetup::Clear() {
  board.Reset();
  DropOpening();
}

void PositionSetup::SetColor(ColorType color) {
  sideToMove = color;
  DropOpening();
}

bool PositionSetup::SetPiece(SquareType square) {
  // An off-board square is refused, and so is erasing a centre square; a disc of either colour may
  // still go there. A refusal leaves the current square where it was.
  if (!square.IsOnBoard() || (discType == EMPTY_PIECE && IsCentreSquare(square)))
    return false;
  board.SetPiece(discType, square);
  currentSquare = NextSquare(square);
  DropOpening();
  return true;
}

bool PositionSetup::ChooseOpening(const std::string &name) {
  OthelloGame opening;
  // The opening is replayed into a local game, so a failed replay returns before any member
  // changes.
  if (!ReplayOpening(name, opening))
    return false;
  board = opening.GetBoard();
  sideToMove = opening.GetAtMove();
  openingMoves = opening.GetAllMoves();
  openingName = name;
  openingChosen = true;
  return true;
}

bool PositionSetup::DropOpening() {
  // Reports whether an opening was dropped, so that the panel can show the choice going.
  const bool dropped = openingChosen;
  openingChosen = false;
  openingName.clear();
  openingMoves.Clear();
  return dropped;
}

SetupResult PositionSetup::Result() const {
  SetupResult result;
  result.board = board;
  result.sideToMove = sideToMove;
  // The opening's moves replay from the beginning with black to move, so startBoard keeps its
  // default value.
  if (openingChosen) {
    result.startColor = BLACK_COLOR;
    result.moves = openingMoves;
    result.openingName = openingName;
  } else {
    result.startBoard = board;
    result.startColor = sideToMove;
  }
  return result;
}

std::vector<std::string> OpeningChoices() {
  std::vector<std::string> names = SortedOpeningNames();
  // "---" comes first, so index 0 of the list means no opening.
  names.insert(names.begin(), "---");
  return names;
}

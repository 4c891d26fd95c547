// The position a user builds by hand.
#include "display/panels/PositionSetup.h"

#include <algorithm>
#include <cstring>

#include "book/opname.h"
#include "model/CellBoard.h"
#include "model/TextGameImport.h"

namespace {

// The centre squares d4, e4, d5 and e5, which always hold a disc.
bool IsCentreSquare(SquareType square) {
  const int cell = square.GetIndex();
  return cell == 44 || cell == 45 || cell == 54 || cell == 55;
}

// The next square in reading order, a1 after h8.
SquareType NextSquare(SquareType square) {
  if (square.column < 8) return SquareType(square.row, square.column + 1);
  return SquareType(square.row < 8 ? square.row + 1 : 1, 1);
}

const OpeningDescriptor *FindOpening(const std::string &name) {
  for (const OpeningDescriptor &opening : opening_list)
    if (name == opening.name) return &opening;
  return nullptr;
}

PieceType PieceOfCell(int cell) {
  switch (cell) {
    case CELL_BLACK:
      return BLACK_PIECE;
    case CELL_WHITE:
      return WHITE_PIECE;
    default:
      return EMPTY_PIECE;
  }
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
  if (!square.IsOnBoard() || (discType == EMPTY_PIECE && IsCentreSquare(square))) return false;
  board.SetPiece(discType, square);
  currentSquare = NextSquare(square);
  DropOpening();
  return true;
}

bool PositionSetup::ChooseOpening(const std::string &name) {
  const OpeningDescriptor *opening = FindOpening(name);
  if (opening == nullptr) return false;
  CellBoard start;
  int startSide = SIDE_BLACK;
  SetupImportStartPosition(start, startSide);
  ImportedGame replayed;
  if (sequence_corrupt(opening->sequence, start, startSide, replayed) != 0) return false;

  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column)
      board.SetPiece(PieceOfCell(replayed.board[10 * row + column]), SquareType(row, column));
  sideToMove = replayed.side == SIDE_BLACK ? BLACK_COLOR : WHITE_COLOR;
  // Black moved first, and a pass stands in a list where its side could not move, so the two
  // lists alternate.
  openingMoves.Clear();
  for (int i = 0; i < replayed.black_count + replayed.white_count; ++i) {
    const bool black = i % 2 == 0;
    const int cell = (black ? replayed.black_moves : replayed.white_moves)[i / 2];
    openingMoves.Append(OthelloMove(cell < 0 ? SquareType() : SquareType(cell),
                                    black ? BLACK_COLOR : WHITE_COLOR));
  }
  openingName = opening->name;
  openingChosen = true;
  return true;
}

bool PositionSetup::DropOpening() {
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
  std::vector<std::string> names;
  for (const OpeningDescriptor &opening : opening_list) names.emplace_back(opening.name);
  std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
    return std::strcmp(a.c_str(), b.c_str()) < 0;
  });
  names.erase(std::unique(names.begin(), names.end()), names.end());
  names.insert(names.begin(), "---");
  return names;
}

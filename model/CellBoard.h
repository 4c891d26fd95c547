// A position in the engine's cell codes, as the game importers and the SGF reader build it.
#pragma once

#include <array>

#include "PieceType.h"

// Cell codes of a CellBoard.
enum CellCode { CELL_BLACK = 0, CELL_EMPTY = 1, CELL_WHITE = 2, CELL_OUTSIDE = 3 };

// Sides to move in the same codes; the opponent of side s is 2 - s.
constexpr int SIDE_BLACK = CELL_BLACK;
constexpr int SIDE_WHITE = CELL_WHITE;

// The cell code of a front-end piece; anything but a disc is empty.
constexpr CellCode CellOfPiece(PieceType piece) {
  switch (piece) {
    case BLACK_PIECE: return CELL_BLACK;
    case WHITE_PIECE: return CELL_WHITE;
    default: return CELL_EMPTY;
  }
}

// 100 cells indexed 10 * row + column, rows and columns 0 to 9; rows and columns 0 and 9 form the
// outside ring, so the squares a1 to h8 are the cells 11 to 88.
using CellBoard = std::array<int, 100>;

// The board without a disc: the 64 squares empty, the ring outside.
constexpr CellBoard EmptyCellBoard() {
  CellBoard cells{};
  for (int cell = 0; cell < 100; ++cell) {
    const int row = cell / 10;
    const int column = cell % 10;
    cells[cell] = row >= 1 && row <= 8 && column >= 1 && column <= 8 ? CELL_EMPTY : CELL_OUTSIDE;
  }
  return cells;
}

// The cell of the square in column letter 'a' to 'h' (either case) and row digit '1' to '8', or -1
// when the two characters do not name a square.
constexpr int cell_of_square_text(char letter, char digit) {
  const char lower =
      letter >= 'A' && letter <= 'H' ? static_cast<char>(letter - 'A' + 'a') : letter;
  if (lower < 'a' || lower > 'h' || digit < '1' || digit > '8')
    return -1;
  return 10 * (digit - '0') + (lower - 'a' + 1);
}

// Boards for tests, drawn as eight rows of "X" (black), "O" (white) and "." (empty).
#pragma once

#include <array>
#include <string>

#include "model/OthelloBoard.h"

inline OthelloBoard BoardFromDiagram(const std::array<std::string, 8> &rows) {
  OthelloBoard board;
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++) {
      char cell = rows[row - 1][column - 1];
      PieceType piece = cell == 'X' ? BLACK_PIECE : cell == 'O' ? WHITE_PIECE : EMPTY_PIECE;
      board.SetPiece(piece, SquareType(row, column));
    }
  return board;
}

inline std::array<std::string, 8> DiagramOf(const OthelloBoard &board) {
  std::array<std::string, 8> rows;
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++) {
      PieceType piece = board.GetPiece(SquareType(row, column));
      rows[row - 1] += piece == BLACK_PIECE ? 'X' : piece == WHITE_PIECE ? 'O' : '.';
    }
  return rows;
}

// A square from its name, as "f5".
inline SquareType Square(const char *name) { return SquareType(name[1] - '0', name[0] - 'a' + 1); }

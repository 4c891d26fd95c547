// The front-end's model of one Othello position.
#pragma once

#include <cstdio>

#include "CellBoard.h"
#include "ColorType.h"
#include "PieceType.h"
#include "SquareType.h"

class Language;
class OthelloMove;

// 100 cells indexed 10 * row + column; rows and columns 0 and 9 form an always-empty ring round
// the 64 playable squares, so every scan along a line stops on the ring without a bounds test.
// The disc counts always match the cells. The side to move is kept by the game record.
class OthelloBoard {
 public:
  static constexpr int CELL_COUNT = 100;
  // Bytes of the board image inside a game file: every cell as a 32-bit piece code.
  static constexpr int IMAGE_SIZE = 4 * CELL_COUNT;

  // The start position.
  OthelloBoard();

  // Compares the 64 playable squares only.
  bool operator==(const OthelloBoard &other) const;

  void Reset();
  // Reflection in the a1-h8 diagonal: (row, column) to (column, row).
  void TransposeInDownDiagonal();
  // Reflection in the a8-h1 diagonal: (row, column) to (9 - column, 9 - row).
  void TransposeInUpDiagonal();
  // Quarter turn anticlockwise on the screen: (row, column) to (9 - column, row).
  void Rotate90Degrees();

  // Puts the piece on a board square without flipping anything; other squares are ignored.
  void SetPiece(PieceType piece, SquareType square);
  PieceType GetPiece(SquareType square) const;

  int GetNumberOfDiscs() const { return blackCount + whiteCount; }
  int GetNumberOfBlackDiscs() const { return blackCount; }
  int GetNumberOfWhiteDiscs() const { return whiteCount; }
  int GetNumberOfBlackMoves() const { return CountMoves(BLACK_COLOR); }
  int GetNumberOfWhiteMoves() const { return CountMoves(WHITE_COLOR); }
  bool IsInitialBoard() const;
  // The position in cell codes, the ring outside.
  CellBoard Cells() const;
  // The four centre squares hold discs, as in every position a game from a start reaches; the
  // engine searches no other.
  bool HasCentreDiscs() const;

  // True when the side may play on the cell: a playable empty square that flips something.
  bool IsValid(int cell, ColorType color) const;
  bool IsAttacked(SquareType square, ColorType color) const;
  // A pass is valid exactly when its side has no legal square.
  bool ValidMove(const OthelloMove &move) const;
  // Plays the move with all its flips; false, with the board unchanged, for an invalid move.
  bool MakeMove(const OthelloMove &move);

  // Board pictures, through the installed display services. The language is not used: a board
  // picture holds no words.
  bool ExportBmpBoard(const Language *language, const char *path, int size) const;
  bool ExportPngBoard(const Language *language, const char *path, int size) const;

  // Writes the board image; true when all of it was written.
  bool FWrite(FILE *file) const;
  // Reads a board image; false, with the board unchanged, when the image is short or damaged
  // (a piece code other than 0, 1 or 2, or a disc on the ring).
  bool FRead(FILE *file);

 private:
  int CountMoves(ColorType color) const;
  // Counts the discs of both colours from the cells.
  void RecountDiscs();
  template <typename Mapping>
  void Transform(Mapping map);

  int cells[CELL_COUNT];
  int blackCount;
  int whiteCount;
};

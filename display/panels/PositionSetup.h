// The position a user builds by hand: discs placed square by square or a named opening replayed
// from the start, and the side to move.
#pragma once

#include <string>
#include <vector>

#include "model/ColorType.h"
#include "model/OthelloBoard.h"
#include "model/OthelloMoveList.h"
#include "model/PieceType.h"
#include "model/SquareType.h"

// The game a finished set-up starts.
struct SetupResult {
  OthelloBoard startBoard;
  OthelloBoard board;
  ColorType startColor = BLACK_COLOR;
  ColorType sideToMove = BLACK_COLOR;
  OthelloMoveList moves;
  std::string openingName;
};

// A chosen opening holds only while the board and the side to move are the ones its moves give:
// any other change of either drops it, the board staying as it then is.
class PositionSetup {
 public:
  // The start position, black to move, black discs to place from a1 on, no opening.
  PositionSetup();

  // Back to the state of a new set-up.
  void Reset();
  void SetBoard(const OthelloBoard &board);
  // The start position; disc type, side to move and next square stay.
  void Clear();
  // What a click puts on a square.
  void SetDiscType(PieceType type) { discType = type; }
  void SetColor(ColorType color);

  // Puts the disc type on the square and makes the square after it, in reading order, the next
  // one. The four centre discs cannot be erased: false, with nothing changed.
  bool SetPiece(SquareType square);

  // Replays the named opening from the start position; false, with nothing changed, for a name
  // not in the table or moves that do not replay.
  bool ChooseOpening(const std::string &name);
  // Forgets a chosen opening; true when there was one.
  bool DropOpening();

  // With an opening, the game from the start position through its moves; otherwise the board as
  // the start of a game without moves.
  SetupResult Result() const;

  const OthelloBoard &GetBoard() const { return board; }
  ColorType GetSideToMove() const { return sideToMove; }
  PieceType GetDiscType() const { return discType; }
  // The square the keyboard fills next.
  SquareType GetCurrentSquare() const { return currentSquare; }
  bool IsOpeningChosen() const { return openingChosen; }
  const std::string &GetOpeningName() const { return openingName; }
  const OthelloMoveList &GetOpeningMoves() const { return openingMoves; }

 private:
  PieceType discType = BLACK_PIECE;
  ColorType sideToMove = BLACK_COLOR;
  OthelloBoard board;
  OthelloMoveList openingMoves;
  std::string openingName;
  bool openingChosen = false;
  SquareType currentSquare{1, 1};
};

// What the opening list offers: "---" for none, then every named opening in byte order.
std::vector<std::string> OpeningChoices();

// The game record: playing, taking back, transforms and its texts.
#include "OthelloGame.h"

#include <algorithm>
#include <cctype>

#include "BoundedText.h"

OthelloGame::OthelloGame() = default;

OthelloGame::OthelloGame(OthelloBoard startBoard_, OthelloBoard board_, ColorType startColor_,
                         ColorType atMove_, OthelloMoveList moves_)
    : startBoard(startBoard_),
      board(board_),
      moves(moves_),
      startColor(startColor_),
      atMove(atMove_) {}

void OthelloGame::Reset() {
  fileName.clear();
  info[0] = '\0';
  board.Reset();
  startBoard.Reset();
  moves.Clear();
  atMove = startColor = BLACK_COLOR;
  // Both clocks are stopped before the reset: Stop folds a running span into used and may extend
  // the allowance, while ResetSide clears used and takes the extension back but leaves running as
  // it is.
  clock.StopBlackClock();
  clock.StopWhiteClock();
  clock.ResetBlackClock();
  clock.ResetWhiteClock();
  std::fill(std::begin(openingNames), std::end(openingNames), std::string());
}

void OthelloGame::Rewind() {
  // Opening names are kept, so they reappear as the same moves are played again.
  board = startBoard;
  moves.Clear();
  atMove = startColor;
}

void OthelloGame::TransposeInDownDiagonal() {
  startBoard.TransposeInDownDiagonal();
  board.TransposeInDownDiagonal();
  moves.TransposeInDownDiagonal();
}

void OthelloGame::TransposeInUpDiagonal() {
  startBoard.TransposeInUpDiagonal();
  board.TransposeInUpDiagonal();
  moves.TransposeInUpDiagonal();
}

void OthelloGame::Rotate90Degrees() {
  startBoard.Rotate90Degrees();
  board.Rotate90Degrees();
  moves.Rotate90Degrees();
}

bool OthelloGame::MakeMove(const OthelloMove &move, bool copyOpeningName) {
  // The board refuses an illegal move before anything else changes, which leaves the game as it
  // was when false is returned.
  if (!board.MakeMove(move))
    return false;
  atMove = OpponentOf(move.GetColor());
  moves.Append(move);
  // The slot of the position just reached: the first move gives slot 0, which has no earlier
  // position to copy from and so starts empty.
  int slot = CurrentOpeningSlot();
  if (copyOpeningName && slot >= 0)
    openingNames[slot] = slot == 0 ? std::string() : openingNames[slot - 1];
  return true;
}

void OthelloGame::TakeBackMove() {
  // Replays every move but the last from the start board instead of undoing one, so the board and
  // the side to move come from MakeMove alone. Opening names are not copied during the replay, so
  // the stored ones are kept.
  OthelloMoveList played = moves;
  board = startBoard;
  moves.Clear();
  for (int i = 0; i + 1 < played.Size(); i++)
    MakeMove(played[i], false);
  // When one move is taken back from one, the loop plays nothing and atMove would still show the
  // taken-back state, so it is set from the start colour.
  if (moves.Size() == 0)
    atMove = startColor;
  // Clears the slot of the move taken back: with 5 moves, 4 are replayed and slot 4, which belongs
  // to move 5, is emptied.
  if (moves.Size() < OPENING_SLOTS)
    openingNames[moves.Size()].clear();
}

bool OthelloGame::IsGameOver() const {
  return board.ValidMove(OthelloMove(SquareType(), BLACK_COLOR)) &&
         board.ValidMove(OthelloMove(SquareType(), WHITE_COLOR));
}

bool OthelloGame::HoldsLegalGame() const {
  if (!startBoard.HasCentreDiscs())
    return false;
  // Replays a copy from the start board, checking that the movers alternate from the start colour,
  // and then that the result matches the stored board and side to move.
  OthelloBoard replayed = startBoard;
  ColorType mover = startColor;
  for (int i = 0; i < moves.Size(); i++) {
    if (moves[i].GetColor() != mover || !replayed.MakeMove(moves[i]))
      return false;
    mover = OpponentOf(mover);
  }
  return replayed == board && mover == atMove;
}

bool OthelloGame::IsLearnable() const {
  return IsGameOver() && startBoard.IsInitialBoard() && startColor == BLACK_COLOR;
}

OthelloMove OthelloGame::GetLastMove() const {
  return moves.Size() > 0 ? moves[moves.Size() - 1] : OthelloMove();
}

int OthelloGame::CurrentOpeningSlot() const {
  // Move n uses slot n - 1: no moves give -1, and move 129 gives 128, which is out of range, so -1
  // as well.
  int slot = moves.Size() - 1;
  return slot < OPENING_SLOTS ? slot : -1;
}

void OthelloGame::SetOpeningName(const std::string &name) {
  int slot = CurrentOpeningSlot();
  if (slot >= 0)
    openingNames[slot] = name;
}

std::string OthelloGame::GetOpeningName() const {
  int slot = CurrentOpeningSlot();
  return slot >= 0 ? openingNames[slot] : std::string();
}

void OthelloGame::GetPrincipalVariation(char *buffer, int size) const {
  if (moves.Size() > 0)
    moves[moves.Size() - 1].GetPrincipalVariationString(buffer, size);
  else
    CopyBoundedText(buffer, size, "");
}

bool OthelloGame::IsPrefixOf(const OthelloGame &other) const {
  // Only squares and colours are compared, so the stored evaluations may differ; a game of equal
  // length also counts as a prefix.
  if (other.moves.Size() < moves.Size() || other.startColor != startColor)
    return false;
  for (int i = 0; i < moves.Size(); i++)
    if (moves[i].GetSquare() != other.moves[i].GetSquare() ||
        moves[i].GetColor() != other.moves[i].GetColor())
      return false;
  return startBoard == other.startBoard;
}

std::string OthelloGame::GetBaseFileName() const {
  const std::string extension = ".kvn";
  // A name that is only ".kvn" has no stem, so it gives an empty name.
  if (fileName.size() <= extension.size())
    return {};
  std::size_t stem = fileName.size() - extension.size();
  for (std::size_t i = 0; i < extension.size(); i++)
    if (std::tolower(static_cast<unsigned char>(fileName[stem + i])) != extension[i])
      return {};
  return fileName.substr(0, stem);
}

void OthelloGame::GetGameInfo(char *buffer, int size) const { CopyBoundedText(buffer, size, info); }

void OthelloGame::SetGameInfo(const char *text) { CopyBoundedText(info, INFO_SIZE, text); }

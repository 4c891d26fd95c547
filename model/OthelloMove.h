// One move of a game with the engine's evaluation of it.
#pragma once

#include <cstdio>
#include <string>

#include "ColorType.h"
#include "MoveEvaluationType.h"
#include "SquareType.h"

// A plain copyable value. Its two texts hold at most TEXT_SIZE - 1 characters: an information
// text (empty in every move the program makes) and the principal variation, the expected
// continuation as two-character moves ("--" for a pass) separated by single blanks.
class OthelloMove {
 public:
  static constexpr int TEXT_SIZE = 64;
  // Bytes of a move record in the native game file, and of the older revision's record.
  static constexpr int RECORD_SIZE = 233;
  static constexpr int OLD_RECORD_SIZE = 272;

  // A pass by black without evaluation.
  OthelloMove() = default;
  OthelloMove(SquareType square, ColorType color);
  OthelloMove(SquareType square, ColorType color, MoveEvaluationType evaluation,
              const char *principalVariation, const char *info, int evalDepth, int moveTime);

  SquareType GetSquare() const { return square; }
  ColorType GetColor() const { return color; }
  bool IsPass() const { return square.IsPass(); }

  MoveEvaluationType GetEvalInfo() const { return evaluation; }
  void SetEvalInfo(MoveEvaluationType evaluation_) { evaluation = evaluation_.Bounded(); }
  // The depth the search reached when it chose or evaluated the move.
  int GetEvalDepth() const { return evalDepth; }
  void SetEvalDepth(int depth) { evalDepth = depth; }
  // Whole seconds the engine spent on the move.
  int GetMoveTime() const { return moveTime; }
  void SetMoveTime(int seconds) { moveTime = seconds; }

  // Copy at most size - 1 characters into the buffer, always terminated.
  void GetPrincipalVariationString(char *buffer, int size) const;
  void GetInfoString(char *buffer, int size) const;
  // Keep at most TEXT_SIZE - 1 characters; a null text changes nothing.
  void SetPrincipalVariationString(const char *text);
  void SetInfoString(const char *text);
  // Takes the evaluation, both texts, the depth and the time of the other move.
  void CopyEvalInfo(const OthelloMove &other);

  // "--" for a pass, otherwise the column letter and the row digit, as "f5".
  std::string GetMoveString() const;
  // The evaluation in words of the current language; otherSide shows it from the opponent's
  // point of view, withDepth adds the search depth to a midgame score.
  std::string GetScoreString(bool otherSide, bool withDepth) const;
  std::string GetShortScoreString(bool otherSide, bool withDepth) const;
  // The evaluation text into the buffer: at most size - 1 characters, always terminated.
  void ProduceEvalText(char *buffer, int size, bool shortForm, bool otherSide,
                       bool withDepth) const;

  // The board's transforms, applied to the square and the principal variation.
  void TransposeInDownDiagonal();
  void TransposeInUpDiagonal();
  void Rotate90Degrees();

  // Writes the move record; true when all of it was written.
  bool FWrite(FILE *file) const;
  // Reads a record of the current or (oldForm) the older revision, which holds no evaluation.
  // False, with the move unchanged, on a short read or a damaged record: a colour other than
  // black or white, or a square that is neither a pass nor one of the 64 board squares.
  bool FRead(FILE *file, bool oldForm);

 private:
  // Rewrite every square of the principal variation with the transform's mapping.
  void TransposePVInDownDiagonal();
  void TransposePVInUpDiagonal();
  void RotatePV90Degrees();
  template <typename Mapping>
  void TransformPV(Mapping map);

  SquareType square;
  ColorType color = BLACK_COLOR;
  char info[TEXT_SIZE] = "";
  MoveEvaluationType evaluation;
  char principalVariation[TEXT_SIZE] = "";
  int evalDepth = 0;
  int moveTime = 0;
};

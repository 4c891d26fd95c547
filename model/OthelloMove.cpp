// Moves: construction, texts, transforms and the move record of the native game file.
#include "OthelloMove.h"

#include "BoundedText.h"
#include "RecordBytes.h"

namespace {

// Square mappings of the three board transforms.
SquareType DownDiagonalImage(SquareType s) { return {s.column, s.row}; }
// Reflects in the other diagonal: the row becomes 9 - column and the column becomes 9 - row. So a1
// (row 1, column 1) goes to h8, and c4 (row 4, column 3) goes to e6.
SquareType UpDiagonalImage(SquareType s) { return {9 - s.column, 9 - s.row}; }
// Quarter turn: the row becomes 9 - column and the column takes the old row. So a1 goes to a8, and
// h1 (row 1, column 8) goes to a1.
SquareType QuarterTurnImage(SquareType s) { return {9 - s.column, s.row}; }

}  // namespace

OthelloMove::OthelloMove(SquareType square_, ColorType color_) : square(square_), color(color_) {}

OthelloMove::OthelloMove(SquareType square_, ColorType color_, MoveEvaluationType evaluation_,
                         const char *principalVariation_, const char *info_, int evalDepth_,
                         int moveTime_)
    : square(square_),
      color(color_),
      evaluation(evaluation_.Bounded()),
      evalDepth(evalDepth_),
      moveTime(moveTime_) {
  // Each text is cut to TEXT_SIZE - 1 characters; the evaluation above is stored bounded, as
  // SetEvalInfo and FRead store it.
  CopyBoundedText(principalVariation, TEXT_SIZE, principalVariation_);
  CopyBoundedText(info, TEXT_SIZE, info_);
}

void OthelloMove::GetPrincipalVariationString(char *buffer, int size) const {
  CopyBoundedText(buffer, size, principalVariation);
}

void OthelloMove::GetInfoString(char *buffer, int size) const {
  CopyBoundedText(buffer, size, info);
}

void OthelloMove::SetPrincipalVariationString(const char *text) {
  if (text != nullptr)
    CopyBoundedText(principalVariation, TEXT_SIZE, text);
}

void OthelloMove::SetInfoString(const char *text) {
  if (text != nullptr)
    CopyBoundedText(info, TEXT_SIZE, text);
}

// The square and colour of this move are kept; only the evaluation, texts, depth and time are
// taken over.
void OthelloMove::CopyEvalInfo(const OthelloMove &other) {
  evaluation = other.evaluation;
  CopyBoundedText(principalVariation, TEXT_SIZE, other.principalVariation);
  CopyBoundedText(info, TEXT_SIZE, other.info);
  evalDepth = other.evalDepth;
  moveTime = other.moveTime;
}

// Column 1 gives 'a' and the row is one digit, so row 5, column 6 gives "f5".
std::string OthelloMove::GetMoveString() const {
  if (IsPass())
    return "--";
  return {static_cast<char>('a' + square.column - 1), static_cast<char>('0' + square.row)};
}

// A square with a zero row or column keeps its value, and only the other squares are mapped. The
// variation is rewritten in either case, and the two other transforms follow the same pattern.
void OthelloMove::TransposeInDownDiagonal() {
  if (square.row != 0 && square.column != 0)
    square = DownDiagonalImage(square);
  TransposePVInDownDiagonal();
}

void OthelloMove::TransposeInUpDiagonal() {
  if (square.row != 0 && square.column != 0)
    square = UpDiagonalImage(square);
  TransposePVInUpDiagonal();
}

void OthelloMove::Rotate90Degrees() {
  if (square.row != 0 && square.column != 0)
    square = QuarterTurnImage(square);
  RotatePV90Degrees();
}

// The variation is read in steps of a move and its blank; anything that is not a square
// ("--" for a pass) stays as it is.
template <typename Mapping>
void OthelloMove::TransformPV(Mapping map) {
  // Each step reads a letter and digit at i and i + 1 and expects a blank at i + 2. Down-diagonal
  // example: "f5 d6" becomes e6 at 0, then d6 (row 6, column 4) becomes f4 at 3, and the
  // terminator at 5 ends the loop.
  for (int i = 0; principalVariation[i] != '\0' && principalVariation[i + 1] != '\0'; i += 3) {
    char &letter = principalVariation[i];
    char &digit = principalVariation[i + 1];
    // Only letters a to h followed by digits 1 to 8 count as squares; any other pair stays
    // untouched, so the text keeps its length.
    if (letter >= 'a' && letter <= 'h' && digit >= '1' && digit <= '8') {
      SquareType image = map(SquareType(digit - '0', letter - 'a' + 1));
      letter = static_cast<char>('a' + image.column - 1);
      digit = static_cast<char>('0' + image.row);
    }
    // Stops at the terminator after the last pair, because stepping three places on would read
    // past the end of the text.
    if (principalVariation[i + 2] == '\0')
      break;
  }
}

void OthelloMove::TransposePVInDownDiagonal() { TransformPV(DownDiagonalImage); }

void OthelloMove::TransposePVInUpDiagonal() { TransformPV(UpDiagonalImage); }

void OthelloMove::RotatePV90Degrees() { TransformPV(QuarterTurnImage); }

// The field order here is the layout that FRead reads back. With four-byte Int32, eight-byte
// Double and TEXT_SIZE-byte texts, the fields plus 64 zero bytes fill RECORD_SIZE (233).
bool OthelloMove::FWrite(FILE *file) const {
  unsigned char record[RECORD_SIZE];
  RecordWriter writer(record);
  writer.Int32(color);
  writer.Int32(square.GetIndex());
  writer.Int32(evalDepth);
  writer.Int32(moveTime);
  writer.Text(info, TEXT_SIZE);
  writer.Int32(evaluation.type);
  writer.Int32(evaluation.result);
  writer.Int32(evaluation.score);
  writer.Double(evaluation.probability);
  writer.Int32(evaluation.depth);
  writer.Byte(evaluation.book ? 1 : 0);
  writer.Text(principalVariation, TEXT_SIZE);
  writer.Zeros(64);  // reserved
  return WriteBytes(file, record, RECORD_SIZE);
}

bool OthelloMove::FRead(FILE *file, bool oldForm) {
  // Sized for the larger older record so that either form fits; only the chosen form's size is
  // read.
  unsigned char record[OLD_RECORD_SIZE];
  if (!ReadBytes(file, record, oldForm ? OLD_RECORD_SIZE : RECORD_SIZE))
    return false;
  RecordReader reader(record);
  // Every field goes into a copy that is assigned only at the end, so a rejected record leaves the
  // move as it was. In the older form, the copy keeps this move's evaluation.
  OthelloMove read = *this;
  std::int32_t colorCode = reader.Int32();
  std::int32_t squareCode = reader.Int32();
  // A move on a ring cell would be played there, where the board's scans wrap round. A code that
  // is no cell index at all is reported by SquareType and read as a pass, which the replay
  // refuses wherever a pass is not legal.
  const bool ringCell = squareCode > 0 && squareCode <= 99 && !IsBoardCell(squareCode);
  if ((colorCode != BLACK_COLOR && colorCode != WHITE_COLOR) || ringCell)
    return false;
  read.color = static_cast<ColorType>(colorCode);
  read.square = SquareType(squareCode);
  read.evalDepth = reader.Int32();
  read.moveTime = reader.Int32();
  // The older record has two 128-byte texts after four integers (16 + 128 + 128 = 272), each kept
  // to TEXT_SIZE - 1 characters.
  if (oldForm) {
    reader.Text(read.info, TEXT_SIZE, 128);
    reader.Text(read.principalVariation, TEXT_SIZE, 128);
  } else {
    reader.Text(read.info, TEXT_SIZE, TEXT_SIZE);
    read.evaluation.type = reader.Int32();
    read.evaluation.result = reader.Int32();
    read.evaluation.score = reader.Int32();
    read.evaluation.probability = reader.Double();
    read.evaluation.depth = reader.Int32();
    read.evaluation.book = reader.Byte() != 0;
    // The file's evaluation is bounded the same way as one passed to SetEvalInfo, whatever values
    // the file held.
    read.evaluation = read.evaluation.Bounded();
    reader.Text(read.principalVariation, TEXT_SIZE, TEXT_SIZE);
  }
  *this = read;
  return true;
}

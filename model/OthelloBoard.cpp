// Legality, moves, transforms and the file image of the front-end's board.
#include "OthelloBoard.h"

#include <algorithm>

#include "DisplayServices.h"
#include "OthelloMove.h"
#include "RecordBytes.h"

namespace {

// Cell-index steps of the eight directions: up, up-right, right, down-right, down, down-left,
// left, up-left.
constexpr int DIRECTIONS[8] = {-10, -9, 1, 11, 10, 9, -1, -11};

// Any colour other than white counts as black.
PieceType PieceOf(ColorType color) { return color == WHITE_COLOR ? WHITE_PIECE : BLACK_PIECE; }

PieceType OpponentPieceOf(ColorType color) {
  return color == WHITE_COLOR ? BLACK_PIECE : WHITE_PIECE;
}

}  // namespace

OthelloBoard::OthelloBoard() { Reset(); }

// The ring is not compared, and the counts follow from the cells.
bool OthelloBoard::operator==(const OthelloBoard &other) const {
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++)
      if (cells[10 * row + column] != other.cells[10 * row + column])
        return false;
  return true;
}

void OthelloBoard::Reset() {
  std::fill(std::begin(cells), std::end(cells), EMPTY_PIECE);
  // d4 and e5 are white, e4 and d5 black.
  cells[44] = cells[55] = WHITE_PIECE;
  cells[45] = cells[54] = BLACK_PIECE;
  blackCount = whiteCount = 2;
}

// Moves the piece of every playable square (row, column) to the square the mapping gives.
template <typename Mapping>
void OthelloBoard::Transform(Mapping map) {
  // The copy is needed because a target written early may be a source not yet read.
  int source[CELL_COUNT];
  std::copy(std::begin(cells), std::end(cells), source);
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++) {
      SquareType target = map(row, column);
      // Only playable cells are written, so the ring stays empty; the disc counts stay right
      // because the discs are only moved.
      cells[target.GetIndex()] = source[10 * row + column];
    }
}

void OthelloBoard::TransposeInDownDiagonal() {
  Transform([](int row, int column) { return SquareType(column, row); });
}

void OthelloBoard::TransposeInUpDiagonal() {
  Transform([](int row, int column) { return SquareType(9 - column, 9 - row); });
}

void OthelloBoard::Rotate90Degrees() {
  // For example, (1, 1) goes to (8, 1), so a1 becomes a8, and (1, 8) goes to (1, 1).
  Transform([](int row, int column) { return SquareType(9 - column, row); });
}

void OthelloBoard::SetPiece(PieceType piece, SquareType square) {
  // The ring stays empty: the scans rely on it.
  if (!square.IsOnBoard())
    return;
  // Taking off the old piece's count and adding the new one keeps the counts equal to the cells.
  int &cell = cells[square.GetIndex()];
  if (cell == BLACK_PIECE)
    blackCount--;
  if (cell == WHITE_PIECE)
    whiteCount--;
  cell = piece;
  if (piece == BLACK_PIECE)
    blackCount++;
  if (piece == WHITE_PIECE)
    whiteCount++;
}

PieceType OthelloBoard::GetPiece(SquareType square) const {
  return static_cast<PieceType>(cells[square.GetIndex()]);
}

bool OthelloBoard::IsInitialBoard() const {
  // The counts are checked first as a cheap test before the four centre cells.
  return blackCount == 2 && whiteCount == 2 && cells[44] == WHITE_PIECE &&
         cells[45] == BLACK_PIECE && cells[54] == BLACK_PIECE && cells[55] == WHITE_PIECE;
}

CellBoard OthelloBoard::Cells() const {
  CellBoard result;
  // The ring cells are marked CELL_OUTSIDE; only the 64 squares carry pieces.
  result.fill(CELL_OUTSIDE);
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++) {
      const int cell = 10 * row + column;
      result[cell] = CellOfPiece(static_cast<PieceType>(cells[cell]));
    }
  return result;
}

bool OthelloBoard::HasCentreDiscs() const {
  return cells[44] != EMPTY_PIECE && cells[45] != EMPTY_PIECE && cells[54] != EMPTY_PIECE &&
         cells[55] != EMPTY_PIECE;
}

bool OthelloBoard::IsValid(int cell, ColorType color) const {
  // Ring cells inside 11..88 (19, 20, ...) are refused too: a scan from them wraps round a row.
  if (!IsBoardCell(cell) || cells[cell] != EMPTY_PIECE)
    return false;
  PieceType own = PieceOf(color);
  PieceType opponent = OpponentPieceOf(color);
  for (int step : DIRECTIONS) {
    // Walks over the opponent's discs. A line counts only when at least one was passed and the
    // walk ends on an own disc; an empty cell or the ring stops it. For example, black on d3 with
    // white on d4 and black on d5 is legal.
    int run = cell + step;
    while (cells[run] == opponent)
      run += step;
    if (run != cell + step && cells[run] == own)
      return true;
  }
  return false;
}

bool OthelloBoard::IsAttacked(SquareType square, ColorType color) const {
  return IsValid(square.GetIndex(), color);
}

int OthelloBoard::CountMoves(ColorType color) const {
  int count = 0;
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++)
      if (IsValid(10 * row + column, color))
        count++;
  return count;
}

bool OthelloBoard::ValidMove(const OthelloMove &move) const {
  if (move.IsPass())
    return CountMoves(move.GetColor()) == 0;
  return IsValid(move.GetSquare().GetIndex(), move.GetColor());
}

bool OthelloBoard::MakeMove(const OthelloMove &move) {
  if (!ValidMove(move))
    return false;
  // A valid pass changes no cell; the side to move is kept by the game record.
  if (move.IsPass())
    return true;
  int cell = move.GetSquare().GetIndex();
  PieceType own = PieceOf(move.GetColor());
  PieceType opponent = OpponentPieceOf(move.GetColor());
  cells[cell] = own;
  int flipped = 0;
  for (int step : DIRECTIONS) {
    int run = cell + step;
    while (cells[run] == opponent)
      run += step;
    // A line that no own disc closes flips nothing in that direction.
    if (cells[run] != own)
      continue;
    // Walks back from the closing disc to the placed one, flipping and counting each disc. In the
    // d3 example, only d4 flips, so flipped is 1.
    for (run -= step; run != cell; run -= step, flipped++)
      cells[run] = own;
  }
  int &ownCount = own == BLACK_PIECE ? blackCount : whiteCount;
  int &opponentCount = own == BLACK_PIECE ? whiteCount : blackCount;
  // The placed disc is counted along with the flips. For example, black's first move from 2 and 2
  // gives black 4 and white 1.
  ownCount += flipped + 1;
  opponentCount -= flipped;
  return true;
}

bool OthelloBoard::ExportBmpBoard(const Language *, const char *path, int size) const {
  // Called without a null test: InstalledDisplayServices hands out services with every member set.
  return InstalledDisplayServices().bmpPosition(*this, path, size);
}

bool OthelloBoard::ExportPngBoard(const Language *, const char *path, int size) const {
  return InstalledDisplayServices().pngPosition(*this, path, size);
}

bool OthelloBoard::FWrite(FILE *file) const {
  // Each of the 100 cells, ring included, goes into the 400-byte image.
  unsigned char image[IMAGE_SIZE];
  RecordWriter writer(image);
  for (int cell : cells)
    writer.Int32(cell);
  return WriteBytes(file, image, IMAGE_SIZE);
}

bool OthelloBoard::FRead(FILE *file) {
  unsigned char image[IMAGE_SIZE];
  if (!ReadBytes(file, image, IMAGE_SIZE))
    return false;
  RecordReader reader(image);
  int read[CELL_COUNT];
  // Every cell is checked before anything changes, and a disc on the ring fails the read.
  for (int i = 0; i < CELL_COUNT; i++) {
    read[i] = reader.Int32();
    bool playable = IsBoardCell(i);
    bool known = read[i] == BLACK_PIECE || read[i] == WHITE_PIECE || read[i] == EMPTY_PIECE;
    if (!known || (!playable && read[i] != EMPTY_PIECE))
      return false;
  }
  // The board is overwritten only after the whole image has passed the checks.
  std::copy(std::begin(read), std::end(read), cells);
  // The image holds only cells, so the counts are rebuilt from them.
  RecountDiscs();
  return true;
}

void OthelloBoard::RecountDiscs() {
  blackCount = static_cast<int>(std::count(std::begin(cells), std::end(cells), BLACK_PIECE));
  whiteCount = static_cast<int>(std::count(std::begin(cells), std::end(cells), WHITE_PIECE));
}

// The pieces of an HTML board: the frame strips and pieces and the five kinds of square, cut
// from one board picture and written as PNG files.
#include <string>
#include <utility>
#include <vector>

#include "display/board/OthelloBoardImage.h"
#include "display/pictures/PictureFile.h"
#include "model/OthelloBoard.h"

namespace {

// Builds names such as "b24.png" from prefix "b" and 24, so pictures for different square sizes
// never share a name.
std::string Name(const char *prefix, int a) { return prefix + std::to_string(a) + ".png"; }

std::string Name(const char *prefix, int a, int b) {
  return prefix + std::to_string(a) + "x" + std::to_string(b) + ".png";
}

// Row 3 with sizes 6 and 25 gives "l3_6x25.png"; the row keeps the eight west or east pieces
// apart.
std::string Name(const char *prefix, int row, int a, int b) {
  return prefix + std::to_string(row) + "_" + std::to_string(a) + "x" + std::to_string(b) + ".png";
}

}  // namespace

// Each name carries the piece's own width and height as cut in CreateImageFiles. The north strip
// is one pixel taller than the south one because it also takes the grid line above row 1.
std::string OthelloBoardImage::GetNorthFileName() const {
  return Name("u", boardSize, frameThickness + 1);
}

std::string OthelloBoardImage::GetSouthFileName() const {
  return Name("d", boardSize, frameThickness);
}

std::string OthelloBoardImage::GetWestFileName(int row) const {
  return Name("l", row, frameThickness + 1, squareSize + 1);
}

std::string OthelloBoardImage::GetEastFileName(int row) const {
  return Name("r", row, frameThickness, squareSize + 1);
}

std::string OthelloBoardImage::GetBlackFileName() const { return Name("b", squareSize); }
std::string OthelloBoardImage::GetWhiteFileName() const { return Name("w", squareSize); }
std::string OthelloBoardImage::GetEmptyFileName() const { return Name("e", squareSize); }
std::string OthelloBoardImage::GetBlackLastFileName() const { return Name("bl", squareSize); }
std::string OthelloBoardImage::GetWhiteLastFileName() const { return Name("wl", squareSize); }

// The board is also passed as the stability board, so no disc is dimmed. Square (1, 3) stays
// empty, and the marked discs are drawn over (1, 4) and (1, 5) after Draw.
RgbPicture OthelloBoardImage::HtmlSourcePicture() {
  OthelloBoard board;
  board.SetPiece(BLACK_PIECE, SquareType(1, 1));
  board.SetPiece(WHITE_PIECE, SquareType(1, 2));
  RgbPicture picture(boardSize, boardSize);
  Draw(picture, board, board);
  DrawSquare(picture, SquareType(1, 4), DiscPicture(BLACK_PIECE, false, true));
  DrawSquare(picture, SquareType(1, 5), DiscPicture(WHITE_PIECE, false, true));
  return picture;
}

std::vector<std::string> OthelloBoardImage::CreateImageFiles(const std::string &directory) {
  const RgbPicture full = HtmlSourcePicture();
  const int s = squareSize, f = frameThickness, B = boardSize;
  struct Piece {
    std::string name;
    int x, y, w, h;
  };
  std::vector<Piece> pieces = {{GetNorthFileName(), 0, 0, B, f + 1}};
  for (int row = 1; row <= 8; ++row) {
    // With f = 10 and s = 24, row 2 starts at 11 + 25 = 36; each piece is s + 1 high, so it also
    // takes the grid line below the row.
    const int top = f + 1 + (row - 1) * (s + 1);
    pieces.push_back({GetWestFileName(row), 0, top, f + 1, s + 1});
    pieces.push_back({GetEastFileName(row), B - f, top, f, s + 1});
  }
  pieces.push_back({GetSouthFileName(), 0, B - f, B, f});
  const std::pair<std::string, int> squares[] = {
      {GetBlackFileName(), 1},     {GetWhiteFileName(), 2},     {GetEmptyFileName(), 3},
      {GetBlackLastFileName(), 4}, {GetWhiteLastFileName(), 5},
  };
  for (const auto &[name, column] : squares) {
    // Each square piece spans s + 1 pixels from its interior corner, taking the grid lines to its
    // right and below.
    const wxPoint corner = SquareToPoint(SquareType(1, column));
    pieces.push_back({name, corner.x, corner.y, s + 1, s + 1});
  }
  // Each piece on its own: one that cannot be written is only missing from the page.
  std::vector<std::string> unwritten;
  for (const Piece &piece : pieces) {
    // The name is appended straight to the directory, so the directory needs its trailing
    // separator.
    const std::string path = directory + piece.name;
    if (!SavePng(full.Crop(piece.x, piece.y, piece.w, piece.h), path))
      unwritten.push_back(path);
  }
  return unwritten;
}

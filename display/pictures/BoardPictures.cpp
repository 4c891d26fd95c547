// Picture files of a position and of a whole game, drawn like the board on screen but without
// marks: BMP and PNG of a position, PNG of a game with every move's disc numbered.
#include "display/BoardPictures.h"

#include <vector>

#include <wx/string.h>

#include "display/GamePictures.h"
#include "display/board/BoardGeometry.h"
#include "display/board/OthelloBoardImage.h"
#include "display/panels/Font.h"
#include "display/pictures/BmpFile.h"
#include "display/pictures/PictureFile.h"
#include "display/renderer/TextRaster.h"
#include "model/OthelloBoard.h"
#include "model/OthelloGame.h"

namespace {

// Pictures are never larger than asked for, but at least the board of square size 4 (45 pixels).
constexpr int SMALLEST_PICTURE_SQUARE = 4;

// The largest font size for the move numbers at which "55" fits in six tenths of a square.
int NumberFontSize(int squareSize) {
  const auto numberFont = [](int size) {
    return Font(size, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
  };
  const int room = squareSize * 6 / 10;
  // The limit ends the search for a font whose digits never grow.
  const int largest = 4 * squareSize + 16;
  int size = 3;
  while (size < largest && MeasureText("55", numberFont(size)).x <= room)
    ++size;
  return size - 1;
}

// The board with the largest squares whose picture fits in the size asked for, in a picture as
// large as that board.
RgbPicture DrawPicture(OthelloBoardImage &image, const OthelloBoard &board, int pixels) {
  image.SetSquareSize(LargestSquareSize(pixels, SMALLEST_PICTURE_SQUARE));
  RgbPicture picture(image.GetBoardSize(), image.GetBoardSize());
  image.Draw(picture, board, board);
  return picture;
}

RgbPicture RenderPositionImage(const OthelloBoard &board, int pixels) {
  OthelloBoardImage image(TheRenderer());
  return DrawPicture(image, board, pixels);
}

RgbPicture RenderNumberedGameImage(const OthelloBoard &start, int pixels,
                                   const std::vector<OthelloMove> &moves, int firstNumber) {
  OthelloBoardImage image(TheRenderer());
  // Every square played shows a disc of its mover's colour; nothing is flipped.
  OthelloBoard board = start;
  for (const OthelloMove &move : moves)
    board.SetPiece(move.GetColor() == WHITE_COLOR ? WHITE_PIECE : BLACK_PIECE, move.GetSquare());
  RgbPicture picture = DrawPicture(image, board, pixels);
  const int squareSize = image.GetSquareSize();

  const Font font(NumberFontSize(squareSize), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                  wxFONTWEIGHT_BOLD);
  int number = firstNumber;
  for (const OthelloMove &move : moves) {
    const wxString text = wxString::Format("%d", number++);
    const wxSize extent = MeasureText(text, font);
    const wxPoint corner = image.SquareToPoint(move.GetSquare());
    DrawText(picture, corner.x + (squareSize - extent.x) / 2,
             corner.y + (squareSize - extent.y) / 2, text, font,
             move.GetColor() == WHITE_COLOR ? *wxBLACK : *wxWHITE);
  }
  return picture;
}

}  // namespace

bool BmpDumpPosition(const OthelloBoard &board, const char *path, int size) {
  return WriteFileBytes(path, EncodeBmp(RenderPositionImage(board, size)));
}

bool PngDumpPosition(const OthelloBoard &board, const char *path, int size) {
  return SavePng(RenderPositionImage(board, size), path);
}

bool PngDumpGame(const OthelloGame &game, const char *path, int size, int firstMove) {
  std::vector<OthelloMove> moves;
  for (int n = 1; n <= game.GetNumberOfMoves(); ++n)
    if (!game.GetMove(n).IsPass())
      moves.push_back(game.GetMove(n));
  return SavePng(RenderNumberedGameImage(game.GetStartBoard(), size, moves, firstMove), path);
}

// The picture of a whole game: the start position with every move's disc in its mover's colour,
// numbered from the first number in order, passes taking no number. Numbers need the window
// system, so this runs on an X display of its own.
#include "display/GamePictures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <wx/image.h>

#include "display/board/BoardGeometry.h"
#include "display/board/OthelloBoardImage.h"
#include "display/panels/Font.h"
#include "display/renderer/TextRaster.h"
#include "model/OthelloGame.h"
#include "support/ScratchDirectory.h"
#include "support/display/ShippedRenderer.h"

namespace {

// The largest bold font in which "55" takes at most six tenths of a square.
Font NumberFont(int squareSize) {
  int size = 2;
  while (MeasureText("55", Font(size + 1, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD)).x <=
         squareSize * 6 / 10)
    ++size;
  return Font(size, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
}

}  // namespace

TEST(GamePicture, EveryMoveNumberedOnItsDiscWithoutGapsForPasses) {
  ShippedRenderer renderer;
  const ScratchDirectory scratch;
  const std::string sgf = scratch.path("game.sgf");
  // White starts; after f2 white has to pass and black plays a1.
  std::ofstream(sgf) << "(;GM[2]FF[4]SZ[8]AB[c3][e4][f4][d5][f6]AW[d4][c5][e5]PL[W]"
                        ";W[g7];B[h8];W[e3];B[b5];W[b2];B[f2];B[a1])";
  OthelloGame game;
  ASSERT_TRUE(game.ImportSgfGame(sgf.c_str()));
  ASSERT_TRUE(game.GetMove(7).IsPass());

  const std::string path = scratch.path("game.png");
  ASSERT_TRUE(PngDumpGame(game, path.c_str(), 300, 30));
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
    wxImage::AddHandler(new wxPNGHandler);
  wxImage saved;
  ASSERT_TRUE(saved.LoadFile(path, wxBITMAP_TYPE_PNG));

  // The largest board that fits in the size asked for: 297 pixels for 300.
  ASSERT_EQ(saved.GetWidth(), 297);
  ASSERT_EQ(saved.GetHeight(), 297);
  const int squareSize = LargestSquareSize(300, 4);
  OthelloBoardImage image(renderer.Get());
  image.SetSquareSize(squareSize);
  OthelloBoard board = game.GetStartBoard();
  for (int n = 1; n <= game.GetNumberOfMoves(); ++n)
    if (!game.GetMove(n).IsPass())
      board.SetPiece(game.GetMove(n).GetColor() == WHITE_COLOR ? WHITE_PIECE : BLACK_PIECE,
                     game.GetMove(n).GetSquare());
  RgbPicture expected(image.GetBoardSize(), image.GetBoardSize());
  image.Draw(expected, board, board);
  const Font font = NumberFont(squareSize);
  const char *numbers[] = {"30", "31", "32", "33", "34", "35", nullptr, "36"};
  for (int n = 1; n <= game.GetNumberOfMoves(); ++n) {
    const OthelloMove &move = game.GetMove(n);
    if (move.IsPass())
      continue;
    const wxSize extent = MeasureText(numbers[n - 1], font);
    const wxPoint corner = image.SquareToPoint(move.GetSquare());
    DrawText(expected, corner.x + (squareSize - extent.x) / 2, corner.y + (squareSize - extent.y) / 2, numbers[n - 1],
             font, move.GetColor() == WHITE_COLOR ? *wxBLACK : *wxWHITE);
  }
  EXPECT_TRUE(RgbPicture::FromImage(saved) == expected);

  EXPECT_FALSE(PngDumpGame(game, scratch.path("missing/game.png").c_str(), 300, 1));
}

// The board picture: where squares lie, what each square shows under the display options, the
// grid and dots, the steps of a flip, and the pieces of HTML boards fitting back together.
#include "display/board/OthelloBoardImage.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include <wx/image.h>

#include "display/board/FlipSchedule.h"
#include "model/OthelloBoard.h"
#include "support/ScratchDirectory.h"
#include "support/display/SyntheticRenderer.h"

namespace {

// Draws boards through the synthetic renderer at the default square size of 24 pixels, which gives
// a 231-pixel board, and cuts single squares out of the result to compare them with pictures
// rendered directly.
class BoardImageTest : public ::testing::Test {
 protected:
  // The picture is exactly one board side square; the second board lists the discs that count as
  // stable.
  RgbPicture Drawn(const OthelloBoard &board, const OthelloBoard &stable) {
    RgbPicture picture(image.GetBoardSize(), image.GetBoardSize());
    image.Draw(picture, board, board == stable ? board : stable);
    return picture;
  }
  // With the board as its own stability board, every disc counts as stable.
  RgbPicture Drawn(const OthelloBoard &board) { return Drawn(board, board); }

  // The crop is fixed at 24 pixels, so it only fits while the square size stays at its default;
  // the point returned is the square's top-left interior pixel.
  RgbPicture Square(const RgbPicture &picture, int row, int column) const {
    const wxPoint corner = image.SquareToPoint(SquareType(row, column));
    return picture.Crop(corner.x, corner.y, 24, 24);
  }

  // The members are built in order: the renderer reference needs the synthetic renderer
  // constructed first, and the image needs the renderer.
  SyntheticRenderer synthetic;
  Renderer &renderer = synthetic.Get();
  OthelloBoardImage image{renderer};
  const OthelloBoard start;
};

}  // namespace

// Squares sit on a 25-pixel pitch (24 interior plus one grid line) behind a 15-pixel frame and a
// line, so a1 starts at 16; c8 gives x = 16 + 2 * 25 = 66 and y = 16 + 7 * 25 = 191.
TEST_F(BoardImageTest, PointsFindTheSquareWhoseInteriorHoldsThem) {
  ASSERT_EQ(image.GetSquareSize(), 24);
  ASSERT_EQ(image.GetBoardSize(), 231);
  image.SetSquareSize(0);
  image.SetSquareSize(-5);
  EXPECT_EQ(image.GetSquareSize(), 24) << "sizes below 1 are refused";
  EXPECT_EQ(image.SquareToPoint(SquareType(1, 1)), wxPoint(16, 16));
  EXPECT_EQ(image.SquareToPoint(SquareType(8, 3)), wxPoint(66, 191));
  const struct {
    int x, y;
    bool inside;
    SquareType square;
  } cases[] = {{16, 16, true, {1, 1}},  {39, 39, true, {1, 1}}, {41, 16, true, {1, 2}}, {214, 214, true, {8, 8}},
               {66, 200, true, {8, 3}}, {0, 0, false, {}},      {15, 30, false, {}},    {40, 30, false, {}},
               {30, 40, false, {}},     {215, 100, false, {}},  {230, 230, false, {}},  {-3, 20, false, {}}};
  // The square is preset to e5 so a miss can be shown to leave it untouched; pixels 16 to 39 are
  // a1's interior, while 40 (grid line), 15 and 215 fall outside any square.
  for (const auto &c : cases) {
    SquareType square(5, 5);
    EXPECT_EQ(image.PointToSquare(wxPoint(c.x, c.y), square), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(square, c.inside ? c.square : SquareType(5, 5)) << c.x << "," << c.y;
  }
}

TEST_F(BoardImageTest, LegalMovesShowRedCrossesOrBlueOnesWhilePreviewing) {
  // Crosses mark the legal moves of the colour set on the image, black by default: red normally,
  // blue while peeking.
  image.ShowValidMoves(true);
  const RgbPicture red = renderer.RenderRedCross(24, 5);
  const RgbPicture blue = renderer.RenderBlueCross(24, 5);
  const RgbPicture empty = renderer.RenderEmptySquare(24);
  const RgbPicture black = renderer.RenderBlackDisc(24, 5, false, false);
  const RgbPicture white = renderer.RenderWhiteDisc(24, 5, false, false);

  RgbPicture board = Drawn(start);
  EXPECT_EQ(Square(board, 3, 4), red) << "d3";
  EXPECT_EQ(Square(board, 5, 6), red) << "f5";
  EXPECT_EQ(Square(board, 3, 5), empty) << "e3 is no move";
  EXPECT_EQ(Square(board, 4, 4), white);
  EXPECT_EQ(Square(board, 4, 5), black);

  image.SetColor(WHITE_COLOR);
  board = Drawn(start);
  EXPECT_EQ(Square(board, 3, 5), red) << "e3 for white";
  EXPECT_EQ(Square(board, 3, 4), empty);

  // Peeking only recolours the crosses; turning legal moves off hides them even while peeking.
  image.SetPeekStatus(true);
  EXPECT_EQ(Square(Drawn(start), 3, 5), blue);
  image.ShowValidMoves(false);
  EXPECT_EQ(Square(Drawn(start), 3, 5), empty);

  // A side without a legal move gets no crosses.
  image.ShowValidMoves(true);
  image.SetPeekStatus(false);
  // Blackening d4 and e5 leaves no white disc, so neither side has a move.
  OthelloBoard onlyBlack;
  onlyBlack.SetPiece(BLACK_PIECE, SquareType(4, 4));
  onlyBlack.SetPiece(BLACK_PIECE, SquareType(5, 5));
  board = Drawn(onlyBlack);
  // The four 2x2 blocks left out touch the dots at the corners of c3, g3, c7 and g7, so they
  // differ from a plain empty square.
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column)
      if (onlyBlack.GetPiece(SquareType(row, column)) == EMPTY_PIECE &&
          (row < 2 || row > 3 || column < 2 || column > 3) && (row < 2 || row > 3 || column < 6 || column > 7) &&
          (row < 6 || row > 7 || column < 2 || column > 3) && (row < 6 || row > 7 || column < 6 || column > 7)) {
        EXPECT_EQ(Square(board, row, column), empty) << row << "," << column;
      }
}

TEST_F(BoardImageTest, UnstableDiscsAreDimmedAndTheLastMoveMarkedWhateverTheSquareHolds) {
  // Emptying d4, e5 and e4 from a start board leaves d5 as the only stable disc.
  OthelloBoard stable;
  stable.SetPiece(EMPTY_PIECE, SquareType(4, 4));
  stable.SetPiece(EMPTY_PIECE, SquareType(5, 5));
  stable.SetPiece(EMPTY_PIECE, SquareType(4, 5));  // only d5 is stable
  const RgbPicture black = renderer.RenderBlackDisc(24, 5, false, false);
  const RgbPicture empty = renderer.RenderEmptySquare(24);

  image.ShowStability(true);
  const RgbPicture board = Drawn(start, stable);
  EXPECT_EQ(Square(board, 5, 4), black) << "d5 is stable";
  const RgbPicture dimmed = Square(board, 4, 5);
  EXPECT_NE(dimmed, black);
  // Dimming takes each pixel either from the disc or from the bare cloth, never a blend of the
  // two.
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      const bool fromDisc = std::equal(dimmed.Pixel(x, y), dimmed.Pixel(x, y) + 3, black.Pixel(x, y));
      const bool fromCloth = std::equal(dimmed.Pixel(x, y), dimmed.Pixel(x, y) + 3, empty.Pixel(x, y));
      EXPECT_TRUE(fromDisc || fromCloth) << x << "," << y;
    }

  image.ShowStability(false);
  image.ShowLastMove(true);
  // The marker's disc takes the move's colour, white here, even though e4 holds black.
  image.SetLastMove(OthelloMove(SquareType(4, 5), WHITE_COLOR));
  EXPECT_EQ(Square(Drawn(start), 4, 5), renderer.RenderWhiteDisc(24, 5, false, true));
  image.SetLastMove(OthelloMove());
  EXPECT_EQ(Square(Drawn(start), 4, 5), black) << "a pass is not marked";
}

TEST_F(BoardImageTest, FrameGridAndDots) {
  RgbPicture top, right, bottom, left;
  // The four frame strips are 216 pixels long and 15 thick and tile the border in a ring, each
  // strip starting where the previous one ends.
  renderer.RenderFrame(216, 15, 5, top, right, bottom, left);
  const RgbPicture board = Drawn(start);
  EXPECT_EQ(board.Crop(0, 0, 216, 15), top);
  EXPECT_EQ(board.Crop(216, 0, 15, 216), right);
  EXPECT_EQ(board.Crop(15, 216, 216, 15), bottom);
  EXPECT_EQ(board.Crop(0, 15, 15, 216), left);

  // On squares below 32 pixels the grid takes some of the cloth's mean colour (24, 128, 32).
  const unsigned char *grid = board.Pixel(15 + 25, 100);
  EXPECT_EQ((std::vector<int>{grid[0], grid[1], grid[2]}), (std::vector<int>{6, 104, 8}));
  // Each dot is centred on the crossing at the top-left corner of c3, g3, c7 and g7.
  for (const SquareType square : {SquareType(3, 3), SquareType(3, 7), SquareType(7, 3), SquareType(7, 7)}) {
    const wxPoint corner = image.SquareToPoint(square);
    // One pixel left of the square's corner lies on the horizontal grid line through the dot's
    // centre.
    const unsigned char *dot = board.Pixel(corner.x - 1, corner.y + 0);
    EXPECT_EQ((std::vector<int>{dot[0], dot[1], dot[2]}), (std::vector<int>{0, 96, 0}));
  }
}

TEST_F(BoardImageTest, FlipStepsShowTurningDiscsAndTheNewDiscMarked) {
  OthelloBoard after = start;
  const OthelloMove f5(SquareType(5, 6), BLACK_COLOR);
  ASSERT_TRUE(after.MakeMove(f5));
  // The schedule covers the flip from the start board to the board after f5, with steps running
  // from 1 to 59.
  const FlipSchedule schedule(start, after, f5.GetSquare());
  image.ShowValidMoves(true);
  image.ShowLastMove(true);
  image.SetLastMove(f5);
  RgbPicture frameOne, whiteToBlackOne;
  // A rotation of pi/59 renders the first of the 59 flip steps.
  renderer.RenderFlips(24, 3, std::numbers::pi / 59, &frameOne, &whiteToBlackOne);

  RgbPicture picture(231, 231);
  // During a flip no crosses are drawn, even with legal moves shown.
  image.DrawFlipStep(picture, schedule, 1);
  EXPECT_EQ(Square(picture, 5, 5), whiteToBlackOne) << "e5 turns";
  EXPECT_EQ(Square(picture, 5, 6), renderer.RenderBlackDisc(24, 5, false, true)) << "f5 marked";
  EXPECT_EQ(Square(picture, 4, 4), renderer.RenderWhiteDisc(24, 5, false, false));
  EXPECT_EQ(Square(picture, 3, 4), renderer.RenderEmptySquare(24)) << "no crosses";
  image.DrawFlipStep(picture, schedule, 59);
  EXPECT_EQ(Square(picture, 5, 5), renderer.RenderBlackDisc(24, 5, false, false));
}

TEST_F(BoardImageTest, HtmlPiecesHaveTheirNamesAndFitTogether) {
  // At square size 25 the board is 241 pixels with a 16-pixel frame; the north and west pieces
  // include the extra grid line (17 pixels), and row pieces are 26 tall (square plus line).
  image.SetSquareSize(25);
  EXPECT_EQ(image.GetNorthFileName(), "u241x17.png");
  EXPECT_EQ(image.GetWestFileName(1), "l1_17x26.png");
  EXPECT_EQ(image.GetEastFileName(8), "r8_16x26.png");
  EXPECT_EQ(image.GetSouthFileName(), "d241x16.png");
  EXPECT_EQ(image.GetBlackLastFileName(), "bl25.png");

  image.SetSquareSize(24);
  const ScratchDirectory scratch;
  // The returned list names the files that could not be written, so it is empty for a writable
  // directory.
  EXPECT_EQ(image.CreateImageFiles(scratch.root().string() + "/"), std::vector<std::string>{});
  // A directory that cannot be written: every picture is named, in the order they are written.
  const std::string missing = scratch.path("missing") + "/";
  const std::vector<std::string> unwritten = image.CreateImageFiles(missing);
  ASSERT_EQ(unwritten.size(), 23u);
  EXPECT_EQ(unwritten.front(), missing + image.GetNorthFileName());
  EXPECT_EQ(unwritten[17], missing + image.GetSouthFileName());
  EXPECT_EQ(unwritten.back(), missing + image.GetWhiteLastFileName());
  // Loading the written pieces back needs a PNG handler, which is added only if none is registered
  // yet.
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
    wxImage::AddHandler(new wxPNGHandler);
  const auto piece = [&](const std::string &name) {
    wxImage loaded;
    EXPECT_TRUE(loaded.LoadFile(scratch.path(name), wxBITMAP_TYPE_PNG)) << name;
    return RgbPicture::FromImage(loaded);
  };
  // The 23 files in the scratch directory match the 23 names reported for the missing directory.
  int files = 0;
  for (const auto &entry : std::filesystem::directory_iterator(scratch.root())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 23);

  // The page's layout: top strip; each row's left piece, eight squares, right piece; bottom strip.
  const std::string firstRow[8] = {image.GetBlackFileName(),     image.GetWhiteFileName(),     image.GetEmptyFileName(),
                                   image.GetBlackLastFileName(), image.GetWhiteLastFileName(), image.GetEmptyFileName(),
                                   image.GetEmptyFileName(),     image.GetEmptyFileName()};
  RgbPicture page(231, 231);
  page.Draw(piece(image.GetNorthFileName()), 0, 0);
  // At size 24 the top strip is 16 pixels tall, rows step by 25, squares start at x = 16 and right
  // pieces at 216, so after eight rows y is 16 + 8 * 25 = 216.
  int y = 16;
  for (int row = 1; row <= 8; ++row) {
    page.Draw(piece(image.GetWestFileName(row)), 0, y);
    for (int column = 0; column < 8; ++column)
      page.Draw(piece(row == 1 ? firstRow[column] : image.GetEmptyFileName()), 16 + 25 * column, y);
    page.Draw(piece(image.GetEastFileName(row)), 216, y);
    y += 25;
  }
  EXPECT_EQ(y, 216);
  page.Draw(piece(image.GetSouthFileName()), 0, 216);

  // The expected board matches the first row of pieces: the centre emptied, black on a1, white on
  // b1, and marked discs drawn onto d1 and e1.
  OthelloBoard firstRowBoard;
  for (int row = 4; row <= 5; ++row)
    for (int column = 4; column <= 5; ++column)
      firstRowBoard.SetPiece(EMPTY_PIECE, SquareType(row, column));
  firstRowBoard.SetPiece(BLACK_PIECE, SquareType(1, 1));
  firstRowBoard.SetPiece(WHITE_PIECE, SquareType(1, 2));
  RgbPicture expected = Drawn(firstRowBoard);
  image.DrawSquare(expected, SquareType(1, 4), renderer.RenderBlackDisc(24, 5, false, true));
  image.DrawSquare(expected, SquareType(1, 5), renderer.RenderWhiteDisc(24, 5, false, true));
  // The page has no dots; everything else is the board.
  for (const SquareType square : {SquareType(3, 3), SquareType(3, 7), SquareType(7, 3), SquareType(7, 7)}) {
    const wxPoint corner = image.SquareToPoint(square);
    page.Draw(expected.Crop(corner.x - 5, corner.y - 5, 9, 9), corner.x - 5, corner.y - 5);
  }
  EXPECT_TRUE(page == expected);
}

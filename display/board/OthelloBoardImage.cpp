// The board as a picture: geometry, the cache of the renderer's pictures, and the composition of
// a position and of the steps of a flip animation.
#include "display/board/OthelloBoardImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "display/board/BoardGeometry.h"
#include "display/board/FlipSchedule.h"
#include "model/OthelloBoard.h"

namespace {

// The grid crossings that carry a dot, as the row and column of the square whose top-left corner
// they are.
constexpr int DOT_SQUARES[][2] = {{3, 3}, {3, 7}, {7, 3}, {7, 7}};

// The picture, rendered again when it was made for another width.
template <typename Render>
const RgbPicture &Valid(RgbPicture &cached, int width, Render render) {
  // Only the width is compared, so a cached picture is rendered again only when its size changes.
  if (cached.Width() != width)
    cached = render();
  return cached;
}

wxColour MeanColour(const RgbPicture &picture) {
  long sums[3] = {0, 0, 0};
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      for (int channel = 0; channel < 3; ++channel)
        sums[channel] += picture.Pixel(x, y)[channel];
  // The count is at least 1, so an empty picture gives black instead of dividing by zero.
  const long count = std::max(1L, static_cast<long>(picture.Width()) * picture.Height());
  return wxColour(sums[0] / count, sums[1] / count, sums[2] / count);
}

}  // namespace

OthelloBoardImage::OthelloBoardImage(Renderer &renderer_) : renderer(renderer_) {
  // Two thirds matches FrameThickness(). The empty-square colour is sampled once from a 16-pixel
  // square and later tints thin grid lines.
  renderer.SetRelativeFrameThickness(2.0 / 3.0);
  CalculateDimensions();
  emptySquareColour = MeanColour(renderer.RenderEmptySquare(16));
}

// Sizes below 1 are ignored. The caches are not cleared here: each picture renders again on its
// next request because its width no longer matches.
void OthelloBoardImage::SetSquareSize(int pixels) {
  if (pixels < 1)
    return;
  squareSize = pixels;
  CalculateDimensions();
}

void OthelloBoardImage::CalculateDimensions() {
  frameThickness = FrameThickness(squareSize);
  boardSize = BoardSizeFor(squareSize);
}

void OthelloBoardImage::SetSquareString(int row, int column, const wxString &text, bool highlight) {
  // Stored under 10 × row + column. A text is shown only on an empty square that the board reports
  // attacked for colorToMove while no peek is on.
  squareStrings[10 * row + column] = text;
  highlighted[10 * row + column] = highlight;
}

const RgbPicture &OthelloBoardImage::DiscPicture(PieceType piece, bool dim, bool marked) {
  // Eight cache slots, indexed by colour, dimming and marking.
  return Valid(discs[piece == WHITE_PIECE][dim][marked], squareSize, [&] {
    return piece == WHITE_PIECE ? renderer.RenderWhiteDisc(squareSize, discAntiAlias, dim, marked)
                                : renderer.RenderBlackDisc(squareSize, discAntiAlias, dim, marked);
  });
}

const RgbPicture &OthelloBoardImage::EmptySquarePicture() {
  return Valid(emptySquare, squareSize, [&] { return renderer.RenderEmptySquare(squareSize); });
}

const RgbPicture &OthelloBoardImage::RedCrossPicture() {
  return Valid(redCross, squareSize,
               [&] { return renderer.RenderRedCross(squareSize, discAntiAlias); });
}

const RgbPicture &OthelloBoardImage::BlueCrossPicture() {
  return Valid(blueCross, squareSize,
               [&] { return renderer.RenderBlueCross(squareSize, discAntiAlias); });
}

const RgbPicture &OthelloBoardImage::DotPicture() {
  // The dot is narrower than a square, so its own width is the cache key. The width is odd, so one
  // centre pixel can sit on the grid crossing.
  const int width = 2 * static_cast<int>(squareSize * Renderer::smallCircleRadius + 0.5) + 1;
  return Valid(dot, width,
               [&] { return renderer.RenderSmallCircle(squareSize, discAntiAlias, dotColour); });
}

const RgbPicture &OthelloBoardImage::FlipPicture(int frame, bool fromBlack) {
  // Frame k turns the disc by k·π/FRAMES. Both directions are rendered together and cached per
  // frame, and rendered again when either no longer has the square's width.
  if (blackToWhite[frame].Width() != squareSize || whiteToBlack[frame].Width() != squareSize)
    renderer.RenderFlips(squareSize, flipAntiAlias, frame * std::numbers::pi / FlipSchedule::FRAMES,
                         &blackToWhite[frame], &whiteToBlack[frame]);
  return fromBlack ? blackToWhite[frame] : whiteToBlack[frame];
}

const PlacedBitmap &OthelloBoardImage::TextPicture(const wxString &text, const wxColour &colour) {
  CachedText *entry = nullptr;
  // A linear search on text and colour. Entries are never removed.
  for (CachedText &cached : textCache) {
    if (cached.text == text && cached.colour == colour) {
      entry = &cached;
      break;
    }
  }
  if (entry == nullptr)
    entry = &textCache.emplace_back(CachedText{text, colour, 0, {}});
  if (entry->squareSize != squareSize) {
    entry->picture = renderer.RenderTextInSquare(squareSize, text, colour, 0.9, 0.55);
    entry->squareSize = squareSize;
  }
  return entry->picture;
}

void OthelloBoardImage::Draw(RgbPicture &target, const OthelloBoard &board,
                             const OthelloBoard &stable) {
  // The frame is drawn before the squares, since neither overlaps the other.
  DrawFrame(target);
  DrawBoard(target, board, stable);
}

void OthelloBoardImage::DrawFrame(RgbPicture &target) {
  // Each strip is boardSize − f long, so the four strips tile the border as a pinwheel. For s =
  // 24, f = 15 and length 216: the right strip starts at x = 216 and fills the last 15 columns,
  // and the bottom strip starts at x = 15.
  const int length = boardSize - frameThickness;
  if (topStrip.Width() != length || topStrip.Height() != frameThickness)
    renderer.RenderFrame(length, frameThickness, frameAntiAlias, topStrip, rightStrip, bottomStrip,
                         leftStrip);
  // A pinwheel: each strip holds one corner.
  target.Draw(topStrip, offset.x, offset.y);
  target.Draw(rightStrip, offset.x + length, offset.y);
  target.Draw(bottomStrip, offset.x + frameThickness, offset.y + length);
  target.Draw(leftStrip, offset.x, offset.y + frameThickness);
}

const RgbPicture &OthelloBoardImage::EmptySquareFor(const OthelloBoard &board, SquareType square,
                                                    bool &withText) {
  // Cases in order: a square not attacked stays plain; a peek shows a blue cross (or plain); a
  // square with text stays plain and has its text drawn later; otherwise a red cross when valid
  // moves are shown.
  withText = false;
  if (!board.IsAttacked(square, colorToMove))
    return EmptySquarePicture();
  if (peekStatus)
    return showValidMoves ? BlueCrossPicture() : EmptySquarePicture();
  if (!squareStrings[square.GetIndex()].empty()) {
    withText = true;
    return EmptySquarePicture();
  }
  return showValidMoves ? RedCrossPicture() : EmptySquarePicture();
}

void OthelloBoardImage::DrawBoard(RgbPicture &target, const OthelloBoard &board,
                                  const OthelloBoard &stable) {
  const auto dimmed = [&](SquareType square) {
    return showStability && stable.GetPiece(square) == EMPTY_PIECE;
  };
  // Texts are drawn after every square and the grid, so nothing painted afterwards covers them.
  std::vector<SquareType> textSquares;
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column) {
      const SquareType square(row, column);
      const PieceType piece = board.GetPiece(square);
      bool withText = false;
      const RgbPicture &picture = piece == EMPTY_PIECE ? EmptySquareFor(board, square, withText)
                                                       : DiscPicture(piece, dimmed(square), false);
      DrawSquare(target, square, picture);
      if (withText)
        textSquares.push_back(square);
    }
  }
  DrawGrid(target);
  for (const SquareType square : textSquares) {
    const int index = square.GetIndex();
    const wxColour colour = highlighted[index] ? wxColour(120, 255, 255) : wxColour(255, 200, 80);
    const PlacedBitmap &text = TextPicture(squareStrings[index], colour);
    const wxPoint corner = SquareToPoint(square);
    target.Draw(text.bitmap, corner.x + text.x, corner.y + text.y);
  }
  // The last move is drawn again, as a marked disc over the plain one.
  if (showLastMove && !lastMove.IsPass()) {
    const SquareType square = lastMove.GetSquare();
    const PieceType piece = lastMove.GetColor() == WHITE_COLOR ? WHITE_PIECE : BLACK_PIECE;
    DrawSquare(target, square, DiscPicture(piece, dimmed(square), true));
  }
  // The grid lines drawn after the squares cross the dots, so the dots are drawn once more on top.
  DrawDots(target);
}

// Stability dimming, crosses and texts are never drawn here. A new disc is marked only when it is
// the last move in that move's colour. A turning disc shows its old colour at frame 0 and its new
// colour at FRAMES; in between it shows the flip picture that starts from its old colour.
void OthelloBoardImage::DrawFlipStep(RgbPicture &target, const FlipSchedule &schedule, int step) {
  DrawFrame(target);
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column) {
      const SquareType square(row, column);
      const PieceType old = schedule.Before().GetPiece(square);
      const PieceType now = schedule.After().GetPiece(square);
      const RgbPicture *picture = nullptr;
      if (old == EMPTY_PIECE && now == EMPTY_PIECE) {
        picture = &EmptySquarePicture();
      } else if (old == EMPTY_PIECE) {
        const bool marked = showLastMove && !lastMove.IsPass() && lastMove.GetSquare() == square &&
                            (lastMove.GetColor() == WHITE_COLOR) == (now == WHITE_PIECE);
        picture = &DiscPicture(now, false, marked);
      } else if (!schedule.Turns(square)) {
        picture = &DiscPicture(old, false, false);
      } else {
        const int frame = schedule.FrameAt(square, step);
        picture = frame == 0                      ? &DiscPicture(old, false, false)
                  : frame == FlipSchedule::FRAMES ? &DiscPicture(now, false, false)
                                                  : &FlipPicture(frame, old == BLACK_PIECE);
      }
      DrawSquare(target, square, *picture);
    }
  }
  DrawGrid(target);
  DrawDots(target);
}

void OthelloBoardImage::DrawGrid(RgbPicture &target) {
  // Thin lines on small boards take some of the cloth's colour so that they do not dominate.
  const auto channel = [&](int grid, int empty) {
    // Below 32 pixels the line blends toward the cloth. With s = 16, grid 0 and cloth 100, the
    // channel is (0 + 100 × 16) / 32 = 50.
    return static_cast<unsigned char>(
        squareSize >= 32 ? grid : (grid * squareSize + empty * (32 - squareSize)) / 32);
  };
  const unsigned char colour[3] = {channel(gridColour.Red(), emptySquareColour.Red()),
                                   channel(gridColour.Green(), emptySquareColour.Green()),
                                   channel(gridColour.Blue(), emptySquareColour.Blue())};
  // inner is 8s + 9, the nine lines and eight squares. Lines sit at f + k(s + 1): for s = 24, f =
  // 15 they run from 15 to 215.
  const int inner = boardSize - 2 * frameThickness;
  for (int k = 0; k <= 8; ++k) {
    const int line = frameThickness + k * (squareSize + 1);
    target.Fill(offset.x + line, offset.y + frameThickness, 1, inner, colour);
    target.Fill(offset.x + frameThickness, offset.y + line, inner, 1, colour);
  }
}

void OthelloBoardImage::DrawSquare(RgbPicture &target, SquareType square,
                                   const RgbPicture &picture) {
  const wxPoint corner = SquareToPoint(square);
  target.Draw(picture, corner.x, corner.y);
  // A dot reaches into the four squares around its crossing.
  for (const auto &[row, column] : DOT_SQUARES)
    if ((square.row == row || square.row == row - 1) &&
        (square.column == column || square.column == column - 1))
      DrawCircle(target, row, column);
}

void OthelloBoardImage::DrawDots(RgbPicture &target) {
  for (const auto &[row, column] : DOT_SQUARES)
    DrawCircle(target, row, column);
}

void OthelloBoardImage::DrawCircle(RgbPicture &target, int row, int column) {
  // Centred on the grid crossing at the square's top-left corner.
  const RgbPicture &picture = DotPicture();
  const wxPoint corner = SquareToPoint(SquareType(row, column));
  // The crossing lies one pixel up and left of the square's first inner pixel. Subtracting half
  // the odd width centres the dot on it.
  const int half = (picture.Width() - 1) / 2;
  target.Draw(picture, corner.x - 1 - half, corner.y - 1 - half);
}

bool OthelloBoardImage::PointToSquare(wxPoint point, SquareType &square) const {
  // Coordinates are relative to the first inner pixel. x < 0 is rejected before dividing, because
  // truncation would otherwise map x = -1 to column 1. A remainder equal to s is a grid-line
  // pixel: with s = 24, x = 24 is a line and x = 25 is column 2.
  const int x = point.x - offset.x - frameThickness - 1;
  const int y = point.y - offset.y - frameThickness - 1;
  const int pitch = squareSize + 1;
  if (x < 0 || y < 0 || x % pitch == squareSize || y % pitch == squareSize || x / pitch >= 8 ||
      y / pitch >= 8)
    return false;
  square = SquareType(y / pitch + 1, x / pitch + 1);
  return true;
}

wxPoint OthelloBoardImage::SquareToPoint(SquareType square) const {
  // The square's first inner pixel: with s = 24, f = 15 and no offset, column 1 starts at 16 and
  // column 2 at 41.
  return {offset.x + frameThickness + 1 + (square.column - 1) * (squareSize + 1),
          offset.y + frameThickness + 1 + (square.row - 1) * (squareSize + 1)};
}

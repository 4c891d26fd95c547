// The board renderer: times of the pictures the board image caches per square size (discs, the
// frame, all flip frames) and of composing a whole board, at the square sizes of small, medium and
// large windows; then of a board picture as large as the exports make, drawn and encoded as a PNG
// file. Usage: board_render_bench
#include <chrono>
#include <cstdio>
#include <numbers>

#include "display/board/OthelloBoardImage.h"
#include "display/pictures/PictureFile.h"
#include "display/renderer/Renderer.h"
#include "model/OthelloBoard.h"
#include "model/ProgramGlobals.h"
#include "texts/English.h"

namespace {

// The square size of a 1995-pixel board, the largest picture the exports make at 2000 pixels.
constexpr int PICTURE_SQUARE = 213;

// Milliseconds per call of the action, over enough calls to take a tenth of a second.
template <typename Action>
double Milliseconds(Action action) {
  using Clock = std::chrono::steady_clock;
  int calls = 0;
  const Clock::time_point start = Clock::now();
  do {
    action();
    ++calls;
  } while (Clock::now() - start < std::chrono::milliseconds(100));
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / calls;
}

}  // namespace

int main() {
  globalHomeDirectory = GVORNA_DATA_DIR;
  const English english;
  Renderer renderer(&english);
  std::printf("%6s %14s %12s %14s %12s\n", "square", "disc pair ms", "frame ms", "58 flips ms", "board ms");
  for (const int size : {24, 48, 80}) {
    // Both colours render together; a disc on a plain colour leaves the board's to be redone.
    const double discs = Milliseconds([&] {
                           renderer.RenderBlackDiscOnMono(size, 5, *wxWHITE);
                           renderer.RenderBlackDisc(size, 5, false, false);
                         }) /
                         2;
    OthelloBoardImage image(renderer);
    image.SetSquareSize(size);
    const int length = image.GetBoardSize() - image.GetFrameThickness();
    RgbPicture top, right, bottom, left;
    const double frame =
        Milliseconds([&] { renderer.RenderFrame(length, image.GetFrameThickness(), 5, top, right, bottom, left); });
    RgbPicture one, other;
    const double flips = Milliseconds([&] {
      for (int k = 1; k < 59; ++k)
        renderer.RenderFlips(size, 3, k * std::numbers::pi / 59, &one, &other);
    });
    const OthelloBoard board;
    RgbPicture picture(image.GetBoardSize(), image.GetBoardSize());
    image.ShowValidMoves(true);
    image.Draw(picture, board, board);
    const double compose = Milliseconds([&] { image.Draw(picture, board, board); });
    std::printf("%6d %14.2f %12.2f %14.1f %12.3f\n", size, discs, frame, flips, compose);
  }
  OthelloBoardImage image(renderer);
  image.SetSquareSize(PICTURE_SQUARE);
  RgbPicture picture(image.GetBoardSize(), image.GetBoardSize());
  const OthelloBoard board;
  image.Draw(picture, board, board);
  const double draw = Milliseconds([&] { image.Draw(picture, board, board); });
  const double encode = Milliseconds([&] { EncodePng(picture); });
  std::printf("%d-pixel picture: drawn %.1f ms, encoded as PNG %.0f ms\n", image.GetBoardSize(), draw, encode);
  return 0;
}

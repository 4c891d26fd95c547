// The board display's picture writers as one set.
#include "display/pictures/DisplayPictureWriters.h"

#include "display/BoardPictures.h"
#include "display/GamePictures.h"
#include "display/board/OthelloBoardImage.h"

namespace {

// Each call makes a new board image, which the caller owns through the unique_ptr.
std::unique_ptr<HtmlBoardPictures> MakeHtmlBoardPictures() {
  return std::make_unique<OthelloBoardImage>(TheRenderer());
}

}  // namespace

// The file writers are plain functions. The HTML pieces come through a factory, so each use gets a
// board image of its own.
PictureWriters DisplayPictureWriters() {
  PictureWriters writers;
  writers.bmpPosition = BmpDumpPosition;
  writers.pngPosition = PngDumpPosition;
  writers.pngGame = PngDumpGame;
  writers.epsGame = ps_dump_game;
  writers.epsPosition = ps_dump_position;
  writers.htmlBoardPictures = MakeHtmlBoardPictures;
  return writers;
}

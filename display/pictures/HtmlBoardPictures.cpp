// The pieces of the boards of exported HTML pages, drawn by the board image.
#include "display/HtmlBoardPictures.h"

#include "display/board/OthelloBoardImage.h"

std::unique_ptr<HtmlBoardPictures> MakeHtmlBoardPictures() {
  return std::make_unique<OthelloBoardImage>(TheRenderer());
}

// The board display's services as one set.
#include "display/BoardDisplayServices.h"

#include "display/BoardPictures.h"
#include "display/GamePictures.h"
#include "display/board/OthelloBoardImage.h"
#include "display/panels/OthelloStatusBar.h"

namespace {

// Each call makes a new board image drawing through TheRenderer(), handed to the caller as a
// unique_ptr of the HTML board-pictures interface.
std::unique_ptr<HtmlBoardPictures> MakeHtmlBoardPictures() {
  return std::make_unique<OthelloBoardImage>(TheRenderer());
}

}  // namespace

// Fills the service slots with the free picture writers and the status bar's clock hook. Only the
// HTML entry is a factory, so each HTML export gets its own board image.
DisplayServices BoardDisplayServices() {
  DisplayServices services;
  services.bmpPosition = BmpDumpPosition;
  services.pngPosition = PngDumpPosition;
  services.pngGame = PngDumpGame;
  services.epsGame = ps_dump_game;
  services.epsPosition = ps_dump_position;
  services.htmlBoardPictures = MakeHtmlBoardPictures;
  services.statusBarClock = SetStatusBarClock;
  return services;
}

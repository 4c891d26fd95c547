// OthelloGame: the picture exports, drawn by the installed display services.
#include "OthelloGame.h"

#include "DisplayServices.h"

bool OthelloGame::ExportEpsGame(const char *path, int points, bool discBackground, int firstMove,
                                FrameType frame) const {
  // The points value is divided by 72.0 before it is passed on, so 144 points passes as 2.0. Any
  // non-zero result from the service counts as failure.
  return InstalledDisplayServices().epsGame(*this, path, discBackground, firstMove, points / 72.0,
                                            frame) == 0;
}

bool OthelloGame::ExportPngGame(const char *path, int pixels, int firstMove) const {
  // The service's own boolean is returned as is.
  return InstalledDisplayServices().pngGame(*this, path, pixels, firstMove);
}

bool OthelloGame::ExportEpsBoard(const char *path, int points, bool lastMove, bool flippedDiscs,
                                 FrameType frame) const {
  // This uses the same points conversion and the same zero-means-success rule as ExportEpsGame.
  return InstalledDisplayServices().epsPosition(*this, path, points / 72.0, lastMove, flippedDiscs,
                                                frame) == 0;
}

bool OthelloGame::ExportBmpBoard(const Language *language, const char *path, int pixels) const {
  // The bitmap and PNG board exports draw the current position, not the start board.
  return board.ExportBmpBoard(language, path, pixels);
}

bool OthelloGame::ExportPngBoard(const Language *language, const char *path, int pixels) const {
  return board.ExportPngBoard(language, path, pixels);
}

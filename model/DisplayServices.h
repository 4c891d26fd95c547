// What the game model uses of the board display: the picture files of positions and games, which
// the display draws, and the status bar's clock. The program installs the display's services at
// start; without them (programs without windows, tests of the model) every picture export fails
// and writes nothing, and no clock is shown.
#pragma once

#include <memory>

#include "FrameType.h"
#include "HtmlBoardPictures.h"

class OthelloBoard;
class OthelloClock;
class OthelloGame;

struct DisplayServices {
  // The position as a BMP or a PNG picture no wider than size pixels; true when all of it was
  // written.
  bool (*bmpPosition)(const OthelloBoard &board, const char *path, int size) = nullptr;
  bool (*pngPosition)(const OthelloBoard &board, const char *path, int size) = nullptr;
  // The start position with every non-pass move's disc placed and numbered from firstMove, as a
  // PNG picture no wider than size pixels; true when all of it was written.
  bool (*pngGame)(const OthelloGame &game, const char *path, int size, int firstMove) = nullptr;
  // The same diagram as an EPS file of the given size in inches, the discs on a background when
  // discBackground is set; 0 when written, 1 when not.
  int (*epsGame)(const OthelloGame &game, const char *path, bool discBackground, int firstMove,
                 double inches, FrameType frame) = nullptr;
  // The game's current position as an EPS file, marking the last move and the discs it flipped
  // when asked; 0 when written, 1 when not.
  int (*epsPosition)(const OthelloGame &game, const char *path, double inches, bool lastMove,
                     bool flippedDiscs, FrameType frame) = nullptr;
  // The square and frame pictures of an exported HTML page's boards; null when none are drawn.
  std::unique_ptr<HtmlBoardPictures> (*htmlBoardPictures)() = nullptr;
  // The status bar shows the clock's remaining times from now on; the clock outlives the window.
  void (*statusBarClock)(OthelloClock &clock) = nullptr;
};

// Installs the services; one left null does nothing, and a writer then fails. Returns the previous
// services.
DisplayServices SetDisplayServices(const DisplayServices &services);

// The installed services, every one of them set.
const DisplayServices &InstalledDisplayServices();

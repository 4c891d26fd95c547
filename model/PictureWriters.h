// The picture files of positions and games as the game model sees them: the board display draws
// them. The program installs the display's writers at start; without them (programs without
// windows, tests of the model) every picture export fails and writes nothing.
#pragma once

#include <memory>

#include "FrameType.h"
#include "HtmlBoardPictures.h"

class OthelloBoard;
class OthelloGame;

struct PictureWriters {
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
};

// Installs the writers; one left null writes nothing and fails. Returns the previous writers.
PictureWriters SetPictureWriters(const PictureWriters &writers);

// The installed writers, every one of them set.
const PictureWriters &InstalledPictureWriters();

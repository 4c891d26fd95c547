// The replaceable writers of the picture files.
#include "PictureWriters.h"

namespace {

// The fallbacks fail in each writer's own way: the BMP and PNG writers return false, the EPS
// writers return 1, and the HTML pictures are null.
bool no_position(const OthelloBoard &, const char *, int) { return false; }
bool no_game_png(const OthelloGame &, const char *, int, int) { return false; }
int no_game_eps(const OthelloGame &, const char *, bool, int, double, FrameType) { return 1; }
int no_position_eps(const OthelloGame &, const char *, double, bool, bool, FrameType) { return 1; }
std::unique_ptr<HtmlBoardPictures> no_html_pictures() { return nullptr; }

// Every writer set: the given one, or the one that writes nothing.
PictureWriters complete(const PictureWriters &writers) {
  const auto either = [](auto given, auto fallback) { return given != nullptr ? given : fallback; };
  PictureWriters result;
  result.bmpPosition = either(writers.bmpPosition, no_position);
  result.pngPosition = either(writers.pngPosition, no_position);
  result.pngGame = either(writers.pngGame, no_game_png);
  result.epsGame = either(writers.epsGame, no_game_eps);
  result.epsPosition = either(writers.epsPosition, no_position_eps);
  result.htmlBoardPictures = either(writers.htmlBoardPictures, no_html_pictures);
  return result;
}

// Filled with the fallbacks during static initialization, so a call made before SetPictureWriters
// still finds every pointer set.
PictureWriters current_writers = complete({});

}  // namespace

PictureWriters SetPictureWriters(const PictureWriters &writers) {
  // The old set is copied before it is overwritten, so a caller such as a test can put it back
  // with a second SetPictureWriters.
  const PictureWriters previous = current_writers;
  current_writers = complete(writers);
  return previous;
}

const PictureWriters &InstalledPictureWriters() { return current_writers; }

// Stand-in game picture writers for programs built without the board renderer: nothing is written.
#include "../GamePictures.h"

bool PngDumpGame(const OthelloGame &, const char *, int, int) {
  return false;
}

int ps_dump_game(const OthelloGame &, const char *, bool, int, double, FrameType) {
  return 1;
}

int ps_dump_position(const OthelloGame &, const char *, double, bool, bool, FrameType) {
  return 1;
}

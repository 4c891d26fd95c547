// Writes the textures and coordinate glyphs of the board graphics into a directory:
//   make_board_bitmaps data/bitmaps
#include <cstdio>

#include "board_bitmaps/BoardBitmaps.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_board_bitmaps <directory>\n");
    return 2;
  }
  return WriteBoardBitmaps(argv[1]) ? 0 : 1;
}

// Picture files of a whole game and of its current position, drawn by the board display.
#pragma once

#include "model/FrameType.h"

class OthelloGame;

// The start position with every non-pass move's disc placed and numbered from firstMove, saved as
// a PNG picture no larger than size pixels across (never below 45); true when all of it was
// written.
bool PngDumpGame(const OthelloGame &game, const char *path, int size, int firstMove);

// The same diagram as an EPS file of the given size in inches, the discs on a background when
// discBackground is set; 0 when written, 1 when the file cannot be written.
int ps_dump_game(const OthelloGame &game, const char *path, bool discBackground, int firstMove,
                 double inches, FrameType frame);

// The game's current position as an EPS file, marking the last move and the discs it flipped
// when asked; 0 when written, 1 when the file cannot be written.
int ps_dump_position(const OthelloGame &game, const char *path, double inches, bool lastMove,
                     bool flippedDiscs, FrameType frame);

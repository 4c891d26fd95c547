// Picture files of a position, drawn like the board on screen.
#pragma once

class OthelloBoard;

// Writes the position as an uncompressed 24-bit BMP picture no larger than size pixels across
// (never below 45); false, leaving no file behind, when it cannot be written.
bool BmpDumpPosition(const OthelloBoard &board, const char *path, int size);

// The same picture saved as PNG; true exactly when all of it was written.
bool PngDumpPosition(const OthelloBoard &board, const char *path, int size);

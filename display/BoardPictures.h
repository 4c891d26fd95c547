// Picture files of a position, drawn like the board on screen.
#pragma once

class OthelloBoard;

// Writes the position as an uncompressed 24-bit BMP picture no wider than size pixels; false,
// writing nothing, when the file cannot be created.
bool BmpDumpPosition(const OthelloBoard &board, const char *path, int size);

// The same picture saved as PNG; true exactly when it was saved.
bool PngDumpPosition(const OthelloBoard &board, const char *path, int size);

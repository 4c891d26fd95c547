// The data files of the board graphics: black.bmp, white.bmp, green.bmp, rosewood.bmp and
// frame.fnt, made from fixed seeds, byte for byte the same on every run.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Each file's name and bytes, in the order the renderer reads them.
std::vector<std::pair<std::string, std::vector<unsigned char>>> MakeBoardBitmaps();

// Writes every file into the directory; false, naming the file on the standard error stream, when
// one cannot be written.
bool WriteBoardBitmaps(const std::string &directory);

// Writing picture files: whole files whose every write is checked, so that a full disk or an
// unwritable path is reported instead of leaving a file claimed as written, and the file that was
// there is kept.
#pragma once

#include <string>
#include <vector>

class RgbPicture;

// Writes the bytes as the file, through a new file that replaces the old one; false when it
// cannot be created or any write fails, in which case the old file is left as it was.
bool WriteFileBytes(const std::string &path, const std::vector<unsigned char> &bytes);

// The picture as an ordinary 24-bit PNG file's bytes; empty when it cannot be encoded.
std::vector<unsigned char> EncodePng(const RgbPicture &picture);

// Saves the picture as a PNG file; true when all of it was written.
bool SavePng(const RgbPicture &picture, const std::string &path);

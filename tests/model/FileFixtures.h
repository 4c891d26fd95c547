// Move records and game files built byte by byte, independently of the code under test.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

inline void PutInt32(Bytes &bytes, std::int32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    bytes.push_back(static_cast<unsigned char>(static_cast<std::uint32_t>(value) >> shift));
}

inline void PutDouble(Bytes &bytes, double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int shift = 0; shift < 64; shift += 8)
    bytes.push_back(static_cast<unsigned char>(bits >> shift));
}

// The text, then zero bytes to the field's size.
inline void PutText(Bytes &bytes, const std::string &text, std::size_t size) {
  for (std::size_t i = 0; i < size; i++)
    bytes.push_back(i < text.size() ? text[i] : 0);
}

inline std::int32_t Int32At(const Bytes &bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; i--)
    value = (value << 8) | bytes[offset + i];
  return static_cast<std::int32_t>(value);
}

inline std::string TextAt(const Bytes &bytes, std::size_t offset, std::size_t size) {
  std::string text;
  for (std::size_t i = offset; i < offset + size && bytes[i] != 0; i++)
    text += bytes[i];
  return text;
}

// The fields of a 233-byte move record of the current revision.
struct MoveRecord {
  std::int32_t color = 0;
  std::int32_t square = 0;
  std::int32_t searchDepth = 0;
  std::int32_t moveTime = 0;
  std::string info;
  std::int32_t type = 6;
  std::int32_t result = 3;
  std::int32_t score = 0;
  double probability = 0;
  std::int32_t evalDepth = 0;
  unsigned char book = 0;
  std::string principalVariation;

  void AppendTo(Bytes &bytes) const {
    PutInt32(bytes, color);
    PutInt32(bytes, square);
    PutInt32(bytes, searchDepth);
    PutInt32(bytes, moveTime);
    PutText(bytes, info, 64);
    PutInt32(bytes, type);
    PutInt32(bytes, result);
    PutInt32(bytes, score);
    PutDouble(bytes, probability);
    PutInt32(bytes, evalDepth);
    bytes.push_back(book);
    PutText(bytes, principalVariation, 64);
    PutText(bytes, "", 64);
  }

  // The 272-byte record of the older revision, which holds no evaluation.
  void AppendOldFormTo(Bytes &bytes) const {
    PutInt32(bytes, color);
    PutInt32(bytes, square);
    PutInt32(bytes, searchDepth);
    PutInt32(bytes, moveTime);
    PutText(bytes, info, 128);
    PutText(bytes, principalVariation, 128);
  }
};

// The cells of the start position in the board image's piece codes (0 black, 1 white, 2 empty).
inline std::vector<std::int32_t> StartCells() {
  std::vector<std::int32_t> cells(100, 2);
  cells[44] = cells[55] = 1;
  cells[45] = cells[54] = 0;
  return cells;
}

inline void PutCells(Bytes &bytes, const std::vector<std::int32_t> &cells) {
  for (std::int32_t cell : cells)
    PutInt32(bytes, cell);
}

// A temporary file holding the bytes, positioned at its start.
inline FILE *FileWith(const Bytes &bytes) {
  FILE *file = std::tmpfile();
  if (!bytes.empty())
    std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::rewind(file);
  return file;
}

// Everything written to the file so far.
inline Bytes ContentsOf(FILE *file) {
  Bytes bytes;
  std::rewind(file);
  for (int c; (c = std::fgetc(file)) != EOF;)
    bytes.push_back(static_cast<unsigned char>(c));
  return bytes;
}

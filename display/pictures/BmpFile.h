// The bytes of an uncompressed 24-bit BMP picture: the 54-byte header and bottom-up rows.
#pragma once

#include <cstdint>
#include <vector>

class RgbPicture;

// The header's fields in file order.
struct BmpHeader {
  char signature[2] = {'B', 'M'};
  std::int32_t fileSize = 0;
  std::int32_t reserved = 0;
  std::int32_t dataOffset = 54;
  std::int32_t infoSize = 40;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int16_t planes = 1;
  std::int16_t bitsPerPixel = 24;
  std::int32_t compression = 0;
  std::int32_t imageSize = 0;
  std::int32_t horizontalResolution = 0;
  std::int32_t verticalResolution = 0;
  std::int32_t coloursUsed = 0;
  std::int32_t importantColours = 0;
};

// Appends the header, each field little-endian with its own width: 54 bytes with no gaps.
void WriteHeader(std::vector<unsigned char> &bytes, const BmpHeader &header);

// The bytes of a row: three per pixel, raised to a multiple of four.
int BmpRowSize(int width);

// The whole file: header, then the rows from the bottom of the picture up, each pixel as blue,
// green, red, each row padded with zero bytes.
std::vector<unsigned char> EncodeBmp(const RgbPicture &picture);

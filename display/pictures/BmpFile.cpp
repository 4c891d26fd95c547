// The bytes of an uncompressed 24-bit BMP picture.
#include "display/pictures/BmpFile.h"

#include "display/renderer/RgbPicture.h"

namespace {

// Writes the low sizeof(Integer) bytes of the value, lowest first. For example, a dataOffset of 54
// becomes 36 00 00 00 in hex, and a negative int16 keeps its two's-complement low bytes.
template <typename Integer>
void Append(std::vector<unsigned char> &bytes, Integer value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t at = 0; at < sizeof(Integer); ++at)
    bytes.push_back(static_cast<unsigned char>(bits >> (8 * at)));
}

}  // namespace

void WriteHeader(std::vector<unsigned char> &bytes, const BmpHeader &header) {
  bytes.push_back(static_cast<unsigned char>(header.signature[0]));
  bytes.push_back(static_cast<unsigned char>(header.signature[1]));
  // The appends follow file order. planes and bitsPerPixel are 16-bit, so they sit between the two
  // int32 lists and are not part of either.
  for (const std::int32_t field : {header.fileSize, header.reserved, header.dataOffset,
                                   header.infoSize, header.width, header.height})
    Append(bytes, field);
  Append(bytes, header.planes);
  Append(bytes, header.bitsPerPixel);
  for (const std::int32_t field :
       {header.compression, header.imageSize, header.horizontalResolution,
        header.verticalResolution, header.coloursUsed, header.importantColours})
    Append(bytes, field);
}

// For example, width 5 gives 15 bytes, raised to (15 + 3) / 4 * 4 = 16.
int BmpRowSize(int width) { return (3 * width + 3) / 4 * 4; }

std::vector<unsigned char> EncodeBmp(const RgbPicture &picture) {
  const int rowSize = BmpRowSize(picture.Width());
  BmpHeader header;
  header.width = picture.Width();
  header.height = picture.Height();
  // 54 header bytes plus every padded row; imageSize stays 0.
  header.fileSize = header.dataOffset + rowSize * picture.Height();
  std::vector<unsigned char> bytes;
  bytes.reserve(header.fileSize);
  WriteHeader(bytes, header);
  // A positive height marks the rows as bottom-up, so the last picture row is written first.
  for (int y = picture.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const unsigned char *pixel = picture.Pixel(x, y);
      // Reversed into the blue, green, red order the file holds.
      bytes.insert(bytes.end(), {pixel[2], pixel[1], pixel[0]});
    }
    // Zero padding up to rowSize, for example one byte for width 5.
    bytes.resize(bytes.size() + rowSize - 3 * picture.Width(), 0);
  }
  return bytes;
}

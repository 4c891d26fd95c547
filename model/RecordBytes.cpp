// Little-endian record fields, independent of the machine's byte order.
#include "RecordBytes.h"

#include <bit>
#include <cstring>
#include <string>

#include "BoundedText.h"

bool WriteBytes(FILE *file, const void *bytes, int count) {
  return std::fwrite(bytes, 1, count, file) == static_cast<std::size_t>(count);
}

bool ReadBytes(FILE *file, void *bytes, int count) {
  return std::fread(bytes, 1, count, file) == static_cast<std::size_t>(count);
}

void RecordWriter::Int32(std::int32_t value) {
  // Each pass writes the low byte, then shifts it out, so the least significant byte comes first
  // whatever the machine's order: 0x01020304 gives 04 03 02 01, and -1 gives four 0xFF.
  auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; i++, bits >>= 8)
    *at++ = static_cast<unsigned char>(bits & 0xFF);
}

void RecordWriter::Double(double value) {
  // bit_cast keeps the double's bit pattern unchanged; those bits are then written low byte first,
  // as Int32 does.
  auto bits = std::bit_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; i++, bits >>= 8)
    *at++ = static_cast<unsigned char>(bits & 0xFF);
}

void RecordWriter::Text(const char *text, int fieldSize) {
  // The whole field is zeroed first, so every byte after the copied text is zero up to the field's
  // end.
  std::memset(at, 0, fieldSize);
  CopyBoundedText(reinterpret_cast<char *>(at), fieldSize, text);
  at += fieldSize;
}

void RecordWriter::Zeros(int count) {
  std::memset(at, 0, count);
  at += count;
}

std::int32_t RecordReader::Int32() {
  std::uint32_t bits = 0;
  // Reading from the last byte to the first leaves at[3] as the most significant byte, so 04 03 02
  // 01 reads back as 0x01020304.
  for (int i = 3; i >= 0; i--)
    bits = (bits << 8) | at[i];
  at += 4;
  return static_cast<std::int32_t>(bits);
}

double RecordReader::Double() {
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; i--)
    bits = (bits << 8) | at[i];
  at += 8;
  return std::bit_cast<double>(bits);
}

void RecordReader::Text(char *text, int textSize, int fieldSize) {
  // The field need not be terminated: take it as a terminated string first.
  const char *bytes = reinterpret_cast<const char *>(at);
  // strnlen stops at fieldSize, so a field filled to its end without a terminator is never read
  // past its end.
  std::string field(bytes, strnlen(bytes, fieldSize));
  CopyBoundedText(text, textSize, field.c_str());
  // The reader advances by the whole field, however short the text was, so the next field's offset
  // stays fixed.
  at += fieldSize;
}

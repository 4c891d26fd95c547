// Little-endian fields of the fixed-size records of the native game file.
#pragma once

#include <cstdint>
#include <cstdio>

// Whole records are read and written at once; a short transfer gives false.
bool WriteBytes(FILE *file, const void *bytes, int count);
bool ReadBytes(FILE *file, void *bytes, int count);

// Fills a record buffer field by field, from its start; the caller sizes the buffer.
class RecordWriter {
 public:
  explicit RecordWriter(unsigned char *buffer) : at(buffer) {}
  void Int32(std::int32_t value);
  // IEEE 754 double, least significant byte first.
  void Double(double value);
  void Byte(unsigned char value) { *at++ = value; }
  // A text field of the given size: the text, then zero bytes to the end of the field.
  void Text(const char *text, int fieldSize);
  void Zeros(int count);

 private:
  unsigned char *at;
};

// Takes a record buffer apart field by field, from its start.
class RecordReader {
 public:
  explicit RecordReader(const unsigned char *buffer) : at(buffer) {}
  std::int32_t Int32();
  double Double();
  unsigned char Byte() { return *at++; }
  // A text field of the given size, kept in a buffer of textSize bytes (cut and terminated).
  void Text(char *text, int textSize, int fieldSize);
  void Skip(int count) { at += count; }

 private:
  const unsigned char *at;
};

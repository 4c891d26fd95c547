// Reading Thor file headers and their records with the counts checked against the file's size.
#include "thor_file.h"

#include "book_io.h"
#include "storage/RegularFile.h"

namespace {

// Sixteen header bytes: four one-byte date fields, a 32-bit game count, two 16-bit fields and a
// 32-bit parameters field.
constexpr int header_size = 16;

// Bytes from the stream's position to its end, or -1 when the stream cannot tell.
long long bytes_remaining(std::FILE *stream) {
  const long here = std::ftell(stream);
  if (here < 0 || std::fseek(stream, 0, SEEK_END) != 0)
    return -1;
  const long end = std::ftell(stream);
  // The stream is put back where it was, so the records are then read from just after the header.
  if (end < 0 || std::fseek(stream, here, SEEK_SET) != 0)
    return -1;
  return static_cast<long long>(end) - here;
}

// FNV-1a over the header's fields and the records' bytes.
std::uint64_t fingerprint_of(const ThorFileContents &contents) {
  std::uint64_t hash = 14695981039346656037ull;
  const auto add = [&hash](std::uint64_t value) {
    hash ^= value;
    hash *= 1099511628211ull;
  };
  const ThorFileHeader &header = contents.header;
  // Each header field enters as one 32-bit value, so a negative field such as -1 is hashed as
  // 0xFFFFFFFF; files with equal records but different headers get different fingerprints.
  for (const int field : {header.creation_century, header.creation_year, header.creation_month, header.creation_day,
                          header.game_count, header.record_count, header.game_year, header.parameters})
    add(static_cast<std::uint32_t>(field));
  for (const unsigned char byte : contents.bytes)
    add(byte);
  return hash;
}

}  // namespace

bool read_thor_file_header(std::FILE *stream, ThorFileHeader &header) {
  unsigned char bytes[header_size];
  if (std::fread(bytes, 1, header_size, stream) != header_size)
    return false;
  // The date bytes are read as signed, so a byte above 127 gives a negative field.
  header.creation_century = static_cast<signed char>(bytes[0]);
  header.creation_year = static_cast<signed char>(bytes[1]);
  header.creation_month = static_cast<signed char>(bytes[2]);
  header.creation_day = static_cast<signed char>(bytes[3]);
  header.game_count = thor_int32(bytes + 4);
  header.record_count = thor_int16(bytes + 8);
  header.game_year = thor_int16(bytes + 10);
  header.parameters = thor_int32(bytes + 12);
  return true;
}

ThorFileStatus read_thor_file(const char *path, ThorCountField field, int record_size, ThorFileContents &contents) {
  const OwnedFile stream(OpenRegularFile(path, "rb"));
  if (!stream || !read_thor_file_header(stream.get(), contents.header))
    return ThorFileStatus::Unreadable;
  // Game files are sized by the game count; the other kind of file is sized by the record count.
  const int count = field == ThorCountField::Games ? contents.header.game_count : contents.header.record_count;
  const long long needed = static_cast<long long>(count) * record_size;
  // For example, 100 games of 68 bytes need 6800 bytes after the header. When the size is unknown
  // (-1), every count, even 0, is reported as corrupt.
  if (count < 0 || needed > bytes_remaining(stream.get()))
    return ThorFileStatus::Corrupt;
  contents.count = count;
  contents.bytes.resize(static_cast<std::size_t>(needed));
  if (std::fread(contents.bytes.data(), 1, contents.bytes.size(), stream.get()) != contents.bytes.size())
    return ThorFileStatus::Corrupt;
  // The fingerprint is set only for a file that was read whole.
  contents.fingerprint = fingerprint_of(contents);
  return ThorFileStatus::Read;
}

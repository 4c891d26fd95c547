// The common part of the three Thor file kinds (games, players, tournaments): the 16-byte header
// and a bounded read of the fixed-size records that follow it. All values are little-endian.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

struct ThorFileHeader {
  int creation_century;
  int creation_year;
  int creation_month;
  int creation_day;
  int game_count;    // games of a game file
  int record_count;  // records of a player or tournament file
  int game_year;     // the year of every game of a game file
  int parameters;    // board size, game type and depth; kept, not used
};

// Reads the header at the stream's position; true only when all 16 bytes were read.
bool read_thor_file_header(std::FILE *stream, ThorFileHeader &header);

enum class ThorFileStatus {
  Read,        // header and every announced record read
  Unreadable,  // the file cannot be opened or its header cannot be read
  Corrupt,     // the announced count is negative or more than the file holds
};

// A Thor file read whole: its header and the bytes of its records.
struct ThorFileContents {
  ThorFileHeader header;
  int count;                         // records announced by the header, checked against the file
  std::vector<unsigned char> bytes;  // count records of the record size
  // A 64-bit hash of the header and the records: files read alike have the same, others almost
  // surely not, whatever their names and dates.
  std::uint64_t fingerprint;
};

// Which header count announces the records of a file kind.
enum class ThorCountField { Games, Records };

// Reads the file at path, which must be a regular file; the header's count is checked against the
// file's size before any room is taken, so a damaged or hostile header can neither overrun nor
// exhaust memory.
ThorFileStatus read_thor_file(const char *path, ThorCountField field, int record_size, ThorFileContents &contents);

// Little-endian field readers over record bytes.
inline int thor_int16(const unsigned char *bytes) { return static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8)); }

inline int thor_int32(const unsigned char *bytes) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                                   (static_cast<std::uint32_t>(bytes[2]) << 16) |
                                   (static_cast<std::uint32_t>(bytes[3]) << 24));
}

// The binary and text forms of a book file, encoded and decoded in memory. Decoding checks
// everything a damaged file could get wrong before a single node is accepted.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "book_nodes.h"

// The two values every book file starts with.
constexpr int BOOK_MAGIC1 = 2718;
constexpr int BOOK_MAGIC2 = 2818;

// Sizes of the binary form: header and node record, in bytes.
constexpr int BINARY_HEADER_SIZE = 8;
constexpr int BINARY_NODE_SIZE = 18;

// The message of a file that does not start with the two values.
inline constexpr const char *WRONG_CHECKSUM = "Wrong checksum, might be an old version";

// Why a node cannot come from a sound book (an out-of-range move, reserved flag bits or two
// sides to move), or an empty string.
std::string node_fault(const BookNode &book_node);

// The same led by the node's number ("node 3: ..."), or an empty string.
std::string numbered_node_fault(long long number, const BookNode &book_node);

// A binary book file's fields as the file holds them, checked for nothing: the two leading values,
// the node count it announces, every whole node record after the header and the bytes of a record
// cut short at the end.
struct RawBinaryBook {
  int magic1 = 0;
  int magic2 = 0;
  long long announced = 0;
  std::vector<BookNode> records;
  std::size_t trailing_bytes = 0;
};

// Reads the fields whatever they hold; false when the bytes are too short for the header.
bool read_binary_fields(const std::vector<unsigned char> &bytes, RawBinaryBook &raw);

// Why the header makes the whole file unreadable (wrong leading values, a count that does not match
// the records), or an empty string.
std::string header_fault(const RawBinaryBook &raw);

// The bytes of the binary form of count nodes.
std::vector<unsigned char> encode_binary_book(const BookNode *nodes, int count);

// Fills nodes from the binary form; false with the reason in error when the bytes are not a
// sound book (wrong values at the start, a count that does not match the size, a bad node).
bool decode_binary_book(const std::vector<unsigned char> &bytes, std::vector<BookNode> &nodes, std::string &error);

// The text form: the two values and the count on lines of their own, then a line per node.
std::string encode_text_book(const BookNode *nodes, int count);
// The text form of the fields as a binary file holds them, header values included.
std::string encode_text_fields(const RawBinaryBook &raw);
bool decode_text_book(const std::string &text, std::vector<BookNode> &nodes, std::string &error);

// Little-endian fields shared by the binary and the compressed forms.
void put_int16(std::vector<unsigned char> &bytes, int value);
void put_int32(std::vector<unsigned char> &bytes, int value);
int get_int16(const unsigned char *bytes);
int get_uint16(const unsigned char *bytes);
int get_int32(const unsigned char *bytes);

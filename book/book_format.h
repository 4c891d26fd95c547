// The binary and text forms of a book file, encoded and decoded in memory. Decoding checks
// everything a damaged file could get wrong before a single node is accepted.
#pragma once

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

// The bytes of the binary form of count nodes.
std::vector<unsigned char> encode_binary_book(const BookNode *nodes, int count);

// Fills nodes from the binary form; false with the reason in error when the bytes are not a
// sound book (wrong values at the start, a count that does not match the size, a bad node).
bool decode_binary_book(const std::vector<unsigned char> &bytes, std::vector<BookNode> &nodes, std::string &error);

// The text form: the two values and the count on lines of their own, then a line per node.
std::string encode_text_book(const BookNode *nodes, int count);
bool decode_text_book(const std::string &text, std::vector<BookNode> &nodes, std::string &error);

// Little-endian fields shared by the binary and the compressed forms.
void put_int16(std::vector<unsigned char> &bytes, int value);
void put_int32(std::vector<unsigned char> &bytes, int value);
int get_int16(const unsigned char *bytes);
int get_uint16(const unsigned char *bytes);
int get_int32(const unsigned char *bytes);

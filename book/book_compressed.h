// The compressed form of the book: the tree in preorder without keys, which are computed again
// by replaying the moves. Offered as tools; the program itself never calls them.
#pragma once

#include <string>
#include <vector>

#include "book_nodes.h"

// Writes the book reachable from the start position in compressed form.
void write_compressed_database(const char *file_name);

// Writes the binary form (nodes in preorder) of a compressed file.
void unpack_compressed_database(const char *compressed_name, const char *binary_name);

// Replays a compressed file from the start position into nodes in preorder with their keys;
// false with the reason when the counts, moves or nodes are not those of a sound book.
bool decode_compressed_book(const std::vector<unsigned char> &bytes, std::vector<BookNode> &nodes, std::string &error);

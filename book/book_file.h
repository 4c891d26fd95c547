// Setting up and releasing the book module, and reading and writing the book file in its binary
// and text forms ("book.bin" is the binary form).
#pragma once

#include <string>
#include <vector>

#include "book_nodes.h"

// The file the book was read from and whether it was binary; learning writes the book back there.
extern std::string book_file_name;
extern int book_is_binary;

// Sets up the book module: symmetries and keys, the transposition table's keys, no nodes and
// the start settings; with flag nonzero also the whole engine.
void init_vbk(int flag);

// Releases the nodes and the index.
void clear_vbk();

// Sets up the module and reads the book from file_name (binary when binary is nonzero).
void init_learn(const char *file_name, int binary);

// Readers end the program through fatal_error on a missing or damaged file and otherwise
// replace the book in memory; writers replace the file whole.
void read_binary_database(const char *file_name);
void write_binary_database(const char *file_name);
void read_text_database(const char *file_name);
void write_text_database(const char *file_name);

// Makes the decoded nodes the book: capacity for 1000 more, index rebuilt.
void install_book_nodes(const std::vector<BookNode> &nodes);

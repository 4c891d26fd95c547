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
// replace the book in memory. Writers replace the file whole; when it cannot be written they say
// so on standard output and return false, the file left as it was.
void read_binary_database(const char *file_name);
bool write_binary_database(const char *file_name);
void read_text_database(const char *file_name);
bool write_text_database(const char *file_name);

// What the program would refuse in a binary book file: the header fault and the numbered faults of
// the nodes for which it refuses the whole file (book_format.h), and the number of nodes holding
// values it forgets on reading (forget_impossible_values).
struct BookDamage {
  std::string header_fault;
  std::vector<std::string> node_faults;
  int forgotten_nodes = 0;
};

// Writes every record of the binary book file binary_name to text_name in the text form as the
// file holds it, header values included, whatever the damage, and leaves the book in memory
// alone; damage receives what the program would refuse. False when the text file cannot be
// written; a file that cannot be read or is too short for a header ends the program through
// fatal_error.
bool dump_text_database(const char *binary_name, const char *text_name, BookDamage &damage);

// Reads the binary book in file_name again when that file is not the one the book in memory was
// last read from or written to, as after another copy of the program has learnt; a file that is
// missing or cannot be read leaves the book in memory. True when the book was read again.
bool reread_changed_book(const char *file_name);

// Makes the decoded nodes the book: capacity for 1000 more, index rebuilt. Values no position can
// have are forgotten first (forget_impossible_values), and the nodes that held any are counted.
void install_book_nodes(std::vector<BookNode> nodes);

// Nodes of the book last installed that held values no position can have.
extern int book_nodes_forgotten;

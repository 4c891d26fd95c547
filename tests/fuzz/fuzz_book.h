// What the fuzz targets of the opening book share: the book module set up once, a sample book, and
// a book that was read used at once for a book move from the start position.
#pragma once

// Sets up the engine and then the book module (init_vbk), once per process.
void start_book_module();

// Makes the book module's book a small sample: the positions of three opening lines, scored, each
// with an alternative move (made once, then installed again as a freshly read book).
void make_sample_book();

// Lists the book moves of the start position and chooses one with its book line, as the move choice
// does after the engine adapter has reset the engine.
void use_book();

// Reads the book from path (binary or text form) as the engine adapter reads it at start and, when
// it loads, uses it; a fatal error of the reader counts as handled.
void read_and_use_book(const char *path, int binary);

// What the fuzz targets of the opening book share: a book read as the engine adapter reads it at
// start is used at once for a book move from the start position.
#pragma once

// Reads the book from path (binary or text form) into the book module, set up once per process;
// when it loads, lists the book moves of the start position and chooses one with its book line, as
// the move choice does.
void read_and_use_book(const char *path, int binary);

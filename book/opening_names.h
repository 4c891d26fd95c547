// The built-in table of named openings (generated into opname.h and opname.c from
// tools/opening_list.txt by convert_opening_list), the look-up of the current position's name,
// and the generator itself.
#pragma once

#include <string>

#include "opname.h"

// The name of the opening whose position the engine board shows (under any symmetry, whichever
// side is to move), or null.
const char *find_opening_name();

// Writes "opname.h" and "opname.c" in the working directory from an opening list: a first line
// with the number of openings, then one line per opening, the moves (black's upper case, white's
// lower case) followed by the name. Ends the program with status 1 on any fault in the list.
void convert_opening_list(const char *file_name);

// Shows the message of a fault in the opening list; the generator then ends with status 1. The
// default prints it on standard output; one installed by a test may instead throw.
using OpeningListFailure = void (*)(const std::string &message);

// Installs a failure report; nullptr restores the default.
void set_opening_list_failure(OpeningListFailure failure);

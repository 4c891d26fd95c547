// The engine's named openings as the windows offer them: their names and their move sequences.
#pragma once

#include <string>
#include <vector>

// The name of every named opening once, in byte order.
std::vector<std::string> SortedOpeningNames();

// The move sequence of the named opening (black's moves in capitals); empty for an unknown name.
std::string OpeningSequence(const std::string &name);

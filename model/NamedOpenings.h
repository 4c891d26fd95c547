// The engine's named openings as the windows offer them: their names and their move sequences.
#pragma once

#include <string>
#include <vector>

class OthelloGame;

// The name of every named opening once, in byte order.
std::vector<std::string> SortedOpeningNames();

// The move sequence of the named opening (black's moves in capitals); empty for an unknown name.
std::string OpeningSequence(const std::string &name);

// The named opening played from the start position, black first: its moves, the position they
// reach and the side to move then. False, with the game untouched and nothing reported, for an
// unknown name or moves that do not replay.
bool ReplayOpening(const std::string &name, OthelloGame &game);

// What the opening dialog offers: the engine's named openings in name order, and the opening of
// the game in hand when it starts from the standard position with black to move.
#pragma once

#include <string>
#include <vector>

class OthelloGame;

// The names of every named opening, in byte order.
std::vector<std::string> SortedOpeningNames();

// The move sequence of the named opening (black's moves in capitals); empty for an unknown name.
std::string OpeningSequence(const std::string &name);

// True when the game starts from the standard position, black first, and has a move.
bool OffersCurrentOpening(const OthelloGame &game);

// The game's moves as lower-case letter-digit pairs, up to its first pass.
std::string CurrentOpeningMoves(const OthelloGame &game);

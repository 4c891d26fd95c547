// What the opening dialog offers: the engine's named openings in name order, and the opening of
// the game in hand when it starts from the standard position with black to move.
#pragma once

#include <string>

#include "model/NamedOpenings.h"

class OthelloGame;

// True when the game starts from the standard position, black first, and has a move.
bool OffersCurrentOpening(const OthelloGame &game);

// The game's moves as lower-case letter-digit pairs, up to its first pass.
std::string CurrentOpeningMoves(const OthelloGame &game);

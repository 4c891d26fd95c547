// Games for training and for the opening book: moves with their colour, the positions they pass
// through, and the game-list line the book tools import.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "training_position.h"

// The moves of a game in order, without passes: the square (10 * row + column) for black's
// moves, minus the square for white's.
using SignedMoves = std::vector<int>;

// The positions before the moves, each seen by the side that plays the move. Stops at the
// first move that is illegal for its colour (a damaged record).
std::vector<TrainingPosition> positions_of_game(const SignedMoves &game);

// Black's final disc difference, empty squares going to the winner, or false when a move is
// illegal or the game is not over after its last move.
bool final_difference(const SignedMoves &game, int &difference);

// "<moves> <difference>": three characters a move ('-' for white's moves, '+' for black's, the
// column letter and the row digit) and black's final disc difference.
std::string game_list_line(const SignedMoves &game, int difference);

// Reads a game-list line; false when it is malformed.
bool parse_game_list_line(const std::string &line, SignedMoves &game, int &difference);

// The Thor game files "WTH_*.wtb" of directory in name order; false with a message when it has
// none (or cannot be read).
bool find_thor_game_files(const std::string &directory, std::vector<std::filesystem::path> &files, std::string &error);

// The games of the Thor game files of directory, the files in name order, each game up to its
// last playable move; false with a message when the directory has none or a file cannot be read.
bool read_thor_games(const std::string &directory, std::vector<SignedMoves> &games, std::string &error);

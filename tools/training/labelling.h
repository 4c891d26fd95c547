// Scores of training positions by the engine: its exact endgame search, and its midgame search to
// a fixed depth with the coefficients of the working directory. One engine per process.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "training_position.h"

// Sets the engine up with the "coeffs2.bin" of directory (which becomes the working directory):
// no log, no status lines, fixed random numbers, no root noise, no clock, a table of 2^hash_bits
// entries.
void set_up_labelling_engine(const std::string &directory, int hash_bits);

// The final disc difference with perfect play from the position, for the side to move.
int exact_score(const TrainingPosition &position);

// The score of a search of the position to depth (at most 8, where every move is searched in
// full) in 1/128 disc for the side to move; a decided game is 128 times its disc difference.
int search_score(const TrainingPosition &position, int depth);

// The scores of searches of the position to every depth from 1 to deepest, one after the other
// as the engine deepens, with one table: scores[d - 1] for depth d, in 1/128 disc for the side to
// move. Searches deeper than 8 are selective (multi-prob-cut), as in play.
std::vector<int> deepening_scores(const TrainingPosition &position, int deepest);

// The engine's static evaluation of the position in 1/128 disc for the side to move.
int static_evaluation(const TrainingPosition &position);

// The training target of a score in 1/128 disc, kept within a finished game's range.
std::int16_t label_of_score(int score);

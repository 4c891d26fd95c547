// Checks shared by the position search tests: one search against the oracle's answer, and a
// position against its seven images.
#pragma once

#include <string>

#include "thor_oracle.h"

namespace thor_test {

// Searches the query and compares every result with the oracle's.
void expect_search_agrees(const Query &query, const OracleResult &expected, const std::string &label);

// Searches the query's eight images; every one must give the same counts, and the same next-move
// frequencies carried through the symmetry.
void expect_images_agree(const Query &query, const std::string &label);

// Queries at positions of the games: for each, a random game and move number in [low, high]
// (clamped to the game), a random image, and the side of the game's next move.
std::vector<Query> queries_from_games(const std::vector<OracleGame> &games, int count, int low, int high,
                                      std::mt19937 &random);

}  // namespace thor_test

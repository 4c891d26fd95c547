// A brute-force position search for checking the Thor search: every game is replayed move by move
// and its positions compared with the searched boards under all eight symmetries.
#pragma once

#include <string>
#include <vector>

#include "reference_board.h"

namespace thor_test {

struct OracleGame {
  int year = 0;
  int black_discs = 32;  // as recorded
  SignedMoves moves;     // as played from the start
};

struct Query {
  ReferenceBoard board;
  int side_to_move = 0;
};

struct OracleResult {
  int count = 0;
  int black_wins = 0;
  int draws = 0;
  int white_wins = 0;
  double average = 32.0;
  int median = 32;
  int frequency[100] = {};
  double score[100] = {};
  // One text per match: year, the moves as the search hands them out, the next move on the board.
  std::vector<std::string> matches;
};

std::vector<OracleResult> oracle_search(const std::vector<OracleGame> &games, const std::vector<Query> &queries);

// The same text for the matches of the last database_search, sorted like the oracle's.
std::vector<std::string> searched_matches(int n);

// Games of a game file read straight from its bytes and replayed on the reference board.
std::vector<OracleGame> oracle_games_of_file(const std::string &path);

}  // namespace thor_test

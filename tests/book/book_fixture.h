// Test helpers of the book tests: the engine tables a book needs, games played from the start
// position, and small books grown along lines of play.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/ScratchDirectory.h"

// Engine move tables, line codes and a freshly set-up empty book; run by every book test.
void prepare_book_module();

// The whole engine set up to play with the book (coefficients from the source tree's data/, no
// engine log); false when the source tree is unknown.
bool prepare_book_engine();

// The same with the settings of the learning tests: draws worth 0 to both sides, game mode 0 and
// alternatives searched to depth 2.
bool prepare_learning_engine();

// The squares of a move text such as "c4c3d3" (either case), or an empty list when it is not one.
std::vector<int> squares_of(const std::string &moves);

// Puts the start position on the engine board and plays the moves, passing for a side without a
// legal move; false (board left where the moves stopped) when a move is illegal.
bool play_line(const std::string &moves);

// The side to move after play_line: 0 or 2, as the next mover of the line.
int side_after_line(const std::string &moves);

// The node of the engine board's position, creating it with the given side to move when absent.
int ensure_current_node(int side_to_move);

// Creates the nodes of every position along the line from the start (the final one included).
std::vector<int> add_line(const std::string &moves);

// Key pair of the position after the line.
struct KeyPair {
  int hash_val1;
  int hash_val2;
  int orientation;
};
KeyPair key_after(const std::string &moves);

// The game as add_new_game takes it: black's moves positive, white's negative (passes left out).
std::vector<short> signed_moves(const std::string &moves);

// A legal game played to its end from the start with moves drawn from seed.
std::string random_game(unsigned seed);

// Standard output of a call.
std::string printed_by(const std::function<void()> &call);

// The result of a call, what it prints kept off the test's own output: a failure reported after it
// still shows.
template <typename Call>
auto quietly(Call call) {
  decltype(call()) result{};
  printed_by([&] { result = call(); });
  return result;
}

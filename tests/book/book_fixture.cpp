// Helpers of the book tests.
#include "book_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>

#include "../engine/test_position.h"
#include "book/book_file.h"
#include "book/book_keys.h"
#include "book/book_nodes.h"
#include "book/book_opening_source.h"
#include "book/book_settings.h"
#include "engine/constants.h"
#include "engine/getcoeff.h"
#include "engine/globals.h"
#include "engine/moves.h"
#include "engine/patterns.h"
#include "engine/setup.h"

// Engine tables, patterns and an empty book, without reading any data files.
void prepare_book_module() {
  prepare_engine_tables();
  init_patterns();
  init_vbk(0);
}

bool prepare_book_engine() {
  const char *source = std::getenv("GVORNA_SOURCE_DIR");
  // Returning false lets the caller skip the test.
  if (source == nullptr)
    return false;
  // The coefficients are read where they lie; the tests keep no engine log. The engine's searches
  // use the book, as in the program.
  set_coeff_directory((std::filesystem::path(source) / "data").string());
  toggle_status_log(0);
  install_book_opening_source();
  init_vbk(1);
  // Clears the directory once the coefficients have been read.
  set_coeff_directory("");
  return true;
}

bool prepare_learning_engine() {
  if (!prepare_book_engine())
    return false;
  set_draw_mode(DRAWS_NEUTRAL);
  set_game_mode(0);
  set_search_depth(2);
  return true;
}

// Turns a text line into squares, two characters per move, with letters in either case; "c4" gives
// square_of(4, 3). An odd length or any bad pair gives an empty list.
std::vector<int> squares_of(const std::string &moves) {
  std::vector<int> squares;
  if (moves.size() % 2 != 0)
    return {};
  for (std::size_t i = 0; i < moves.size(); i += 2) {
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(moves[i])));
    const char digit = moves[i + 1];
    if (letter < 'a' || letter > 'h' || digit < '1' || digit > '8')
      return {};
    squares.push_back(square_of(digit - '0', letter - 'a' + 1));
  }
  return squares;
}

namespace {

// The side itself if it can play the square, otherwise the opponent when only it can (the side
// passes), or -1 when neither can.
int mover_for(int square, int side) {
  if (valid_move(square, side))
    return side;
  return valid_move(square, opponent_of(side)) ? opponent_of(side) : -1;
}

// Plays the line from the start position, a side passing where only its opponent can play. The
// moves played, black's positive and white's negative, and in side the colour whose turn follows;
// nothing at the first illegal move.
std::optional<std::vector<short>> replay_line(const std::string &moves, int &side) {
  std::vector<short> game;
  place_start_position();
  side = BLACK_SQUARE;
  // A malformed line gives no squares, so it replays as the start position.
  for (int square : squares_of(moves)) {
    const int mover = mover_for(square, side);
    if (mover < 0)
      return std::nullopt;
    make_move(mover, square, 1);
    game.push_back(static_cast<short>(mover == BLACK_SQUARE ? square : -square));
    side = opponent_of(mover);
  }
  return game;
}

std::vector<short> replay_legal_line(const std::string &moves, int &side) {
  std::optional<std::vector<short>> game = replay_line(moves, side);
  if (!game)
    throw std::invalid_argument("illegal line " + moves);
  return *std::move(game);
}

}  // namespace

bool play_line(const std::string &moves) {
  int side;
  return replay_line(moves, side).has_value();
}

int side_after_line(const std::string &moves) {
  int side;
  replay_legal_line(moves, side);
  generate_all(side);
  // A side with no move passes to an opponent that has one; when neither can move, the side stays
  // as it is.
  if (move_count[disks_played] == 0) {
    generate_all(opponent_of(side));
    if (move_count[disks_played] > 0)
      side = opponent_of(side);
  }
  return side;
}

// Reuses the node of the current position if the book has one; otherwise a new node is made with
// the current keys and flagged with the side to move.
int ensure_current_node(int side_to_move) {
  int orientation;
  const int existing = find_current_node(&orientation);
  if (existing >= 0)
    return existing;
  int hash_val1;
  int hash_val2;
  get_hash(&hash_val1, &hash_val2, &orientation);
  return new_book_node(hash_val1, hash_val2, side_to_move == BLACK_SQUARE ? NODE_BLACK_MOVES : NODE_WHITE_MOVES);
}

std::vector<int> add_line(const std::string &moves) {
  std::vector<int> path;
  // One node per even-length prefix, the empty line included: "c4c3" gives the start, c4 and c4c3
  // nodes.
  for (std::size_t length = 0; length <= moves.size(); length += 2) {
    const std::string prefix = moves.substr(0, length);
    const int side = side_after_line(prefix);
    path.push_back(ensure_current_node(side));
  }
  return path;
}

KeyPair key_after(const std::string &moves) {
  // An illegal line throws instead of returning keys of a half-played position.
  if (!play_line(moves))
    throw std::invalid_argument("illegal line " + moves);
  KeyPair key{};
  get_hash(&key.hash_val1, &key.hash_val2, &key.orientation);
  return key;
}

std::vector<short> signed_moves(const std::string &moves) {
  int side;
  return replay_legal_line(moves, side);
}

std::string random_game(unsigned seed) {
  // A fixed seed always yields the same game.
  std::mt19937 random(seed);
  place_start_position();
  int side = BLACK_SQUARE;
  std::string moves;
  // The loop ends when generate_for_mover returns false.
  while (generate_for_mover(side)) {
    const int square = move_list[disks_played][random() % move_count[disks_played]];
    make_move(side, square, 1);
    moves += square_text(square);
    side = opponent_of(side);
  }
  return moves;
}

// Runs the call while stdout is captured and returns what it printed.
std::string printed_by(const std::function<void()> &call) {
  testing::internal::CaptureStdout();
  call();
  return testing::internal::GetCapturedStdout();
}

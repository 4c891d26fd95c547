// The replaceable opening sources, and the engine's own answers when none is installed.
#include "opening_source.h"

#include "constants.h"

namespace {

void no_listing(int, int) {}
int no_count() {
  return 0;
}
BookMoveRecord no_book_move(int) {
  return {PASS_MOVE, create_eval_info(EVAL_NONE, RESULT_UNKNOWN, 0, 0.0, 0, 0)};
}
int no_choice(int, int, EvaluationType *) {
  return PASS_MOVE;
}
void no_seeds(int) {}
int no_forced_move(int, const char *) {
  return PASS_MOVE;
}
int no_matches(const int *, int) {
  return 0;
}
int no_game_move(int, int) {
  return PASS_MOVE;
}
int no_tree_move(const int *, int) {
  return PASS_MOVE;
}
void nothing_to_forget() {}

// Every source set: the given one, or the one that has nothing. Constant, so that a program may
// install its sources before main without racing this file's initialisation.
constexpr OpeningSource complete(const OpeningSource &source) {
  const auto either = [](auto given, auto fallback) { return given != nullptr ? given : fallback; };
  OpeningSource result;
  result.list_book_moves = either(source.list_book_moves, no_listing);
  result.listed_book_move_count = either(source.listed_book_move_count, no_count);
  result.listed_book_move = either(source.listed_book_move, no_book_move);
  result.choose_book_move = either(source.choose_book_move, no_choice);
  result.seed_endgame_hash = either(source.seed_endgame_hash, no_seeds);
  result.forced_opening_move = either(source.forced_opening_move, no_forced_move);
  result.thor_match_count = either(source.thor_match_count, no_matches);
  result.thor_game_move = either(source.thor_game_move, no_game_move);
  result.thor_opening_tree_move = either(source.thor_opening_tree_move, no_tree_move);
  result.forget_book = either(source.forget_book, nothing_to_forget);
  return result;
}

constinit OpeningSource current_source = complete({});

}  // namespace

OpeningSource set_opening_source(const OpeningSource &source) {
  const OpeningSource previous = current_source;
  current_source = complete(source);
  return previous;
}

const OpeningSource &opening_source() {
  return current_source;
}

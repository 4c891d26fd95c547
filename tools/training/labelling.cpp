// Labelling searches on the engine board.
#include "labelling.h"

#include <algorithm>
#include <bit>
#include <filesystem>

#include "engine/bitboard.h"
#include "engine/constants.h"
#include "engine/end.h"
#include "engine/eval.h"
#include "engine/eval_info.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/midgame.h"
#include "engine/move_order.h"
#include "engine/moves.h"
#include "engine/setup.h"
#include "engine/timer.h"

namespace {

// search_score cuts deeper requests to this depth.
constexpr int deepest_full_width_search = 8;

// Puts the position on the engine board as a new game with black to move.
void set_up_position(const TrainingPosition &position) {
  int side;
  // The engine starts a new game, then the position's discs are put on its board with the side to
  // move as black.
  game_init(nullptr, &side);
  put_on_board(position, board);
  disks_played = discs_played(position);
  // The piece counts are stored at the position's own ply, the index disks_played now holds.
  piece_count[BLACK_SQUARE][disks_played] = disc_count(BLACK_SQUARE);
  piece_count[WHITE_SQUARE][disks_played] = disc_count(WHITE_SQUARE);
  determine_hash_values(BLACK_SQUARE, board);
  force_return = 0;
}

}  // namespace

void set_up_labelling_engine(const std::string &directory, int hash_bits) {
  // The process's working directory changes for good, so files named without a path are found in
  // directory.
  std::filesystem::current_path(directory);
  toggle_status_log(0);
  echo = 0;
  global_setup(0, hash_bits);
  setup_hash(1);
  toggle_perturbation_usage(0);
  set_perturbation(0);
  toggle_abort_check(0);
  toggle_midgame_abort_check(0);
  toggle_thor_match_openings(0);
  toggle_human_openings(0);
}

int exact_score(const TrainingPosition &position) {
  set_up_position(position);
  // The solver needs a move to play: a pass hands the position to the opponent.
  for (int side : {BLACK_SQUARE, WHITE_SQUARE}) {
    generate_all(side);
    if (move_count[disks_played] > 0) {
      EvaluationType eval;
      end_game(side, 0, 0, 0, 0, &eval);
      return side == BLACK_SQUARE ? root_eval : -root_eval;
    }
  }
  // Neither side can move: the empty squares go to the winner.
  const int own = std::popcount(position.own), opp = std::popcount(position.opp);
  const int empties = 64 - own - opp;
  // With 40 own and 20 opponent discs, 4 squares are empty and the score is 40 - 20 + 4 = 24.
  return own > opp ? own - opp + empties : own < opp ? own - opp - empties : 0;
}

int search_score(const TrainingPosition &position, int depth) {
  set_up_position(position);
  clear_hash_drafts();
  EvaluationType eval;
  // A request for depth 12 is searched at depth 8.
  middle_game(BLACK_SQUARE, std::min(depth, deepest_full_width_search), 0, &eval);
  return eval.score;
}

std::vector<int> deepening_scores(const TrainingPosition &position, int deepest) {
  set_up_position(position);
  // The table is cleared once, so each deeper search can reuse what the shallower ones stored.
  clear_hash_drafts();
  std::vector<int> scores;
  for (int depth = 1; depth <= deepest; depth++) {
    EvaluationType eval;
    middle_game(BLACK_SQUARE, depth, 0, &eval);
    scores.push_back(eval.score);
  }
  return scores;
}

int static_evaluation(const TrainingPosition &position) {
  set_up_position(position);
  return pattern_evaluation(BLACK_SQUARE);
}

// The range is ±8192, that is ±64 discs in 1/128 disc, which also holds every exact score times
// 128.
std::int16_t label_of_score(int score) { return static_cast<std::int16_t>(std::clamp(score, -64 * 128, 64 * 128)); }

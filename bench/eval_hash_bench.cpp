// Times the engine's per-node table look-ups on a fixed set of positions and prints calls per
// second: the pattern evaluation (with the time to load and interpolate its coefficients).
// Usage: eval_hash_bench [DIRECTORY_WITH_COEFFS2_BIN]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/constants.h"
#include "engine/doflip.h"
#include "engine/eval.h"
#include "engine/getcoeff.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/move_order.h"
#include "engine/moves.h"
#include "engine/myrandom.h"
#include "engine/patterns.h"

namespace {

constexpr int GAME_COUNT = 200;
constexpr int EVALUATION_PASSES = 100;

struct Position {
  int cells[100];
  int discs_played;
  int black_discs;
  int white_discs;
  int side;
};

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Every position of GAME_COUNT random games from the start position, with a fixed seed.
std::vector<Position> random_game_positions() {
  std::vector<Position> positions;
  my_srandom(1);
  for (int game = 0; game < GAME_COUNT; game++) {
    for (int cell = 0; cell < 100; cell++)
      board[cell] = is_playable_square(cell) ? EMPTY_SQUARE : OUTSIDE_SQUARE;
    board[44] = board[55] = WHITE_SQUARE;
    board[45] = board[54] = BLACK_SQUARE;
    disks_played = 0;
    init_flip_stack();
    piece_count[BLACK_SQUARE][0] = piece_count[WHITE_SQUARE][0] = 2;
    int side = BLACK_SQUARE;
    for (int passes = 0; passes < 2 && disks_played < 60;) {
      generate_all(side);
      if (move_count[disks_played] == 0) {
        passes++;
      } else {
        passes = 0;
        Position position;
        std::memcpy(position.cells, board, sizeof position.cells);
        position.discs_played = disks_played;
        position.black_discs = piece_count[BLACK_SQUARE][disks_played];
        position.white_discs = piece_count[WHITE_SQUARE][disks_played];
        position.side = side;
        positions.push_back(position);
        make_move_no_hash(side, move_list[disks_played][my_random() % move_count[disks_played]]);
      }
      side = opponent_of(side);
    }
  }
  return positions;
}

void place(const Position &position) {
  std::memcpy(board, position.cells, sizeof position.cells);
  disks_played = position.discs_played;
  piece_count[BLACK_SQUARE][disks_played] = position.black_discs;
  piece_count[WHITE_SQUARE][disks_played] = position.white_discs;
}

void report(const char *what, long long calls, double seconds) {
  std::printf("%-34s %12.0f calls/s  %8.1f ns/call\n", what, calls / seconds, 1e9 * seconds / calls);
}

void time_coefficient_loading() {
  const Clock::time_point start = Clock::now();
  init_coeffs();
  std::printf("%-34s %12.1f ms (%d stages stored)\n", "init_coeffs", 1e3 * seconds_since(start), stage_count - 1);
  const Clock::time_point interpolation = Clock::now();
  int prepared = 0;
  for (int stage = 0; stage <= FINAL_STAGE; stage++)
    if (stage_of_disks[stage] == stage && !coeff_stages[stage].stored) {
      prepare_stage(stage);
      prepared++;
    }
  std::printf("%-34s %12.1f ms per stage\n", "prepare_stage (interpolation)",
              1e3 * seconds_since(interpolation) / prepared);
}

// Placing a position alone, so that its cost can be taken off the evaluation's.
double time_placing(const std::vector<Position> &positions) {
  const Clock::time_point start = Clock::now();
  for (int pass = 0; pass < EVALUATION_PASSES; pass++)
    for (const Position &position : positions) {
      place(position);
      asm volatile("" : : "r"(board) : "memory");
    }
  return seconds_since(start);
}

void time_pattern_evaluation(const char *what, const std::vector<Position> &positions) {
  long long signature = 0;
  const Clock::time_point start = Clock::now();
  for (int pass = 0; pass < EVALUATION_PASSES; pass++)
    for (const Position &position : positions) {
      place(position);
      signature += pattern_evaluation(position.side);
    }
  const double seconds = seconds_since(start) - time_placing(positions);
  report(what, static_cast<long long>(EVALUATION_PASSES) * positions.size(), seconds);
  std::printf("%-34s %12lld\n", "  signature (sum of scores)", signature / EVALUATION_PASSES);
}

}  // namespace

int main(int argc, char **argv) {
  const char *directory = argc > 1 ? argv[1] : GVORNA_DATA_DIR;
  if (chdir(directory) != 0) {
    std::perror(directory);
    return 1;
  }
  init_moves();
  setup_search();
  init_patterns();
  const std::vector<Position> positions = random_game_positions();
  std::printf("%zu positions from %d random games\n", positions.size(), GAME_COUNT);
  time_coefficient_loading();
  time_pattern_evaluation("pattern_evaluation, game order", positions);
  // A search stays near one stage, so its look-ups find the tables in cache more often.
  std::vector<Position> by_stage = positions;
  std::stable_sort(by_stage.begin(), by_stage.end(),
                   [](const Position &a, const Position &b) { return a.discs_played < b.discs_played; });
  time_pattern_evaluation("pattern_evaluation, stage order", by_stage);
  return 0;
}

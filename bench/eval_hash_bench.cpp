// Times the engine's per-node table look-ups on a fixed set of positions and prints calls per
// second: the pattern evaluation (with the time to load and interpolate its coefficients) and
// the transposition table's stores and look-ups.
// Usage: eval_hash_bench [DIRECTORY_WITH_COEFFS2_BIN]
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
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
constexpr int HASH_PASSES = 100;

// The table sizes timed: the size the program starts with, and a large one that misses the caches.
constexpr int HASH_BITS[] = {MIN_HASH_BITS, 22};

struct Position {
  int cells[100];
  int discs_played;
  int black_discs;
  int white_discs;
  int side;
  std::uint32_t key1;  // position keys, drawn for the table being timed
  std::uint32_t key2;
};

// Processor time of this process: the figures stay meaningful on a machine shared with other work.
double cpu_seconds() {
  timespec now;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

double seconds_since(double start) { return cpu_seconds() - start; }

// Every position of GAME_COUNT random games from the start position, with a fixed seed.
std::vector<Position> random_game_positions() {
  std::vector<Position> positions;
  my_srandom(1);
  for (int game = 0; game < GAME_COUNT; game++) {
    const std::array<int, 100> start = start_position_cells();
    std::copy(start.begin(), start.end(), board);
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
  const double start = cpu_seconds();
  init_coeffs();
  std::printf("%-34s %12.1f ms (%d stages stored)\n", "init_coeffs", 1e3 * seconds_since(start), stage_count - 1);
  const double interpolation = cpu_seconds();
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
  const double start = cpu_seconds();
  for (int pass = 0; pass < EVALUATION_PASSES; pass++)
    for (const Position &position : positions) {
      place(position);
      asm volatile("" : : "r"(board) : "memory");
    }
  return seconds_since(start);
}

void time_pattern_evaluation(const char *what, const std::vector<Position> &positions) {
  long long signature = 0;
  const double start = cpu_seconds();
  for (int pass = 0; pass < EVALUATION_PASSES; pass++)
    for (const Position &position : positions) {
      place(position);
      signature += pattern_evaluation(position.side);
    }
  const double seconds = seconds_since(start) - time_placing(positions);
  report(what, static_cast<long long>(EVALUATION_PASSES) * positions.size(), seconds);
  std::printf("%-34s %12lld\n", "  signature (sum of scores)", signature / EVALUATION_PASSES);
}

void set_keys(const Position &position) {
  hash1 = position.key1;
  hash2 = position.key2;
}

// Stores every position, then looks each up (all present) and looks each up under changed keys
// (nearly all absent).
void time_hash_table(int bits, std::vector<Position> positions) {
  init_hash(bits);
  setup_hash(1);
  for (Position &position : positions) {
    determine_hash_values(position.side, position.cells);
    position.key1 = hash1;
    position.key2 = hash2;
  }
  const long long calls = static_cast<long long>(HASH_PASSES) * positions.size();
  char what[64];
  double start = cpu_seconds();
  for (int pass = 0; pass < HASH_PASSES; pass++)
    for (const Position &position : positions) {
      set_keys(position);
      add_hash(0, position.discs_played, 11 + pass % 8, SCORE_EXACT | FROM_MIDGAME, 1 + pass % 20, 0);
    }
  std::snprintf(what, sizeof what, "add_hash, %d bits", bits);
  report(what, calls, seconds_since(start));

  long long found[2] = {0, 0};
  for (int changed = 0; changed < 2; changed++) {
    set_hash_transformation(changed ? 0x9e3779b9u : 0, changed ? 0x7f4a7c15u : 0);
    start = cpu_seconds();
    for (int pass = 0; pass < HASH_PASSES; pass++)
      for (const Position &position : positions) {
        set_keys(position);
        found[changed] += find_hash(0).draft != 0;
      }
    std::snprintf(what, sizeof what, "find_hash, %d bits, %s", bits, changed ? "absent" : "present");
    report(what, calls, seconds_since(start));
  }
  set_hash_transformation(0, 0);
  std::printf("%-34s %12lld present, %lld absent found\n", "  signature (hits per pass)", found[0] / HASH_PASSES,
              found[1] / HASH_PASSES);
  free_hash();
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
  std::printf("%zu positions from %d random games; times are processor time\n", positions.size(), GAME_COUNT);
  time_coefficient_loading();
  time_pattern_evaluation("pattern_evaluation, game order", positions);
  // A search stays near one stage, so its look-ups find the tables in cache more often.
  std::vector<Position> by_stage = positions;
  std::stable_sort(by_stage.begin(), by_stage.end(),
                   [](const Position &a, const Position &b) { return a.discs_played < b.discs_played; });
  time_pattern_evaluation("pattern_evaluation, stage order", by_stage);
  for (int bits : HASH_BITS)
    time_hash_table(bits, positions);
  return 0;
}

// The engine set up for search tests.
#include "engine_setup.h"

#include <cstdlib>
#include <filesystem>
#include <random>

#include "book/book_opening_source.h"
#include "engine/coeff_format.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/midgame.h"
#include "engine/moves.h"
#include "engine/opening_source.h"
#include "engine/setup.h"
#include "engine/timer.h"
#include "test_position.h"

namespace {

// Small table values that vary with the table and the index, so that moves score differently.
int varied_value(int table, int index) { return (index * 7919 + table * 104729) % 301 - 150; }

// Every table entry is 0.
int zero_value(int, int) { return 0; }

}  // namespace

EngineSetUp::EngineSetUp(Coefficients coefficients, bool log) {
  // Each branch leaves the coefficient file in the working directory: the shipped one is copied
  // from the source tree's data directory, and the others are written as one stage (zero) or two
  // stages (varied).
  if (coefficients == Coefficients::shipped)
    std::filesystem::copy_file(std::filesystem::path(std::getenv("GVORNA_SOURCE_DIR")) / "data" / COEFF_FILE_NAME,
                               COEFF_FILE_NAME);
  else if (coefficients == Coefficients::zero)
    write_coeff_words_file(coeff_words({stage_with(20, 0, 0, zero_value)}));
  else
    write_coeff_words_file(coeff_words({stage_with(20, 40, 10, varied_value), stage_with(40, -30, 20, varied_value)}));
  toggle_status_log(log ? 1 : 0);
  global_setup(0, MIN_HASH_BITS + 1);
  setup_hash(1);
  set_perturbation(0);
  force_return = 0;
  int side;
  game_init(nullptr, &side);
  start_move(1.0e7, 0, 4);
}

// Switches the log back on and clears the forced opening, the clock source and force_return, so
// the next test starts without them.
EngineSetUp::~EngineSetUp() {
  global_terminate();
  toggle_status_log(1);
  set_forced_opening(nullptr);
  set_clock_source(nullptr);
  force_return = 0;
}

BookOpenings::BookOpenings() { install_book_opening_source(); }

BookOpenings::~BookOpenings() { set_opening_source({}); }

std::vector<std::pair<std::string, int>> random_game_positions(int count, int min_discs, int max_discs, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::pair<std::string, int>> positions;
  // Games are replayed until count positions are kept, and rejected games just start again.
  while (static_cast<int>(positions.size()) < count) {
    place_start_position();
    // The target disc count lies in min_discs..max_discs. The game stops once disks_played + 4
    // reaches it.
    const int stop = min_discs + static_cast<int>(random() % (max_discs - min_discs + 1));
    int side = BLACK_SQUARE;
    // Two passes in a row end the game. A pass resets nothing else, and the side still changes
    // below.
    for (int passes = 0; passes < 2 && disks_played + 4 < stop;) {
      generate_all(side);
      const int moves = move_count[disks_played];
      if (moves == 0) {
        passes++;
      } else {
        passes = 0;
        make_move(side, move_list[disks_played][random() % moves], 1);
      }
      side = opponent_of(side);
    }
    generate_all(side);
    // Only games that reach exactly stop discs, with a legal move for the side to move, are kept;
    // games that end early are dropped.
    if (disks_played + 4 == stop && move_count[disks_played] > 0)
      positions.emplace_back(board_text(), side);
  }
  return positions;
}

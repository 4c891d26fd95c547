// Times the opening book's hot paths and prints their rates: key pairs with index look-ups of
// positions from random games, growing a book of a million nodes, and writing and reading it.
// Usage: book_bench [SCRATCH_DIRECTORY]
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "book/book_file.h"
#include "book/book_keys.h"
#include "book/book_nodes.h"
#include "engine/constants.h"
#include "engine/doflip.h"
#include "engine/globals.h"
#include "engine/move_order.h"
#include "engine/moves.h"
#include "engine/myrandom.h"
#include "engine/patterns.h"

namespace {

// Every position reached in this many random games is inserted into the book, then looked up.
constexpr int GAME_COUNT = 2000;
// Each position is looked up once per pass, so up to LOOKUP_PASSES times the position count
// look-ups are timed.
constexpr int LOOKUP_PASSES = 20;
constexpr int BIG_BOOK = 1000000;

// Processor time from std::clock, so waiting on other processes is not counted.
double cpu_seconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Resets the engine's shared board, disc count and flip stack, which generate_for_mover and
// make_move_no_hash read and change; it runs before every game.
void start_position() {
  const std::array<int, 100> start = start_position_cells();
  std::copy(start.begin(), start.end(), board);
  disks_played = 0;
  init_flip_stack();
}

// The boards of random games, one per ply, and a book holding every position once.
std::vector<std::vector<int>> random_positions() {
  std::vector<std::vector<int>> positions;
  for (int game = 0; game < GAME_COUNT; game++) {
    start_position();
    int side = BLACK_SQUARE;
    // A game goes on while generate_for_mover reports moves for the side; each move is picked by
    // my_random modulo the move count, so the fixed seed set in main gives the same games on every
    // run.
    while (generate_for_mover(side)) {
      make_move_no_hash(side, move_list[disks_played][my_random() % move_count[disks_played]]);
      // The 100 cells of the board after each move are kept; the start position itself is not.
      positions.emplace_back(board, board + 100);
      side = opponent_of(side);
    }
  }
  return positions;
}

void time_lookups(const std::vector<std::vector<int>> &positions) {
  for (const std::vector<int> &cells : positions) {
    std::copy(cells.begin(), cells.end(), board);
    int h1, h2, orientation;
    get_hash(&h1, &h2, &orientation);
    const int slot = find_book_slot(h1, h2);
    // Only a position with no node gets one, so a position reached in several games is not
    // inserted again.
    if (slot == -1 || book.book_index[slot] == -1)
      new_book_node(h1, h2, NODE_BLACK_MOVES);
  }
  // Only the look-up passes are timed, not the insertions above.
  const double start = cpu_seconds();
  long found = 0;
  for (int pass = 0; pass < LOOKUP_PASSES; pass++)
    for (const std::vector<int> &cells : positions) {
      std::copy(cells.begin(), cells.end(), board);
      int orientation;
      found += find_current_node(&orientation) >= 0;
    }
  const double seconds = cpu_seconds() - start;
  std::printf("get_hash + look-up: %.0f positions/s (%ld found, book of %d nodes)\n", found / seconds, found,
              book.book_size);
}

void time_big_book(const std::string &file_name) {
  clear_vbk();
  double start = cpu_seconds();
  for (int i = 0; i < BIG_BOOK; i++)
    new_book_node(i * 2654435761u % 2147483647, i, NODE_WHITE_MOVES);
  std::printf("growing to %d nodes: %.2f s\n", BIG_BOOK, cpu_seconds() - start);
  start = cpu_seconds();
  write_binary_database(file_name.c_str());
  std::printf("writing: %.2f s\n", cpu_seconds() - start);
  start = cpu_seconds();
  read_binary_database(file_name.c_str());
  std::printf("reading: %.2f s\n", cpu_seconds() - start);
  // The scratch file is deleted once it has been read back.
  std::remove(file_name.c_str());
}

}  // namespace

int main(int argc, char **argv) {
  const std::string directory = argc > 1 ? argv[1] : ".";
  init_moves();
  init_patterns();
  setup_search();
  init_vbk(0);
  my_srandom(1);
  // my_srandom(1) above fixes the random games, so every run times the same positions.
  time_lookups(random_positions());
  time_big_book(directory + "/book_bench.bin");
  return 0;
}

// The coefficients and the opening book that ship in data/: the engine starts from them as the
// program does and plays a whole game with them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "book/book_file.h"
#include "book/book_nodes.h"
#include "coeff_files.h"
#include "engine/constants.h"
#include "engine/eval_info.h"
#include "engine/game.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/midgame.h"
#include "engine/moves.h"
#include "engine/setup.h"
#include "engine/timer.h"
#include "engine_setup.h"

namespace {

TEST(ShippedData, EnginePlaysAWholeGameWithTheShippedCoefficientsAndBook) {
  const char *source = std::getenv("GVORNA_SOURCE_DIR");
  if (source == nullptr)
    GTEST_SKIP() << "GVORNA_SOURCE_DIR is not set";
  ScratchDirectory scratch(ScratchDirectory::WorkIn::Yes);
  const BookOpenings openings;
  const std::filesystem::path data = std::filesystem::path(source) / "data";
  std::filesystem::copy_file(data / "coeffs2.bin", "coeffs2.bin");
  // As the engine adapter starts: the book first, then the engine with its coefficients.
  init_learn((data / "book.bin").c_str(), 1);
  toggle_status_log(0);
  global_setup(0, 16);
  setup_hash(1);
  int side;
  game_init(nullptr, &side);
  int moves = 0, book_moves = 0;
  for (int passes = 0; passes < 2;) {
    generate_all(side);
    if (move_count[disks_played] == 0) {
      passes++;
      side = opponent_of(side);
      continue;
    }
    passes = 0;
    start_move(1.0e7, 0, disks_played + 4);
    EvaluationType eval;
    const int move = compute_move(side, 1, 10000000, 0, 0, 1, 4, 12, 14, 0, &eval);
    ASSERT_TRUE(valid_move(move, side)) << "move " << moves;
    book_moves += eval.is_book;
    make_move(side, move, 1);
    moves++;
    side = opponent_of(side);
  }
  EXPECT_GE(moves, 40) << "a game of two engines fills most of the board";
  if (book.book_size > 1) {
    EXPECT_GT(book_moves, 0) << "a book with lines answers the first moves";
  }
  global_terminate();
}

}  // namespace

// Reading a fuzzed book and asking it for a move.
#include "fuzz_book.h"

#include "book/book.h"
#include "book/book_file.h"
#include "book/book_settings.h"
#include "engine/setup.h"
#include "fuzz_engine.h"
#include "fuzz_engine_hooks.h"

void read_and_use_book(const char *path, int binary) {
  start_engine();
  // init_learn is init_vbk followed by the reader; the set-up draws the book's keys, which are the
  // same every time, so it runs once.
  static const bool book_module_set_up = (init_vbk(0), true);
  (void)book_module_set_up;
  read_reporting_fatal_errors([&] {
    if (binary)
      read_binary_database(path);
    else
      read_text_database(path);
    // As the engine adapter resets the engine: the book's slack, here two discs.
    set_slack(2 * 128);
    reset_book_search();
    int side_to_move;
    game_init(nullptr, &side_to_move);
    fill_move_alternatives(side_to_move, 0);
    EvaluationType evaluation;
    get_book_move(side_to_move, 1, &evaluation);
  });
}

// Reading a fuzzed book and asking it for a move.
#include "fuzz_book.h"

#include <string>
#include <vector>

#include "book/book.h"
#include "book/book_file.h"
#include "book/book_keys.h"
#include "book/book_nodes.h"
#include "book/book_opening_source.h"
#include "book/book_settings.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/moves.h"
#include "engine/setup.h"
#include "fuzz_engine.h"
#include "fuzz_engine_hooks.h"

namespace {

// Book nodes for the positions of a line that are not in the book yet.
void add_book_line(const std::string &moves) {
  for (std::size_t length = 0; length <= moves.size(); length += 2) {
    const int side = play_from_start(moves.substr(0, length));
    int orientation;
    if (find_current_node(&orientation) >= 0)
      continue;
    int h1, h2;
    get_hash(&h1, &h2, &orientation);
    const int flags = side == BLACK_SQUARE ? NODE_BLACK_MOVES : NODE_WHITE_MOVES;
    BookNode &added = book.node[new_book_node(h1, h2, flags)];
    added.black_value = added.white_value = static_cast<std::int16_t>(64 * static_cast<int>(length) - 128);
    generate_all(side);
    const int last_move = move_list[disks_played][move_count[disks_played] - 1];
    added.alt_move = static_cast<std::int16_t>(book_symmetry[orientation][last_move]);
    added.alt_score = -100;
  }
}

}  // namespace

// init_learn is init_vbk followed by the reader; the set-up draws the book's keys, which are the
// same every time, so it runs once. The engine's searches use the book, as in the program.
void start_book_module() {
  start_engine();
  static const bool set_up = (install_book_opening_source(), init_vbk(0), true);
  (void)set_up;
}

void make_sample_book() {
  start_book_module();
  static const std::vector<BookNode> sample = [] {
    clear_vbk();
    add_book_line("f5d6c3d3c4");
    add_book_line("f5f6e6f4");
    add_book_line("f5f4");
    return std::vector<BookNode>(book.node.begin(), book.node.begin() + book.book_size);
  }();
  install_book_nodes(sample);
}

void use_book() {
  // As the engine adapter resets the engine: the book's slack, here two discs.
  set_slack(2 * 128);
  reset_book_search();
  int side_to_move;
  game_init(nullptr, &side_to_move);
  fill_move_alternatives(side_to_move, 0);
  EvaluationType evaluation;
  get_book_move(side_to_move, 1, &evaluation);
}

void read_and_use_book(const char *path, int binary) {
  start_book_module();
  read_reporting_fatal_errors([&] {
    if (binary)
      read_binary_database(path);
    else
      read_text_database(path);
    use_book();
  });
}

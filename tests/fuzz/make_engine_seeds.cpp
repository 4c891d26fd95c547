// Writes the seed corpus of the engine's and the book's fuzz targets: small sound files made by our
// own writers, one folder per target. Usage: make_engine_seeds CORPUS_FOLDER
#include <cstdio>
#include <filesystem>
#include <string>

#include "../book/reference_board.h"
#include "book/book_file.h"
#include "book/book_keys.h"
#include "book/book_nodes.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/moves.h"
#include "engine/setup.h"
#include "fuzz_engine.h"
#include "seed_folder.h"

namespace {

// Starts a game in the engine and plays the moves (letter-digit pairs); returns the side to move.
int play_from_start(const std::string &moves) {
  int side;
  game_init(nullptr, &side);
  for (std::size_t i = 0; i + 1 < moves.size(); i += 2) {
    make_move(side, thor_test::parse_square(moves.substr(i, 2)), 1);
    side = opponent_of(side);
  }
  return side;
}

// The position file text of the engine board: '*' black, 'O' white, '-' empty, then the side to move.
std::string position_text(int side) {
  std::string text;
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++) {
      const int cell = board[square_of(row, column)];
      text += cell == BLACK_SQUARE ? '*' : cell == WHITE_SQUARE ? 'O' : '-';
    }
  return text + "\n" + (side == BLACK_SQUARE ? "B" : "W") + "\n";
}

// Book nodes for the positions of a line not yet in the book, scored, with an alternative.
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

void write_coefficient_seeds(const std::filesystem::path &corpus) {
  const SeedFolder coeffs(corpus, "coeffs");
  write_sample_coefficients(coeffs.path("one-stage"), {30});
  write_sample_coefficients(coeffs.path("two-stages"), {10, 40});

  const SeedFolder adjust(corpus, "adjust");
  adjust.write("disc-weight", "1.0\n");
  adjust.write("all-weights", "0.5 0.25 8 -4\n");
}

void write_position_seeds(const std::filesystem::path &corpus) {
  const SeedFolder position(corpus, "position_file");
  position.write("start", position_text(play_from_start("")));
  position.write("midgame", position_text(play_from_start("f5d6c3d3c4f4f6f3e6e7")));
}

void write_book_seeds(const std::filesystem::path &corpus) {
  init_vbk(0);
  add_book_line("f5d6c3d3c4");
  add_book_line("f5f6e6f4");
  add_book_line("f5f4");
  write_binary_database(SeedFolder(corpus, "book_binary").path("small-book").c_str());
  write_text_database(SeedFolder(corpus, "book_text").path("small-book").c_str());
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path corpus = std::filesystem::absolute(argv[1]);
  start_engine();
  write_coefficient_seeds(corpus);
  write_position_seeds(corpus);
  write_book_seeds(corpus);
  return 0;
}

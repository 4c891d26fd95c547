// Writes the seed corpus of the engine's and the book's fuzz targets: small sound files made by our
// own writers, one folder per target. Usage: make_engine_seeds CORPUS_FOLDER
#include <filesystem>
#include <fstream>
#include <string>

#include "book/book_compressed.h"
#include "book/book_file.h"
#include "book/book_tools.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/setup.h"
#include "fuzz_book.h"
#include "fuzz_engine.h"
#include "seed_folder.h"

namespace {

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
  make_sample_book();
  write_binary_database(SeedFolder(corpus, "book_binary").path("small-book").c_str());
  write_text_database(SeedFolder(corpus, "book_text").path("small-book").c_str());
  write_compressed_database(SeedFolder(corpus, "book_compressed").path("small-book").c_str());

  const SeedFolder list(corpus, "book_game_list");
  list.write("three-games", "+f5-d6+c3-d3+c4 4\n+f5-f6+e6-f4 -2\n+f5-f4 0\n");

  // The script of the book's positions, and a result file that solves each: the two files make one
  // input, the script first, separated by a zero byte.
  const std::string script = SeedFolder(corpus, "book_merge").path("script");
  set_output_script_name(script.c_str());
  correct_tree(60, 1);
  set_output_script_name(nullptr);
  std::ifstream stream(script);
  std::string script_text, result_text, line;
  for (int number = 1; std::getline(stream, line); number++) {
    script_text += line + "\n";
    result_text += (number % 4 == 3 ? (number % 8 == 3 ? "Draw" : "34 - 30") : line) + "\n";
  }
  std::filesystem::remove(script);
  SeedFolder(corpus, "book_merge").write("solved", script_text + '\0' + result_text);

  SeedFolder(corpus, "opening_list")
      .write("nested", "4\nC4c3 Diagonal\nC4c3D3c5 Main line\nC4c3D3c5B2 Deeper line\nC4e3 Perpendicular\n");
}

}  // namespace

int main(int argc, char **argv) {
  const std::filesystem::path corpus = corpus_argument(argc, argv);
  start_engine();
  write_coefficient_seeds(corpus);
  write_position_seeds(corpus);
  write_book_seeds(corpus);
  return 0;
}

// Writes the finished games of the Thor game files as a game list for the book tools' import
// (book_tool ... import), the newest games first, so that importing the first N lines takes the
// N most recent games.
// Usage: make_book_games THOR_DIRECTORY OUTPUT_FILE
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "training/game_record.h"

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_book_games THOR_DIRECTORY OUTPUT_FILE\n");
    return 2;
  }
  std::vector<SignedMoves> games;
  std::string error;
  if (!read_thor_games(argv[1], games, error)) {
    std::fprintf(stderr, "make_book_games: %s\n", error.c_str());
    return 1;
  }
  std::ofstream output(argv[2]);
  int written = 0;
  for (auto game = games.rbegin(); game != games.rend(); ++game) {
    int difference;
    if (!final_difference(*game, difference))
      continue;
    output << game_list_line(*game, difference) << '\n';
    written++;
  }
  if (!output.flush()) {
    std::fprintf(stderr, "make_book_games: cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%d finished games of %zu written to %s\n", written, games.size(), argv[2]);
  return 0;
}

// Importing a game list into the book.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "book_io.h"
#include "book_learning.h"
#include "book_tools.h"
#include "engine/callbacks.h"
#include "engine/constants.h"

namespace {

// Leaves room in each 1000-character buffer for the newline and the terminating NUL; a line holds
// at most 998 characters.
constexpr int GAME_LINE_LIMIT = 998;
constexpr int GAME_MOVES = 60;

// One line of the game list: its moves as squares, negated when the move text starts with '-', and
// the final disc difference it states.
struct ListedGame {
  short moves[GAME_MOVES];
  int length;
  int difference;
};

// Decodes one line of the game list; a line that is not a game ends the program.
ListedGame parse_game_line(const char *line, int line_number) {
  // Sized for "%999s": up to 999 characters plus the NUL.
  char moves[GAME_LINE_LIMIT + 2];
  ListedGame game{};
  if (std::sscanf(line, "%999s %d", moves, &game.difference) != 2)
    fatal_error("Game list line %d: expected the moves and the final disc difference\n", line_number);
  const std::size_t characters = std::strlen(moves);
  // Each move takes 3 characters: a sign character, the column letter and the row digit, so
  // "+d3-c5" is 6 characters and 2 moves. "%s" reads at least one character, so a length of 1 or 2
  // fails the remainder test, and the accepted range is 1 to 60 moves.
  if (characters % 3 != 0 || characters / 3 > GAME_MOVES)
    fatal_error("Game list line %d: %zu characters of moves are not 1 to 60 moves of 3 characters\n", line_number,
                characters);
  game.length = static_cast<int>(characters / 3);
  for (int i = 0; i < game.length; i++) {
    const char *move = moves + 3 * i;
    const int column = move[1] - 'a' + 1;
    const int row = move[2] - '0';
    if (column < 1 || column > 8 || row < 1 || row > 8)
      fatal_error("Game list line %d: move %d '%.3s' is not a square\n", line_number, i + 1, move);
    const int square = square_of(row, column);
    // Only a leading '-' negates the square; any other first character keeps it positive.
    game.moves[i] = static_cast<short>(move[0] == '-' ? -square : square);
  }
  return game;
}

}  // namespace

void build_tree(const char *file_name, int lines, int max_diff, int min_empties) {
  std::printf("Importing game list...");
  // The deleter closes the file on every return; a null handle from a failed fopen is never passed
  // to fclose.
  const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(file_name, "r"), std::fclose);
  std::FILE *stream = file.get();
  if (stream == nullptr)
    fatal_error("%s '%s'\n", "Could not open game file", file_name);
  if (min_empties < 0 || min_empties > GAME_MOVES)
    fatal_error("The lines cannot be cut at %d empty squares\n", min_empties);
  const long long start = time_now();
  int read = 0;
  int imported = 0;
  char line[GAME_LINE_LIMIT + 2];
  // Stops after `lines` lines have been read, counting lines skipped for their difference.
  while (read < lines && std::fgets(line, sizeof line, stream) != nullptr) {
    read++;
    // A chunk without a newline means the line overran the buffer, unless it is the final line of
    // the file, which may lack a newline.
    if (std::strchr(line, '\n') == nullptr && !std::feof(stream))
      fatal_error("Game list line %d is longer than %d characters\n", read, GAME_LINE_LIMIT);
    const ListedGame game = parse_game_line(line, read);
    if (std::abs(game.difference) > max_diff)
      continue;
    add_new_game(game.length, game.moves, min_empties, 0, 0, 0, 0);
    std::printf("|");
    // Tested before the increment, so the marker follows games 0, 100, 200 and so on.
    if (imported % 100 == 0)
      std::printf(" --- %d games --- ", imported);
    std::fflush(stdout);
    imported++;
  }
  std::printf("\ndone (took %d s)\n", seconds_since(start));
  std::printf("%d games read; %d games imported\n", read, imported);
  std::printf("Games with final difference <= %d were read until %d empties.\n", max_diff, min_empties);
  std::printf("\n");
}

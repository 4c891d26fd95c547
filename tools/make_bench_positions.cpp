// Writes benchmark positions taken from real games: every gap-th game of a Thor game file is
// replayed, and its positions at 20, 30 and 40 discs are printed in the position-file format of
// the engine benchmark.
// Usage: make_bench_positions THOR_FILE GAME_COUNT GAP > positions.txt
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/constants.h"
#include "engine/doflip.h"
#include "engine/globals.h"
#include "engine/move_order.h"
#include "engine/moves.h"

namespace {

// The file is read as a 16-byte header followed by 68-byte game records. Each record's moves start
// at byte 8, one square per byte, up to 60.
constexpr int header_bytes = 16;
constexpr int game_bytes = 68;
constexpr int moves_offset = 8;
// The values must rise, because sample_game matches them in order.
constexpr int sampled_discs[] = {20, 30, 40};

void start_position() {
  // The board, the disc count and the flip stack are reset before each game is replayed.
  const std::array<int, 100> start = start_position_cells();
  std::copy(start.begin(), start.end(), board);
  disks_played = 0;
  init_flip_stack();
}

std::string position_line(int side) {
  std::string line;
  for (int row = 1; row <= 8; row++) {
    for (int column = 1; column <= 8; column++) {
      const int cell = board[square_of(row, column)];
      line += cell == BLACK_SQUARE ? 'X' : (cell == WHITE_SQUARE ? 'O' : '-');
    }
  }
  return line + (side == BLACK_SQUARE ? " X" : " O");
}

// Replays one game record; prints the sampled positions; false when the game is broken or short.
bool sample_game(const unsigned char *record, const char *file_name, int game) {
  start_position();
  std::vector<std::string> lines;
  int side = BLACK_SQUARE;
  for (int i = 0; i < 60 && lines.size() < std::size(sampled_discs); i++) {
    const int square = record[moves_offset + i];
    // A zero byte ends the game's moves.
    if (square == 0)
      break;
    // If the mover cannot play this square, the record is read as a pass by that side. If neither
    // side can play it, the game is rejected.
    if (!valid_move(square, side))
      side = opponent_of(side);
    if (!valid_move(square, side))
      return false;
    make_move_no_hash(side, square);
    side = opponent_of(side);
    // Adding the four starting discs means 16 moves played gives 20 discs.
    const int discs = disks_played + 4;
    if (discs == sampled_discs[lines.size()]) {
      generate_all(side);
      // If the side to move has no moves here, the line names the other side as the one to move.
      if (move_count[disks_played] == 0)
        side = opponent_of(side);
      lines.push_back(position_line(side) + " ; " + file_name + " game " + std::to_string(game) + ", " +
                      std::to_string(discs) + " discs");
    }
  }
  // Games that end before all three samples print nothing, so the output comes in complete groups
  // of three.
  if (lines.size() != std::size(sampled_discs))
    return false;
  for (const std::string &line : lines)
    std::printf("%s\n", line.c_str());
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_bench_positions THOR_FILE GAME_COUNT GAP\n");
    return 2;
  }
  std::ifstream input(argv[1], std::ios::binary);
  const std::vector<unsigned char> data((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
  // A file that fails to open also leaves data empty. It is reported the same way as a file too
  // short for its header.
  if (!input.is_open() || data.size() < header_bytes) {
    std::fprintf(stderr, "make_bench_positions: cannot read %s\n", argv[1]);
    return 1;
  }
  const int wanted = std::atoi(argv[2]);
  const int gap = std::atoi(argv[3]);
  if (wanted < 1 || gap < 1) {
    std::fprintf(stderr, "make_bench_positions: the game count and the gap must be positive\n");
    return 2;
  }
  init_moves();
  setup_search();
  // A partial record at the end is dropped by the integer division.
  const std::size_t games = (data.size() - header_bytes) / game_bytes;
  std::string name = argv[1];
  // When there is no slash, npos + 1 wraps to 0 and the whole name is kept.
  name = name.substr(name.find_last_of('/') + 1);
  std::printf("; Engine benchmark positions from games of %s at 20, 30 and 40 discs, made by\n", name.c_str());
  std::printf("; make_bench_positions %s %d %d\n", argv[1], wanted, gap);
  int written = 0;
  // Games 0, gap, 2 × gap and so on are tried. Rejected games do not count, so running out of
  // games gives exit status 1.
  for (std::size_t game = 0; game < games && written < wanted; game += gap) {
    if (sample_game(&data[header_bytes + game * game_bytes], name.c_str(), static_cast<int>(game)))
      written++;
  }
  return written == wanted ? 0 : 1;
}

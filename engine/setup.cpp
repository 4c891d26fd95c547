// Engine set-up, shut-down and game start, with the position-file loader.
#include "setup.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "bitboard.h"
#include "callbacks.h"
#include "constants.h"
#include "doflip.h"
#include "end.h"
#include "eval.h"
#include "game.h"
#include "getcoeff.h"
#include "globals.h"
#include "hash.h"
#include "midgame.h"
#include "move_order.h"
#include "moves.h"
#include "myrandom.h"
#include "opening_source.h"
#include "patterns.h"
#include "probcut.h"
#include "stable.h"
#include "storage/RegularFile.h"
#include "timer.h"

namespace {

// Starts from the defaults of DriverSwitches, so the log is written unless toggle_status_log(0)
// runs before global_setup.
DriverSwitches switches;
const char *const log_file_name = "vorna.log";

void create_log() {
  // Mode "w" truncates any earlier log. When the file cannot be opened, set-up goes on without a
  // log.
  std::FILE *log = OpenRegularFile(log_file_name, "w");
  if (log == nullptr)
    return;
  const std::time_t now = std::time(nullptr);
  std::fprintf(log, "%s %s\n", "Log file created", std::ctime(&now));
  std::fprintf(log, "%s %s %s\n", "Engine compiled", __DATE__, __TIME__);
  std::fclose(log);
}

// Two characters are accepted for each cell value, and -1 marks any other character.
int board_code(char c) {
  switch (c) {
    case '*':
    case 'X': return BLACK_SQUARE;
    case 'O':
    case '0': return WHITE_SQUARE;
    case '-':
    case '.': return EMPTY_SQUARE;
    default: return -1;
  }
}

// Reads the 64 squares and the side to move from a position file; malformed files end the program.
int read_position_file(const char *file_name) {
  std::FILE *file = OpenRegularFile(file_name, "r");
  if (file == nullptr)
    fatal_error("%s '%s'\n", "Cannot open game file", file_name);
  // fgets reads up to 69 characters, room for the 64 squares and a line end. The rest of a longer
  // line is consumed by the skip loop below.
  char squares[70];
  char side_line[10];
  const bool has_board = std::fgets(squares, sizeof squares, file) != nullptr;
  // The side to move is on the next line, whatever follows the squares on this one.
  if (has_board && std::strchr(squares, '\n') == nullptr) {
    int c;
    do
      c = std::fgetc(file);
    while (c != '\n' && c != EOF);
  }
  const bool has_side = std::fgets(side_line, sizeof side_line, file) != nullptr;
  std::fclose(file);
  // strcspn counts the characters before the line end, so a first line of only 63 squares stops
  // the program.
  if (!has_board || std::strcspn(squares, "\r\n") < 64)
    fatal_error("%s '%s'\n", "Incomplete board in game file", file_name);
  // Character i goes to row i / 8 + 1, column i % 8 + 1 (i = 9 is row 2, column 2). An
  // unrecognised character is reported, and its cell stays empty as setup_game_board left it.
  for (int i = 0; i < 64; i++) {
    const int code = board_code(squares[i]);
    if (code < 0)
      std::printf("%s '%c' %s\n", "Unrecognized character", squares[i], "in game file");
    else
      board[square_of(i / 8 + 1, i % 8 + 1)] = code;
  }
  if (!has_side)
    fatal_error("%s '%s'\n", "Missing side to move in game file", file_name);
  // Only the first character of the second line decides the side.
  if (side_line[0] == 'B')
    return BLACK_SQUARE;
  if (side_line[0] == 'W')
    return WHITE_SQUARE;
  fatal_error("%s '%c' %s\n", "Unrecognized character", side_line[0], "in game file");
}

// Puts the start position or the file's position on the board; returns the side to move.
int setup_game_board(const char *file_name) {
  // Every cell is reset first, so nothing of a previous game survives; then the file's position or
  // the four centre discs are placed.
  for (int cell = 0; cell < 100; cell++)
    board[cell] = is_playable_square(cell) ? EMPTY_SQUARE : OUTSIDE_SQUARE;
  if (file_name != nullptr)
    return read_position_file(file_name);
  board[54] = BLACK_SQUARE;
  board[45] = BLACK_SQUARE;
  board[44] = WHITE_SQUARE;
  board[55] = WHITE_SQUARE;
  return BLACK_SQUARE;
}

}  // namespace

void global_setup(int use_random, int hash_bits) {
  if (switches.status_log)
    create_log();
  my_srandom(use_random ? static_cast<std::uint32_t>(std::time(nullptr)) : 1);
  init_hash(hash_bits);
  init_bitboard();
  init_moves();
  // init_patterns runs before init_coeffs, since the coefficient loader uses the line-code tables.
  init_patterns();
  init_coeffs();
  init_timer();
  init_probcut();
  init_stable();
  setup_search();
}

void global_terminate() {
  free_hash();
  clear_coeffs();
  // forget_book can be called without a check, because opening_source returns sources with every
  // member set.
  opening_source().forget_book();
}

void game_init(const char *file_name, int *side_to_move) {
  const int side = setup_game_board(file_name);
  const int discs = disc_count(BLACK_SQUARE) + disc_count(WHITE_SQUARE);
  // Every position of a game holds at least the four discs it started with.
  if (discs < 4)
    fatal_error("%s '%s'\n", "Too few discs in game file", file_name != nullptr ? file_name : "");
  // disks_played counts the discs beyond the starting four: the start position gives 0, and a file
  // with 20 discs gives 16.
  disks_played = discs - 4;
  determine_hash_values(side, board);
  // With white to move, black's first entry on the score sheet is a pass and the sheet starts at
  // row 0.
  if (side == BLACK_SQUARE) {
    score_sheet_row = -1;
  } else {
    black_moves[0] = PASS_MOVE;
    score_sheet_row = 0;
  }
  setup_search();
  setup_midgame();
  setup_end();
  init_eval();
  clear_ponder_times();
  init_flip_stack();
  reset_game_driver();
  *side_to_move = side;
}

void toggle_status_log(int flag) {
  switches.status_log = flag;
}

void toggle_human_openings(int flag) {
  switches.human_openings = flag;
}

void toggle_thor_match_openings(int flag) {
  switches.thor_match_openings = flag;
}

void set_forced_opening(const char *move_string) {
  // The string is copied into the switches, so the caller's buffer need not outlive the call.
  switches.forced_opening_set = move_string != nullptr;
  switches.forced_opening = move_string != nullptr ? move_string : "";
}

void set_komi(int komi) {
  switches.komi = komi;
}

// Returns the live switches, so a holder of the reference sees later toggles.
const DriverSwitches &driver_switches() {
  return switches;
}

const char *engine_log_name() {
  return log_file_name;
}

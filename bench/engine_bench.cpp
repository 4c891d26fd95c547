// Searches a set of positions to a fixed depth and prints, per position, the best move, score,
// depth, nodes and processor time, then the totals and the speed. The node counts are a signature
// of the search: any change of search behaviour changes them. The usage is usage_text below.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "engine/constants.h"
#include "engine/counter.h"
#include "engine/eval_info.h"
#include "engine/eval_text.h"
#include "engine/game.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/midgame.h"
#include "engine/move_order.h"
#include "engine/myrandom.h"
#include "engine/setup.h"
#include "engine/timer.h"

namespace {

// One parsed line of the position file; cells are in file order a1, b1, ..., h1, a2, ..., h8,
// which set_up maps to row i / 8 + 1 and column i % 8 + 1.
struct BenchPosition {
  int cells[64];
  int side;
  bool has_score;  // the exact final disc difference is recorded
  int score;       // that difference for the side to move
  std::string comment;
};

struct Options {
  int depth = 10;
  int hash_bits = 20;
  // 0 runs every position; K runs only the K-th, counted from 1.
  int only = 0;
  std::string data_directory = GVORNA_DATA_DIR;
  std::string mode;
  std::string file = GVORNA_BENCH_DIR "/positions.txt";
};

const char *const usage_text =
    "usage: engine_bench [options] midgame|endgame|wld [POSITION_FILE]\n"
    "  midgame: a midgame search to the depth; endgame: an exact solve; wld: a win/loss/draw solve\n"
    "  (the endgame modes read bench/endgame_positions.txt by default, the midgame bench/positions.txt)\n"
    "  --depth N       search depth (default 10)\n"
    "  --hash-bits B   transposition table of 2^B entries, 15 to 24 (default 20)\n"
    "  --position K    only the K-th position of the file (1 first)\n"
    "  --data DIR      directory holding coeffs2.bin (default: the source tree's data/)\n"
    "  --help          this text\n"
    "A position file has one position per line: 64 characters a1, b1, ..., h1, a2, ..., h8 ('X' or\n"
    "'*' black, 'O' white, '-' empty), a blank and the side to move ('X' or 'O'), optionally a blank\n"
    "and the exact final disc difference for the side to move; text after ';' is a comment. The\n"
    "endgame modes check their results against the recorded differences (the sign in wld mode) and\n"
    "end with status 1 when one disagrees.\n";

// Status 2 is kept for bad arguments, apart from status 1 for an unreadable file or a result that
// disagrees.
[[noreturn]] void usage(const char *problem) {
  std::fprintf(stderr, "engine_bench: %s\n%s", problem, usage_text);
  std::exit(2);
}

// Moves i onto the value, so the caller's loop steps past it; any character after the digits, as
// in "12x", ends the program through usage.
int number_argument(int argc, char **argv, int &i) {
  if (i + 1 >= argc)
    usage("an option lacks its value");
  char *end;
  const long value = std::strtol(argv[++i], &end, 10);
  if (*end != '\0')
    usage("an option's value is not a number");
  return static_cast<int>(value);
}

Options parse_options(int argc, char **argv) {
  Options options;
  std::vector<std::string> words;
  for (int i = 1; i < argc; i++) {
    // --help is acted on where it appears and exits with status 0, whatever the other arguments
    // are.
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(usage_text, stdout);
      std::exit(0);
    }
    if (std::strcmp(argv[i], "--depth") == 0)
      options.depth = number_argument(argc, argv, i);
    else if (std::strcmp(argv[i], "--hash-bits") == 0)
      options.hash_bits = number_argument(argc, argv, i);
    else if (std::strcmp(argv[i], "--position") == 0)
      options.only = number_argument(argc, argv, i);
    else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc)
      options.data_directory = argv[++i];
    else
      words.emplace_back(argv[i]);
  }
  if (words.empty() || words.size() > 2)
    usage("give the mode and at most one position file");
  options.mode = words[0];
  if (options.mode != "midgame" && options.mode != "endgame" && options.mode != "wld")
    usage("the modes are \"midgame\", \"endgame\" and \"wld\"");
  // The endgame default is chosen before the explicit file is applied, so a file given on the
  // command line wins in every mode.
  if (options.mode != "midgame")
    options.file = GVORNA_BENCH_DIR "/endgame_positions.txt";
  if (words.size() == 2)
    options.file = words[1];
  if (options.depth < 1 || options.depth > 60)
    usage("the depth must be 1 to 60");
  if (options.hash_bits < MIN_HASH_BITS || options.hash_bits > MAX_HASH_BITS)
    usage("the hash bits must be 15 to 24");
  return options;
}

// Parses "cells side [score] [; comment]"; false for a malformed line.
bool parse_position(const std::string &line, BenchPosition &position) {
  // The comment is cut off first, so the layout is checked on the rest: 64 cells, a blank at index
  // 64 and the side at 65, so at least 66 characters. Example: "...X 12 ;note" leaves rest " 12 ",
  // start 1, score 12. "X12", with the score glued to the side, gives start 0 and is rejected, as
  // is "12a" or a value beyond 64 either way. With nothing after the side, has_score is false and
  // score is left unset.
  const std::size_t comment = line.find(';');
  const std::string text = line.substr(0, comment);
  if (text.size() < 66 || text[64] != ' ')
    return false;
  for (int i = 0; i < 64; i++) {
    const char c = text[i];
    if (c == 'X' || c == '*')
      position.cells[i] = BLACK_SQUARE;
    else if (c == 'O')
      position.cells[i] = WHITE_SQUARE;
    else if (c == '-')
      position.cells[i] = EMPTY_SQUARE;
    else
      return false;
  }
  const char side = text[65];
  if (side != 'X' && side != 'O')
    return false;
  position.side = side == 'X' ? BLACK_SQUARE : WHITE_SQUARE;
  const std::string rest = text.substr(66);
  const std::size_t start = rest.find_first_not_of(" \t\r");
  position.has_score = start != std::string::npos;
  if (position.has_score) {
    if (start == 0)
      return false;
    char *end;
    const long score = std::strtol(rest.c_str() + start, &end, 10);
    if (end == rest.c_str() + start || score < -64 || score > 64 ||
        rest.find_first_not_of(" \t\r", static_cast<std::size_t>(end - rest.c_str())) != std::string::npos)
      return false;
    position.score = static_cast<int>(score);
  }
  // The comment keeps everything after ';', a leading blank included.
  position.comment = comment == std::string::npos ? "" : line.substr(comment + 1);
  return true;
}

std::vector<BenchPosition> read_positions(const std::string &file) {
  std::ifstream input(file);
  if (!input) {
    std::fprintf(stderr, "engine_bench: cannot read %s\n", file.c_str());
    std::exit(1);
  }
  std::vector<BenchPosition> positions;
  std::string line;
  for (int number = 1; std::getline(input, line); number++) {
    // Blank lines and lines whose first non-blank is ';' are skipped, but number still counts
    // them, so errors name the file's own line.
    if (line.find_first_not_of(" \t\r") == std::string::npos || line[line.find_first_not_of(" \t\r")] == ';')
      continue;
    BenchPosition position;
    if (!parse_position(line, position)) {
      std::fprintf(stderr, "engine_bench: %s:%d: not a position\n", file.c_str(), number);
      std::exit(1);
    }
    positions.push_back(position);
  }
  return positions;
}

// Puts the position on the engine board as a new game, with a fresh table and fixed random
// numbers, so that every position's search is the same whether it runs alone or in the set.
void set_up(const BenchPosition &position) {
  // game_init resets the game, then the fixed seed and the cleared table make each search
  // independent of the positions run before it.
  int side;
  game_init(nullptr, &side);
  my_srandom(1);
  setup_hash(1);
  int discs = 0;
  for (int i = 0; i < 64; i++) {
    board[square_of(i / 8 + 1, i % 8 + 1)] = position.cells[i];
    discs += position.cells[i] != EMPTY_SQUARE;
  }
  // The start position has four discs, so a position with 20 discs has had 16 played.
  disks_played = discs - 4;
  force_return = 0;
}

// Processor time of the process, as for the book bench, rather than wall-clock time.
double processor_seconds() {
  timespec now;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// "ok" when the solve agrees with the recorded exact difference (its sign for a win/loss/draw
// solve), "WRONG" when not, "" when there is nothing to check.
const char *check_text(const BenchPosition &position, const std::string &mode, const EvaluationType &eval) {
  // Midgame searches and positions with no recorded score are not checked.
  if (mode == "midgame" || !position.has_score)
    return "";
  bool agrees;
  if (mode == "endgame") {
    // eval.score is compared at 128 times the disc difference, so a recorded +6 must come back as
    // 768.
    agrees = eval.kind == EVAL_EXACT && eval.score == 128 * position.score;
  } else {
    const int expected = position.score > 0 ? RESULT_WIN : (position.score < 0 ? RESULT_LOSS : RESULT_DRAW);
    // In wld mode only the sign matters, and an exact result is accepted as well as a
    // win/loss/draw one.
    agrees = (eval.kind == EVAL_WLD || eval.kind == EVAL_EXACT) && eval.result == expected;
  }
  return agrees ? "ok" : "WRONG";
}

// The move's square text, "--" for a pass.
std::string move_text(int move) { return move < 0 ? "--" : square_text(move); }

}  // namespace

int main(int argc, char **argv) {
  const Options options = parse_options(argc, argv);
  const std::vector<BenchPosition> positions = read_positions(options.file);
  // 0 means every position; a negative K or one past the file's end is refused.
  if (options.only < 0 || options.only > static_cast<int>(positions.size()))
    usage("no such position");
  // The position file was read before this, so a relative file name is taken from the starting
  // directory, while the engine's data is found in the new one.
  if (chdir(options.data_directory.c_str()) != 0) {
    std::perror(options.data_directory.c_str());
    return 1;
  }
  toggle_status_log(0);
  global_setup(0, options.hash_bits);
  set_perturbation(0);

  std::printf("%-4s %-5s %4s %9s %5s %14s %9s %5s  %s\n", "pos", "discs", "move", "score", "depth", "nodes", "seconds",
              "check", "comment");
  double total_nodes = 0.0;
  double total_seconds = 0.0;
  int wrong = 0;
  for (int index = 0; index < static_cast<int>(positions.size()); index++) {
    if (options.only != 0 && index + 1 != options.only)
      continue;
    const BenchPosition &position = positions[index];
    set_up(position);
    const int discs = disks_played + 4;
    start_move(1.0e7, 0, discs);
    const double start = processor_seconds();
    EvaluationType eval;
    // Endgame mode passes 60 both as the exact and as the wld argument, wld mode only as the wld
    // argument, and midgame neither; the depth is passed in every mode.
    const int exact = options.mode == "endgame" ? 60 : 0;
    const int wld = options.mode == "midgame" ? 0 : 60;
    const int move = compute_move(position.side, 1, 10000000, 0, 0, 0, options.depth, exact, wld, 1, &eval);
    const double seconds = processor_seconds() - start;
    int depth;
    double node_count;
    // The depth and node count are read back from the engine after the search; the printed depth
    // is this one, not options.depth.
    get_search_statistics(&depth, &node_count);
    total_nodes += node_count;
    total_seconds += seconds;
    const char *check = check_text(position, options.mode, eval);
    wrong += std::strcmp(check, "WRONG") == 0;
    std::printf("%-4d %-5d %4s %9s %5d %14.0f %9.3f %5s  %s\n", index + 1, discs, move_text(move).c_str(),
                produce_eval_text(eval, 1).c_str(), depth, node_count, seconds, check, position.comment.c_str());
    // Each row is flushed as it is done, so progress shows when the output is piped.
    std::fflush(stdout);
  }
  // The speed is 0 when no time was measured, so there is no division by zero.
  std::printf("total nodes %.0f in %.3f s: %.0f nodes/s\n", total_nodes, total_seconds,
              total_seconds > 0.0 ? total_nodes / total_seconds : 0.0);
  if (wrong > 0)
    std::printf("%d result%s disagree%s with the recorded scores\n", wrong, wrong == 1 ? "" : "s",
                wrong == 1 ? "s" : "");
  global_terminate();
  // Exits with status 1 when any result disagreed, as the usage text promises.
  return wrong > 0 ? 1 : 0;
}

// The engine player's child process and its line protocol: "new" answers "ok"; "move", the 64
// squares a1..h8 ('X' black, 'O' white, '-' empty) and 'X' or 'O' for the side to move answers
// the chosen square.
#include "engine_player.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/bitboard.h"
#include "engine/constants.h"
#include "engine/eval_info.h"
#include "engine/game.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/setup.h"
#include "engine/timer.h"
#include "labelling.h"

namespace {

// Black and white come from own and opp according to the side to move; character k is bit k, then
// a space and the side's letter follow, 66 characters in all, the length the child checks for.
std::string board_line(const TrainingPosition &position, bool black_to_move) {
  const std::uint64_t black = black_to_move ? position.own : position.opp;
  const std::uint64_t white = black_to_move ? position.opp : position.own;
  std::string line;
  for (int bit = 0; bit < 64; bit++)
    line += ((black >> bit) & 1) ? 'X' : (((white >> bit) & 1) ? 'O' : '-');
  return line + (black_to_move ? " X" : " O");
}

// Puts the request's position on the engine board; the side to move comes back.
int set_up_board(const char *cells) {
  // game_init resets the game, then every square is overwritten. disks_played counts the discs
  // beyond the starting four, so 20 discs give 16. cells[65] is the side letter after the space.
  int side;
  game_init(nullptr, &side);
  int discs = 0;
  for (int bit = 0; bit < 64; bit++) {
    const char c = cells[bit];
    board[square_of_bit(bit)] = c == 'X' ? BLACK_SQUARE : (c == 'O' ? WHITE_SQUARE : EMPTY_SQUARE);
    discs += c == 'X' || c == 'O';
  }
  disks_played = discs - 4;
  return cells[65] == 'X' ? BLACK_SQUARE : WHITE_SQUARE;
}

// Runs the player's program in the child, the pipes on its standard input and output.
[[noreturn]] void run_program(const std::string &coefficient_file, const EnginePlayerOptions &options, int input,
                              int output) {
  // Uses _exit rather than exit, so the forked copy neither flushes the parent's stdio buffers nor
  // runs its exit handlers.
  if (dup2(input, 0) < 0 || dup2(output, 1) < 0)
    _exit(1);
  const std::string depth = std::to_string(options.depth), exact = std::to_string(options.exact),
                    seconds = std::to_string(options.seconds), hash_bits = std::to_string(options.hash_bits);
  execl(options.program.c_str(), options.program.c_str(), serve_option, coefficient_file.c_str(), depth.c_str(),
        exact.c_str(), seconds.c_str(), hash_bits.c_str(), static_cast<char *>(nullptr));
  _exit(1);
}

}  // namespace

// The child: a private directory with the coefficient file, then requests until the pipe closes.
void serve_engine_player(const std::string &coefficient_file, const EnginePlayerOptions &options, int input,
                         int output) {
  // Pipes of other players inherited from the parent would keep them from seeing their end.
  for (int descriptor = 3; descriptor < 1024; descriptor++)
    if (descriptor != input && descriptor != output)
      close(descriptor);
  // mkdtemp fills in the XXXXXX in place, hence the writable data(); the directory is removed once
  // the engine has been set up from it.
  std::string directory = (std::filesystem::temp_directory_path() / "gvorna-player-XXXXXX").string();
  std::error_code failure;
  if (mkdtemp(directory.data()) == nullptr ||
      !std::filesystem::copy_file(coefficient_file, directory + "/coeffs2.bin", failure))
    _exit(1);
  set_up_labelling_engine(directory, options.hash_bits);
  std::filesystem::remove_all(directory, failure);
  if (options.probcut)
    build_midgame_probes(*options.probcut);
  const bool timed = options.seconds > 0.0;
  // The abort check is on only in timed mode. clock holds the seconds left in the current game;
  // "new" resets it and each timed move subtracts its wall time.
  toggle_abort_check(timed ? 1 : 0);
  double clock = options.seconds;
  std::FILE *in = fdopen(input, "r");
  std::FILE *out = fdopen(output, "w");
  char line[128];
  while (std::fgets(line, sizeof line, in) != nullptr) {
    if (std::strncmp(line, "new", 3) == 0) {
      setup_hash(1);
      clock = options.seconds;
      std::fputs("ok\n", out);
    } else if (std::strncmp(line, "move ", 5) == 0 && std::strlen(line) >= 5 + 66) {
      const int side = set_up_board(line + 5);
      EvaluationType eval;
      int move;
      if (timed) {
        const auto start = std::chrono::steady_clock::now();
        start_move(clock, 0.0, disks_played + 4);
        move = compute_move(side, 1, static_cast<int>(clock), 0, 1, 0, 64, 64, 64, 0, &eval);
        clock -= std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      } else {
        move = compute_move(side, 1, 0, 0, 0, 0, options.depth, options.exact, options.exact, 0, &eval);
      }
      std::fprintf(out, "%d\n", move);
    } else {
      // Anything else, including a move line that is too short, is answered "?", which atoi in
      // choose_move turns into 0.
      std::fputs("?\n", out);
    }
    // Every reply is flushed at once, because the parent blocks in fgets waiting for it.
    std::fflush(out);
  }
  _exit(0);
}

EnginePlayer::EnginePlayer(const std::string &coefficient_file, const EnginePlayerOptions &options) {
  int requests[2], replies[2];
  if (pipe(requests) != 0)
    return;
  if (pipe(replies) != 0) {
    close(requests[0]);
    close(requests[1]);
    return;
  }
  // Flushed before fork so that buffered output is not written by both processes.
  std::fflush(nullptr);
  child_ = fork();
  if (child_ == 0) {
    close(requests[1]);
    close(replies[0]);
    if (options.program.empty())
      serve_engine_player(coefficient_file, options, requests[0], replies[1]);
    run_program(coefficient_file, options, requests[0], replies[1]);
  }
  // The parent keeps only the writing end of requests and the reading end of replies, so the
  // child's exit shows up as end of file. If fork failed, the other ends are closed too and
  // running() stays false.
  close(requests[0]);
  close(replies[1]);
  if (child_ < 0) {
    close(requests[1]);
    close(replies[0]);
    return;
  }
  to_child_ = fdopen(requests[1], "w");
  from_child_ = fdopen(replies[0], "r");
}

// Closing to_child_ first gives the child end of file, so it exits and waitpid does not wait
// forever.
EnginePlayer::~EnginePlayer() {
  if (to_child_ != nullptr)
    std::fclose(to_child_);
  if (from_child_ != nullptr)
    std::fclose(from_child_);
  if (child_ > 0)
    waitpid(child_, nullptr, 0);
}

// Replies are read into 32 bytes, ample for a move number. Returns false when the player is not
// running, the write fails or the child has closed its end.
bool EnginePlayer::request(const std::string &line, std::string &reply) {
  if (!running() || std::fputs((line + "\n").c_str(), to_child_) < 0 || std::fflush(to_child_) != 0)
    return false;
  char text[32];
  if (std::fgets(text, sizeof text, from_child_) == nullptr)
    return false;
  reply = text;
  return true;
}

bool EnginePlayer::new_game() {
  std::string reply;
  return request("new", reply) && reply == "ok\n";
}

int EnginePlayer::choose_move(const TrainingPosition &position, bool black_to_move) {
  std::string reply;
  if (!request("move " + board_line(position, black_to_move), reply))
    return 0;
  return std::atoi(reply.c_str());
}

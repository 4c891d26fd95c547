// An engine with a coefficient file of its own, in a child process that answers move requests
// over pipes: two engines with different coefficients can then play each other, although the
// engine keeps its state in globals.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "engine/probcut.h"
#include "training_position.h"

struct EnginePlayerOptions {
  int depth = 6;  // midgame search depth
  int exact = 0;  // empty squares from which the game is solved (0: never)
  int hash_bits = 20;
  // Seconds on the engine's game clock: when positive the engine plays on its clock as in a
  // timed game, deepening and solving as its time control decides, instead of at fixed depths.
  double seconds = 0.0;
  // Multi-prob-cut statistics in place of the engine's own.
  std::optional<CorrelationTable> probcut;
  // A program that serves the moves in place of this one's engine (coeff_match of another build,
  // run with serve_option): matches between two builds of the engine. No probcut with it.
  std::string program;
};

// The first argument that makes coeff_match serve one player's moves on standard input and
// output: serve_option COEFFICIENT_FILE DEPTH EXACT SECONDS HASH_BITS.
inline constexpr const char *serve_option = "--serve-player";

// Serves move requests from input to output with the engine set up on the coefficient file
// (the child's side of the protocol); ends the process when input closes.
[[noreturn]] void serve_engine_player(const std::string &coefficient_file, const EnginePlayerOptions &options,
                                      int input, int output);

class EnginePlayer {
 public:
  // Starts the child process with its engine set up on the coefficient file.
  EnginePlayer(const std::string &coefficient_file, const EnginePlayerOptions &options);
  ~EnginePlayer();
  EnginePlayer(const EnginePlayer &) = delete;
  EnginePlayer &operator=(const EnginePlayer &) = delete;

  // False when the child could not be started.
  bool running() const { return to_child_ != nullptr && from_child_ != nullptr; }

  // Forgets what the engine learnt in the last game (its transposition table) and sets its game
  // clock.
  bool new_game();

  // The engine's move (10 * row + column) in the position, with the side to move's colour;
  // 0 when the child fails.
  int choose_move(const TrainingPosition &position, bool black_to_move);

 private:
  bool request(const std::string &line, std::string &reply);

  int child_ = -1;
  std::FILE *to_child_ = nullptr;
  std::FILE *from_child_ = nullptr;
};

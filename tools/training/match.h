// Matches between two engines, with different coefficient files or multi-prob-cut statistics:
// each plays the other from the same openings with both colours, at a fixed search depth or on
// equal game clocks.
#pragma once

#include <string>
#include <vector>

#include "engine_player.h"
#include "game_record.h"

// The commonest distinct positions after plies moves of the games (symmetric positions counted
// as one), as the move sequences of their first game; at most count of them, commonest first.
std::vector<SignedMoves> common_openings(const std::vector<SignedMoves> &games, int plies, int count);

struct GameOutcome {
  int opening;       // index of the opening
  bool first_black;  // the first coefficient file had black
  int first_discs;   // final disc difference for the first file, empty squares to the winner
};

// Plays one game from the opening; false when a player fails or plays an illegal move.
bool play_match_game(EnginePlayer &black, EnginePlayer &white, const SignedMoves &opening, int &black_difference);

struct MatchSummary {
  int games = 0, wins = 0, draws = 0, losses = 0;  // of the first file
  double points = 0.0;                             // wins + draws / 2
  double mean_discs = 0.0;                         // mean disc difference for the first file
};

MatchSummary summarise(const std::vector<GameOutcome> &outcomes);

// One side of a match: the engine's coefficient file and how it plays.
struct MatchPlayer {
  std::string coefficient_file;
  EnginePlayerOptions options;
};

// Plays every opening twice, the colours exchanged, in workers processes; false with a message
// when a game cannot be completed.
bool run_match(const MatchPlayer &first_player, const MatchPlayer &second_player,
               const std::vector<SignedMoves> &openings, int workers, std::vector<GameOutcome> &outcomes,
               std::string &error);

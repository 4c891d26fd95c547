// Games of the engine against itself with random deviations, for positions that the recorded
// games do not reach.
#pragma once

#include <cstdint>

#include "game_record.h"

struct SelfPlayOptions {
  int depth = 4;               // midgame search depth of the engine's moves
  int max_random_opening = 8;  // the game opens with 0 to this many random moves
  double deviation = 0.08;     // chance that any later move is replaced by a random one
};

// One game from the start position, played by the engine set up by set_up_labelling_engine; the
// same seed gives the same game.
SignedMoves play_self_play_game(std::uint64_t seed, const SelfPlayOptions &options);

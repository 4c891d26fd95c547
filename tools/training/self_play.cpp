// Self-play on the engine board.
#include "self_play.h"

#include <random>

#include "engine/constants.h"
#include "engine/eval_info.h"
#include "engine/game.h"
#include "engine/globals.h"
#include "engine/moves.h"
#include "engine/setup.h"

namespace {

// Picks uniformly among the moves that generate_all leaves at move_list[disks_played]. It needs at
// least one legal move, or the range 0 to -1 is invalid, so it is called only inside the loop that
// generate_for_mover allows to continue.
int random_legal_move(int side, std::mt19937_64 &random) {
  generate_all(side);
  const int count = move_count[disks_played];
  return move_list[disks_played][std::uniform_int_distribution<int>(0, count - 1)(random)];
}

}  // namespace

SignedMoves play_self_play_game(std::uint64_t seed, const SelfPlayOptions &options) {
  std::mt19937_64 random(seed);
  // Drawn once per game, 0 to max_random_opening inclusive, so the same seed gives the same number
  // of random opening moves.
  const int opening_moves = std::uniform_int_distribution<int>(0, options.max_random_opening)(random);
  std::bernoulli_distribution deviates(options.deviation);
  SignedMoves game;
  int side;
  game_init(nullptr, &side);
  while (generate_for_mover(side)) {
    int move;
    // The deviation draw happens only after the opening, because of the short-circuit. A seed's
    // sequence of draws therefore depends on where the opening ends.
    if (static_cast<int>(game.size()) < opening_moves || deviates(random)) {
      move = random_legal_move(side, random);
    } else {
      EvaluationType eval;
      move = compute_move(side, 0, 0, 0, 0, 0, options.depth, 0, 0, 0, &eval);
    }
    make_move(side, move, 1);
    // The sign records who moved: positive for black, negative for the other side.
    game.push_back(side == BLACK_SQUARE ? move : -move);
    side = opponent_of(side);
  }
  return game;
}

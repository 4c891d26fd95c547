// What the engine said about a move.
#pragma once

#include "engine/constants.h"

// The same fields and codes as the engine's evaluation record, from which it is copied.
struct MoveEvaluationType {
  // Kinds of evaluation (the type field).
  enum Kind {
    MIDGAME = 0,     // midgame score
    EXACT = 1,       // exact result of an endgame solve
    WLD = 2,         // win/loss/draw result of an endgame solve
    SELECTIVE = 3,   // selective endgame result, with its probability
    FORCED = 4,      // the only legal move
    PASS = 5,        // a pass
    NONE = 6,        // not searched: book, forced opening, database or a human move
    INCOMPLETE = 7,  // incomplete search
    UNSET = 8,       // evaluation not set
  };
  // Results, from the mover's point of view.
  enum Result { WIN = 0, DRAW = 1, LOSS = 2, UNDETERMINED = 3 };

  int type = NONE;
  int result = UNDETERMINED;
  int score = 0;             // 1/128 disc; for solved results 128 * the final disc difference
  double probability = 0.0;  // confidence of a selective result, 0 to 1
  int depth = 0;             // search depth of this evaluation
  bool book = false;         // the move came from the opening book

  friend bool operator==(const MoveEvaluationType &, const MoveEvaluationType &) = default;

  // A midgame score that is a result and no estimate: a finished game's, MIDGAME_WIN plus the
  // disc difference either way, or a solved result the book holds for a book move,
  // BOOK_SOLVED_WIN plus the disc difference. The texts show it as a win or a loss.
  static constexpr bool IsResultScore(long long score) {
    const bool finished = (score >= MIDGAME_WIN && score <= WIPEOUT_EVAL) ||
                          (score <= -MIDGAME_WIN && score >= -WIPEOUT_EVAL);
    return finished || is_book_result_score(score);
  }

  // The evaluation with its score within the board's range, 64 discs either way, a midgame
  // record of a result excepted: any other score beyond it, from the engine or from a file, is
  // never kept or shown.
  MoveEvaluationType Bounded() const {
    MoveEvaluationType bounded = *this;
    if (type != MIDGAME || !IsResultScore(score))
      bounded.score = bounded_score(score);
    return bounded;
  }
};

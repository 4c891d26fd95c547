// The engine's evaluation record of a move, and the current evaluation the front-end reads
// while the engine thinks.
#pragma once

// What kind of result an evaluation holds.
enum EvalKind : int {
  EVAL_MIDGAME = 0,     // heuristic score
  EVAL_EXACT = 1,       // exact final disc difference
  EVAL_WLD = 2,         // win, loss or draw known; the score is the least margin
  EVAL_SELECTIVE = 3,   // endgame result with a confidence below 1
  EVAL_FORCED = 4,      // the only legal move
  EVAL_PASS = 5,        // no legal move
  EVAL_NONE = 6,        // no score (opening sources)
  EVAL_INCOMPLETE = 7,  // the search stopped before any result
  EVAL_UNSET = 8        // nothing computed yet
};

// The game result from the side to move's view.
enum EvalResult : int { RESULT_WIN = 0, RESULT_DRAW = 1, RESULT_LOSS = 2, RESULT_UNKNOWN = 3 };

struct EvaluationType {
  int kind;           // EvalKind
  int result;         // EvalResult
  int score;          // 1/128 disc; for solved results 128 * the final disc difference
  double confidence;  // probability of a selective endgame result, else 0.0
  int search_depth;   // depth of the search that produced it
  int is_book;        // 1 when the move comes from the book or another opening source
};

EvaluationType create_eval_info(int kind, int result, int score, double confidence, int depth, int book);

// The record with its score within the board's range (bounded_score), a midgame record's
// finished-game score or book result excepted (bounded_midgame_score): what a record may report.
EvaluationType bounded_record(EvaluationType record);

// Stores the record, bounded, as the current evaluation, turned to the other side's view while the
// negation flag is set.
void set_current_eval(EvaluationType record);

EvaluationType get_current_eval();

void negate_current_eval(int flag);

// One number for the record: discs for scores, about +-2 for win/loss/draw results, and
// +-1 plus the confidence for selective results.
double produce_compact_eval(EvaluationType record);

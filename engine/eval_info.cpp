// The evaluation record and the current evaluation of the running search.
#include "eval_info.h"

#include "constants.h"

namespace {

// Starts as EVAL_UNSET with an unknown result, so get_current_eval called before any
// set_current_eval reports that nothing was computed.
EvaluationType current_eval = {EVAL_UNSET, RESULT_UNKNOWN, 0, 0.0, 0, 0};
// Nonzero makes set_current_eval negate the score and swap win with loss; draw and unknown results
// stay as they are.
int negate_eval = 0;

double compact_wld(const EvaluationType &record) {
  switch (record.result) {
    // Win margins above 2 discs (score 256) give score / 128 - 0.01, for example 1280 gives 9.99;
    // smaller margins give 1.99. Losses mirror this, and draws and unknown results give 0.
    case RESULT_WIN: return record.score > 256 ? record.score / 128.0 - 0.01 : 1.99;
    case RESULT_LOSS: return record.score < -256 ? record.score / 128.0 + 0.01 : -1.99;
    default: return 0.0;
  }
}

// Win, draw and loss each sit one unit from zero, shifted by the confidence: a win at confidence
// 0.8 gives 1.8. An unknown result falls back to the score in discs.
double compact_selective(const EvaluationType &record) {
  switch (record.result) {
    case RESULT_WIN: return 1.0 + record.confidence;
    case RESULT_DRAW: return -1.0 + record.confidence;
    case RESULT_LOSS: return -1.0 - record.confidence;
    default: return record.score / 128.0;
  }
}

}  // namespace

EvaluationType create_eval_info(int kind, int result, int score, double confidence, int depth, int book) {
  return EvaluationType{kind, result, score, confidence, depth, book};
}

EvaluationType bounded_record(EvaluationType record) {
  record.score = record.kind == EVAL_MIDGAME ? bounded_midgame_score(record.score) : bounded_score(record.score);
  return record;
}

// The record is bounded before the negation, so the flipped score stays within the same range.
void set_current_eval(EvaluationType record) {
  current_eval = bounded_record(record);
  if (negate_eval) {
    current_eval.score = -current_eval.score;
    if (current_eval.result == RESULT_WIN)
      current_eval.result = RESULT_LOSS;
    else if (current_eval.result == RESULT_LOSS)
      current_eval.result = RESULT_WIN;
  }
}

EvaluationType get_current_eval() {
  return current_eval;
}

void negate_current_eval(int flag) {
  negate_eval = flag;
}

double produce_compact_eval(EvaluationType record) {
  switch (record.kind) {
    case EVAL_MIDGAME:
    case EVAL_EXACT: return record.score / 128.0;
    case EVAL_WLD: return compact_wld(record);
    case EVAL_SELECTIVE: return compact_selective(record);
    default: return 0.0;
  }
}

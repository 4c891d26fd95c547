// The book's and the Thor databases' answers to the engine's opening questions.
#include "book_opening_source.h"

#include "book.h"
#include "book_file.h"
#include "engine/constants.h"
#include "engine/opening_source.h"
#include "thor_opening_tree.h"
#include "thor_search.h"

namespace {

static_assert(BOOK_WLD_SOLVED == NODE_WLD_SOLVED && BOOK_EXACT_SOLVED == NODE_EXACT_SOLVED,
              "the engine asks for solved book moves with the book's node flags");

// The midgame record of a candidate not solved together with its position: the book value, a
// solved result as it is (it reads as a win or a loss and sorts by its margin), any other value
// as the chosen book move reports it.
EvaluationType midgame_record(int score) {
  const int reported = is_book_result_score(score) ? score : book_evaluation_score(score);
  return create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, reported, 0.0, 0, 1);
}

// The candidate's record: values solved together with the position become exact or win/loss/draw
// results.
EvaluationType candidate_record(const BookCandidate &candidate) {
  const int solved = candidate.flags & candidate.parent_flags & NODE_SOLVED;
  if (solved == 0)
    return midgame_record(candidate.score);
  const int score = book_evaluation_score(candidate.score);
  const int kind = (solved & NODE_EXACT_SOLVED) ? EVAL_EXACT : EVAL_WLD;
  const int result = candidate.score > 0 ? RESULT_WIN : (candidate.score < 0 ? RESULT_LOSS : RESULT_DRAW);
  return create_eval_info(kind, result, score, 0.0, 0, 1);
}

BookMoveRecord listed_book_move(int index) {
  const BookCandidate candidate = get_candidate(index);
  return {candidate.move, candidate_record(candidate)};
}

void seed_endgame_hash(int cutoff) { fill_endgame_hash(cutoff, 0); }

int thor_match_count(const int *board, int side) {
  database_search(board, side);
  return get_match_count();
}

int thor_opening_tree_move(const int *board, int side) { return choose_thor_opening_move(board, side, 0); }

}  // namespace

void install_book_opening_source() {
  OpeningSource source;
  source.list_book_moves = fill_move_alternatives;
  source.listed_book_move_count = get_candidate_count;
  source.listed_book_move = listed_book_move;
  source.choose_book_move = get_book_move;
  source.seed_endgame_hash = seed_endgame_hash;
  source.forced_opening_move = check_forced_opening;
  source.thor_match_count = thor_match_count;
  source.thor_game_move = get_thor_game_move;
  source.thor_opening_tree_move = thor_opening_tree_move;
  source.forget_book = clear_vbk;
  set_opening_source(source);
}

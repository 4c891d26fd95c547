// The opening book's answers to the engine: candidate moves with their values, the chosen book
// move with its evaluation and line, the forced opening, and solved book values for the endgame
// solver.
#pragma once

#include "book_nodes.h"
#include "engine/eval_info.h"

// A candidate's flags when it is the position's best alternative, which leaves the book.
constexpr int NODE_LEAVES_BOOK = 64;

// One book move offered for the current position.
struct BookCandidate {
  int move;          // square on the current board
  int score;         // for the side to move: 1/128 disc, or the solved encoding
  int flags;         // flags of the book node the move leads to, or NODE_LEAVES_BOOK
  int parent_flags;  // flags of the book node of the current position
};

// Lists the book moves for side (0 black, 2 white) on the engine board, best first. mask 0
// accepts every book move; NODE_WLD_SOLVED or NODE_EXACT_SOLVED only moves to nodes solved that
// way from a position solved that way.
void fill_move_alternatives(int side, int mask);

int get_candidate_count();
BookCandidate get_candidate(int index);

// Chooses one of the listed candidates at random within the side's remaining slack (spending it
// when update_slack is nonzero), fills eval_info and the principal variation with the book line;
// -1 when none is listed.
int get_book_move(int side, int update_slack, EvaluationType *eval_info);

// Prints the position's book value and the candidate list on standard output.
void print_move_alternatives(int side);

// The score of a move that leaves the book, with the bonus for leaving it early added for side.
int deviation_adjusted_score(int score, int side);

// A candidate's score as an evaluation reports it, in 1/128 disc within the board's range: a
// solved result becomes its disc difference, a draw a side avoids a draw.
int book_evaluation_score(int score);

// The next move of the forced opening (two characters a move, black first) mapped onto the
// current board under whichever symmetry matches it, or -1; texts that are not moves give -1.
int check_forced_opening(int side, const char *opening);

// Stores solved book values of the current position and the book positions below it, down to
// level 4 and while more than cutoff squares are empty, in the transposition table.
void fill_endgame_hash(int cutoff, int level);

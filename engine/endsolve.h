// The endgame solver's bitboard searches for the last 12 empty squares: dedicated solvers for
// 2, 3 and 4 empty squares, parity-ordered searches with and without the transposition table,
// and the mobility-ordered search above them.
//
// Scores are final disc differences in whole discs for the side to move, empty squares of a
// finished game going to the winner. A position is the mover's and the opponent's BoardBits as
// four words, plus diff = mover's discs - opponent's discs. pass_legal is 1 when the mover may
// pass (the previous move was not a pass). The searches read the list of empty squares and
// quadrant_parity (endlist.h) and restore them before returning.
#pragma once

#include <array>

// Marks that no move has been found yet.
constexpr int NO_SCORE_YET = -12345678;

// The best move of the last parity or mobility-ordered search call (for a mover that had to
// pass, the opponent's move); the 2-, 3- and 4-square solvers leave it alone.
extern int solver_best_move;

// [empties]: the stability test runs only when alpha is at least this; 65 switches it off.
extern const std::array<int, 13> stability_cut_threshold;

// Forgets the moves remembered by the hashed parity search (at every new game).
void reset_move_memory();

int solve_last_two(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low, int square1,
                   int square2, int alpha, int beta, int diff, int pass_legal);

int solve_last_three(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low,
                     int square1, int square2, int square3, int alpha, int beta, int diff, int pass_legal);

int solve_last_four(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low, int square1,
                    int square2, int square3, int square4, int alpha, int beta, int diff, int pass_legal);

// colour is the mover's colour (0 or 2), used for the stability test.
int parity_ordered_search(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low,
                          int alpha, int beta, int colour, int empties, int diff, int pass_legal);

// The parity search with the transposition table and a memory of cutoff moves by occupied
// squares; the engine board and position keys must describe the position.
int hashed_parity_search(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low,
                         int alpha, int beta, int colour, int empties, int diff, int pass_legal);

// Orders moves by the opponent's weighted mobility and plays them on the engine board too (keys
// and transposition table included); hands over to the hashed parity search at 8 empty squares.
int mobility_ordered_search(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low,
                            int alpha, int beta, int colour, int empties, int diff, int pass_legal);

// Learning games into the book.
#include "book_learning.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "book.h"
#include "book_evaluation.h"
#include "book_file.h"
#include "book_keys.h"
#include "book_negamax.h"
#include "book_settings.h"
#include "book_solve.h"
#include "book_walk.h"
#include "engine/callbacks.h"
#include "engine/constants.h"
#include "engine/end.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/move_order.h"
#include "engine/moves.h"
#include "engine/setup.h"
#include "engine/standard_output.h"
#include "engine/timer.h"
#include "storage/RegularFile.h"

namespace {

constexpr int GAME_MOVES = 60;

// The game collected move by move, black's moves positive and white's negative, -1 unset.
short learn_moves[GAME_MOVES + 1];
// Set by set_learning_parameters. The cutoff is passed to add_new_game as min_empties, and
// game_learnable uses it too.
int learn_search_depth;
int learn_cutoff;

int mover_of(short move) { return move > 0 ? BLACK_SQUARE : WHITE_SQUARE; }
int square_of_move(short move) { return std::abs(move); }

// The flag of the side that plays move index. Past the last move it is 0, so a node at the game's
// end carries no side to move.
int side_flag(int index, int length, const short *moves) {
  if (index >= length)
    return 0;
  return moves[index] > 0 ? NODE_BLACK_MOVES : NODE_WHITE_MOVES;
}

// Plays move index of the game, ending the program when it is not legal.
void make_game_move(int index, int last, int length, const short *moves) {
  const int side = mover_of(moves[index]);
  const int square = square_of_move(moves[index]);
  // The playable check comes first, so a square outside the board is never used to index board.
  if (!is_playable_square(square) || board[square] != EMPTY_SQUARE || !generate_specific(square, side)) {
    print_output("\ni=%d, side_to_move=%d, this_move=%d\n", index, side, square);
    print_output("last_move_number=%d, move_count=%d\n", last, length);
    for (int i = 0; i < length; i++)
      print_output("%3d ", moves[i]);
    fatal_error("%s: %d\n", "Invalid move generated", square);
  }
  make_move(side, square, 1);
}

// The final disc difference with the empty squares given to the winner.
int final_difference() {
  const int black = disc_count(BLACK_SQUARE);
  const int white = disc_count(WHITE_SQUARE);
  if (black > white)
    return 64 - 2 * white;
  if (white > black)
    return 2 * black - 64;
  return 0;
}

// Solves the node's position (on the board) for side and stores the result; a stopped solve
// leaves the node as it was.
void solve_node(int node_number, int side, int wld) {
  // An empty optional means the solve was stopped, so nothing is stored.
  if (const std::optional<int> difference = solve_book_position(side, wld))
    store_solved_result(book.node[node_number], *difference, wld ? NODE_WLD_SOLVED : NODE_EXACT_SOLVED);
}

// Solves, searches and negamaxes one node of the game's path (its position is on the board).
void update_path_node(int node_number, int index, int first_new, int game_move, int full_solve_empties,
                      int wld_solve_empties, bool &evaluating) {
  BookNode &current = book.node[node_number];
  const int side = node_side_to_move(current);
  generate_all(side);
  determine_hash_values(side, board);
  const int empties = 60 - disks_played;
  if (empties <= full_solve_empties) {
    if (!(current.flags & NODE_EXACT_SOLVED))
      solve_node(node_number, side, 0);
  } else if (empties <= wld_solve_empties) {
    if (!(current.flags & NODE_WLD_SOLVED))
      solve_node(node_number, side, 1);
  } else {
    if (!evaluating) {
      print_output("Evaluating: ");
      evaluating = true;
    }
    int h1, h2, orientation;
    get_hash(&h1, &h2, &orientation);
    // The alternative is cleared for a node that is new, for the node just before the first new
    // one, and for a node whose alternative is the move the game went on with, since that move now
    // leads to a node of the path.
    if (index >= first_new - 1 || alternative_on_board(current, orientation) == game_move)
      clear_node_level(node_number);
    generate_all(side);
    evaluate_book_node(node_number);
    print_output("|");
  }
  int black_score;
  int white_score;
  current.flags |= NODE_UNVISITED;
  negamax_node(node_number, &black_score, &white_score);
  // A node that is not WLD-solved and still has neither an alternative move nor a score after the
  // negamax is evaluated and negamaxed a second time.
  if (!(current.flags & NODE_WLD_SOLVED) && current.alt_move == NO_ALTERNATIVE && current.alt_score == UNSET_SCORE) {
    generate_all(side);
    evaluate_book_node(node_number);
    print_output("-|-");
    current.flags |= NODE_UNVISITED;
    negamax_node(node_number, &black_score, &white_score);
  }
}

bool write_book_back() {
  // With no book file there is nothing to write, and that counts as success.
  if (book_file_name.empty())
    return true;
  return book_is_binary ? write_binary_database(book_file_name.c_str()) : write_text_database(book_file_name.c_str());
}

// Appends the game to "learn.log"; a log that cannot be opened is skipped.
void log_learnt_game(int length, const int *moves) {
  std::FILE *log = OpenRegularFile("learn.log", "a");
  if (log == nullptr)
    return;
  for (int i = 0; i < length; i++)
    std::fprintf(log, "%c%c", column_letter(moves[i]), row_digit(moves[i]));
  std::fputc('\n', log);
  std::fclose(log);
}

// Replays the game from the start, giving a move to the other side when the side to move has
// none, and stores it with white's moves negative. A game with an illegal move is not learnt: a
// shortened game would be scored as if it had ended there.
int collect_game(int length, const int *moves) {
  // The side to move from game_init is not used: the game is replayed from black.
  int side_to_move;
  game_init(nullptr, &side_to_move);
  int side = BLACK_SQUARE;
  int count = 0;
  for (int i = 0; i < length && i < GAME_MOVES; i++) {
    const int square = moves[i];
    generate_all(side);
    // A side with no moves passes without a recorded move, and the other side plays the move.
    if (move_count[disks_played] == 0)
      side = opponent_of(side);
    if (!is_playable_square(square) || !valid_move(square, side))
      fatal_error("%s: %d\n", "Invalid move generated", square);
    make_move(side, square, 1);
    learn_moves[count++] = static_cast<short>(side == WHITE_SQUARE ? -square : square);
    side = opponent_of(side);
  }
  return count;
}

}  // namespace

void add_new_game(int length, const short *moves, int min_empties, int full_solve_empties, int wld_solve_empties,
                  int update_path, int private_game) {
  length = std::clamp(length, 0, GAME_MOVES);
  const int saved_echo = echo;
  // Output is silenced for the whole update and restored at the end.
  echo = 0;
  toggle_event_status(0);
  reset_visit_marks();
  // Length 60 with min_empties 10 gives last = 50: positions 0..50 become nodes and 50 moves are
  // played. Length 30 gives last = 30.
  const int last = std::clamp(std::min(length, GAME_MOVES - min_empties), 0, length);
  // GAME_MOVES + 1 means that no node was created.
  int first_new = GAME_MOVES + 1;
  int path[GAME_MOVES + 1];
  for (int i = 0; i <= last; i++) {
    int orientation;
    int node_number = find_current_node(&orientation);
    if (node_number == -1) {
      int h1, h2;
      get_hash(&h1, &h2, &orientation);
      node_number = new_book_node(h1, h2, side_flag(i, length, moves) | (private_game ? NODE_PRIVATE : 0));
      first_new = std::min(first_new, i);
    }
    path[i] = node_number;
    if (i < last)
      make_game_move(i, last, length, moves);
  }
  // When the walk reached the last move given, the final position is scored by its discs and not
  // searched; black 33 against white 31 stores 2. Otherwise the node is solved exactly for the
  // side of move last.
  if (last == length)
    store_solved_result(book.node[path[last]], final_difference(), NODE_EXACT_SOLVED);
  else
    solve_node(path[last], mover_of(moves[last]), 0);
  if (update_path) {
    reset_visit_marks();
    // The game is replayed to position last and then unwound one move at a time.
    for (int i = 0; i < last; i++)
      make_game_move(i, last, length, moves);
    bool evaluating = false;
    // Walks back from the deepest node, so each node is handled after the nodes later on its path.
    for (int i = last - 1; i >= 0; i--) {
      unmake_move(mover_of(moves[i]), square_of_move(moves[i]));
      // A public game makes every node on its path public.
      if (!private_game)
        book.node[path[i]].flags &= static_cast<std::uint16_t>(~NODE_PRIVATE);
      update_path_node(path[i], i, first_new, square_of_move(moves[i]), full_solve_empties, wld_solve_empties,
                       evaluating);
    }
    print_output("\n");
  }
  toggle_event_status(1);
  echo = saved_echo;
}

bool full_learn_public_game(int length, const int *moves, int cutoff, int deviation_depth, int exact_depth,
                            int wld_depth) {
  // The game is logged before replay, so a game that turns out to be illegal is still in the log.
  log_learnt_game(std::clamp(length, 0, GAME_MOVES), moves);
  clear_panic_abort();
  toggle_abort_check(0);
  // count can be less than length when length exceeds GAME_MOVES.
  const int count = collect_game(length, moves);
  set_search_depth(deviation_depth);
  add_new_game(count, learn_moves, cutoff, exact_depth, wld_depth, 1, 0);
  const bool written = write_book_back();
  toggle_abort_check(1);
  return written;
}

void set_learning_parameters(int depth, int cutoff) {
  learn_search_depth = depth;
  learn_cutoff = cutoff;
}

// -1 marks a move not yet stored, and game_learnable refuses a game with any such gap.
void clear_stored_game() { std::fill(std::begin(learn_moves), std::end(learn_moves), static_cast<short>(-1)); }

void store_move(int index, int move) {
  // Indices 0..GAME_MOVES fit the array of GAME_MOVES + 1 entries; other indices are ignored.
  if (index >= 0 && index <= GAME_MOVES)
    learn_moves[index] = static_cast<short>(move);
}

int game_learnable(int finished, int length) {
  // With cutoff 10 and length 55, the first 50 moves must be stored. The game is learnable if it
  // is finished or has reached 50 moves.
  const int needed = std::min(length, GAME_MOVES - learn_cutoff);
  for (int i = 0; i < needed; i++)
    if (learn_moves[i] == -1)
      return 0;
  return finished || length >= GAME_MOVES - learn_cutoff;
}

void learn_game(int length, int private_game, int save) {
  clear_panic_abort();
  toggle_abort_check(0);
  set_search_depth(learn_search_depth);
  // The solve depths are the earliest ones the engine's endgame searches reached in this game.
  add_new_game(length, learn_moves, learn_cutoff, get_earliest_full_solve(), get_earliest_wld_solve(), 1, private_game);
  if (save)
    write_book_back();
  toggle_abort_check(1);
}

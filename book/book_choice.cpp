// Book move choice: the candidate list of a position, the random choice within the slack, the
// evaluation record and the book line that follows the chosen move.
#include "book.h"

#include <cmath>

#include "book_settings.h"
#include "engine/callbacks.h"
#include "engine/constants.h"
#include "engine/display.h"
#include "engine/globals.h"
#include "engine/moves.h"
#include "engine/myrandom.h"
#include "engine/pv.h"
#include "engine/standard_output.h"

namespace {

constexpr int MAX_CANDIDATES = 60;

// Shared state: fill_move_alternatives refills these for the current position, and get_book_move,
// print_move_alternatives and get_candidate read them. They must be filled for the same position
// before those calls.
BookCandidate candidate_array[MAX_CANDIDATES];
int candidates_listed;

// The value of a move that matches nothing: below every real score.
constexpr int NO_VALUE = -INFINITE_EVAL;

int sign_of_side(int side) { return side == BLACK_SQUARE ? 1 : -1; }

int value_for(const BookNode &book_node, int side) {
  return side == BLACK_SQUARE ? book_node.black_value : book_node.white_value;
}

bool avoids_draws(int side) {
  const int mode = book_settings.draw_avoidance;
  // Black avoids draws when the mode favours draws for white or treats every draw as lost, and
  // white likewise.
  return side == BLACK_SQUARE ? (mode == DRAWS_FOR_WHITE || mode == DRAWS_LOST)
                              : (mode == DRAWS_FOR_BLACK || mode == DRAWS_LOST);
}

// A solved draw the side would rather not play into, unless the position itself is solved or
// the draw comes from the user's own (private) games while they are exempt.
bool unwanted_draw(const BookNode &parent, const BookNode &child, int value, int side) {
  return value == 0 && !(parent.flags & NODE_WLD_SOLVED) && (child.flags & NODE_WLD_SOLVED) &&
         (book_settings.private_exemption == 0 || !(child.flags & NODE_PRIVATE)) && avoids_draws(side);
}

// A solved position keeps only the moves that hold its result.
bool keeps_solved_result(const BookNode &parent, int value, int side) {
  // Only a move whose value equals the stored value of an exactly solved parent is kept.
  if (parent.flags & NODE_EXACT_SOLVED)
    return value == parent.black_value;
  const int s = sign_of_side(side);
  // In a WLD-solved position that is not lost for the side, only moves that are at least as good
  // for the side are kept. Example: white (s = -1) with black_value -5 keeps values of -5 and
  // below. A lost position keeps every move.
  if ((parent.flags & NODE_WLD_SOLVED) && parent.black_value * s >= 0)
    return value * s >= parent.black_value * s;
  return true;
}

// Bubble sort by descending score; equal scores keep their generation order.
void sort_candidates() {
  for (int pass = 0; pass < candidates_listed - 1; pass++)
    for (int i = 0; i < candidates_listed - 1 - pass; i++)
      if (candidate_array[i].score < candidate_array[i + 1].score)
        std::swap(candidate_array[i], candidate_array[i + 1]);
}

EvaluationType book_evaluation(int parent_flags, int candidate_flags, int score) {
  EvaluationType eval = create_eval_info(EVAL_NONE, RESULT_UNKNOWN, score, 0.0, 0, 1);
  const int result = score > 0 ? RESULT_WIN : (score == 0 ? RESULT_DRAW : RESULT_LOSS);
  // Exact only when both nodes are exactly solved. A solved parent and child otherwise give WLD,
  // with the result taken from the sign of the score.
  if ((parent_flags & NODE_SOLVED) && (candidate_flags & NODE_SOLVED)) {
    eval.kind = (parent_flags & NODE_EXACT_SOLVED) && (candidate_flags & NODE_EXACT_SOLVED) ? EVAL_EXACT : EVAL_WLD;
    eval.result = result;
  } else if ((candidate_flags & NODE_WLD_SOLVED) && score > 0) {
    eval.kind = EVAL_WLD;
    eval.result = RESULT_WIN;
  } else {
    eval.kind = EVAL_MIDGAME;
    eval.result = RESULT_UNKNOWN;
  }
  return eval;
}

// The candidate chosen among the leading ones within slack of the best, weighted by score.
int choose_candidate(int slack) {
  const int best = candidate_array[0].score;
  int eligible = 1;
  // The list is sorted, so the eligible candidates form a prefix whose scores lie within slack of
  // the best.
  while (eligible < candidates_listed && candidate_array[eligible].score >= best - slack)
    eligible++;
  if (eligible == 1)
    return 0;
  int total = 0;
  for (int i = 0; i < eligible; i++)
    total += candidate_array[i].score - best + 2 * slack + 1;
  const int x = static_cast<int>((my_random() / 1024) % total);
  int running = 0;
  for (int i = 0; i < eligible; i++) {
    running += candidate_array[i].score - best + 2 * slack + 1;
    if (running > x)
      return i;
  }
  return eligible - 1;
}

void report_choice(const BookCandidate &chosen, int score) {
  send_status("-->   Book     ");
  // Solved scores are shown as whole discs, score / 128.
  if (chosen.flags & NODE_EXACT_SOLVED)
    send_status("%+3d (exact)   ", score / 128);
  else if (chosen.flags & NODE_WLD_SOLVED)
    send_status("%+3d (WLD)     ", score / 128);
  else
    send_status("%+6.2f        ", score / 128.0);
  if (get_ponder_move())
    send_status("{%c%c} ", column_letter(get_ponder_move()), row_digit(get_ponder_move()));
  send_status("%c%c", column_letter(chosen.move), row_digit(chosen.move));
}

// The best continuation of the book node on the board for the side to move there, valued as
// asker sees the book; -1 when no move has a value.
int best_line_move(const BookNode &book_node, int orientation, int asker) {
  const int side = node_side_to_move(book_node);
  const int sign = sign_of_side(side);
  const int alternative = alternative_on_board(book_node, orientation);
  generate_all(side);
  const int ply = disks_played;
  int best_move = -1;
  int best_value = NO_VALUE;
  for (int i = 0; i < move_count[ply]; i++) {
    const int move = move_list[ply][i];
    const int child = find_child_node(side, move);
    int value;
    // A child with a value gives asker's view of it. The book's alternative move, which has no
    // child, gives its deviation-adjusted score for the side.
    if (child != -1 && has_value(book.node[child]))
      value = value_for(book.node[child], asker);
    else if (child == -1 && move == alternative)
      value = deviation_adjusted_score(book_node.alt_score, side);
    else
      continue;
    // Multiplying by the mover's sign lets the side to move maximise. Strict '>' keeps the first
    // generated move on ties.
    if (value * sign > best_value) {
      best_value = value * sign;
      best_move = move;
    }
  }
  return best_move;
}

// Follows the book from the chosen move and leaves the line in row 0 of pv. Every move of the
// line is legal, so the line ends by the end of the game at the latest.
void fill_book_line(int move, int side) {
  int line[64];
  int line_side[64];
  int length = 0;
  line[length] = move;
  line_side[length++] = side;
  for (;;) {
    // Each move is played on the engine board so that find_current_node can locate the next
    // position.
    make_move_no_hash(line_side[length - 1], line[length - 1]);
    int orientation;
    const int current = find_current_node(&orientation);
    if (current == -1)
      break;
    const int next = best_line_move(book.node[current], orientation, side);
    if (next == -1)
      break;
    line[length] = next;
    line_side[length++] = node_side_to_move(book.node[current]);
  }
  for (int i = 0; i < length; i++)
    pv[0][i] = line[i];
  pv_depth[0] = length;
  // Unmaking in reverse order returns the board to the position before the chosen move, so callers
  // continue from where they were.
  for (int j = length - 1; j >= 0; j--)
    unmake_move_no_hash(line_side[j], line[j]);
}

}  // namespace

int deviation_adjusted_score(int score, int side) {
  const BookSettings &s = book_settings;
  // Past deviation_high, leaving the book earns no bonus.
  if (disks_played > s.deviation_high)
    return score;
  // Counting starts no earlier than deviation_low, which caps the bonus. Example: low 8, high 20,
  // weight 0.1 and disks_played 12 give 8 plies and a bonus of floor(8 * 0.1 * 128) = 102, added
  // for black and subtracted for white.
  const int plies = s.deviation_high - std::max(disks_played, s.deviation_low);
  const int bonus = static_cast<int>(std::floor(plies * s.deviation_weight * 128.0));
  return side == BLACK_SQUARE ? score + bonus : score - bonus;
}

void fill_move_alternatives(int side, int mask) {
  candidates_listed = 0;
  int orientation;
  const int current = find_current_node(&orientation);
  if (current == -1)
    return;
  const BookNode parent = book.node[current];
  // With a mask, an unsolved current position lists nothing.
  if (mask != 0 && !(parent.flags & mask))
    return;
  const int alternative = alternative_on_board(parent, orientation);
  const int alternative_value = alternative != -1 ? deviation_adjusted_score(parent.alt_score, side) : NO_VALUE;
  generate_all(side);
  const int ply = disks_played;
  for (int i = 0; i < move_count[ply]; i++) {
    const int move = move_list[ply][i];
    const int child = find_child_node(side, move);
    int value;
    int flags;
    if (child != -1) {
      const BookNode &reached = book.node[child];
      // A position whose value is not known yet is no candidate: it would be played blind.
      if ((mask != 0 && !(reached.flags & mask)) || !has_value(reached))
        continue;
      value = value_for(reached, side);
      flags = reached.flags;
      if (unwanted_draw(parent, reached, value, side)) {
        print_output("%c%c leads to an unwanted book draw\n", column_letter(move), row_digit(move));
        continue;
      }
    } else if (mask == 0 && move == alternative) {
      value = alternative_value;
      flags = NODE_LEAVES_BOOK;
    } else {
      continue;
    }
    if (!keeps_solved_result(parent, value, side))
      continue;
    // The score is stored from the side to move's view, so the sort puts that side's best first.
    candidate_array[candidates_listed++] = BookCandidate{move, value * sign_of_side(side), flags, parent.flags};
  }
  sort_candidates();
}

int get_candidate_count() { return candidates_listed; }

BookCandidate get_candidate(int index) { return candidate_array[index]; }

int get_book_move(int side, int update_slack, EvaluationType *eval_info) {
  BookSettings &s = book_settings;
  // Without update_slack the slack is 0, and the choice is uniform among the candidates tied with
  // the best.
  int slack = update_slack ? std::max(0, s.slack_limit - s.slack_used[side]) : 0;
  if (echo && candidates_listed > 0 && get_ponder_move() == 0) {
    print_output("Slack left is %.2f. ", slack / 128.0);
    print_move_alternatives(side);
  }
  if (candidates_listed == 0)
    return -1;
  int orientation;
  const int current = find_current_node(&orientation);
  if (current == -1)
    fatal_error("Internal error in book code.");
  const int best = candidate_array[0].score;
  // A score at or above SOLVED_WIN is never traded away for variety.
  if (best >= SOLVED_WIN)
    slack = 0;
  const BookCandidate chosen = candidate_array[choose_candidate(slack)];
  if (update_slack)
    s.slack_used[side] += best - chosen.score;
  const int score = book_evaluation_score(chosen.score);
  *eval_info = book_evaluation(book.node[current].flags, chosen.flags, score);
  if (echo)
    report_choice(chosen, score);
  fill_book_line(chosen.move, side);
  return chosen.move;
}

void print_move_alternatives(int side) {
  if (candidates_listed <= 0)
    return;
  int orientation;
  const int current = find_current_node(&orientation);
  if (current == -1)
    return;
  const BookNode &position = book.node[current];
  int value = value_for(position, side);
  // A draw marked as avoided reports as 0 before stripping.
  if (value == AVOIDED_DRAW || value == -AVOIDED_DRAW)
    value = 0;
  value = strip_solved(value) * sign_of_side(side);
  print_output("Book score is ");
  if (position.flags & NODE_EXACT_SOLVED)
    print_output("%+d (exact score).", value);
  else if (position.flags & NODE_WLD_SOLVED)
    print_output("%+d (W/L/D solved).", value);
  else
    print_output("%+.2f.", value / 128.0);
  if (position.flags & NODE_PRIVATE)
    print_output(" Private node.");
  print_output("\n");
  for (int i = 0; i < candidates_listed; i++) {
    const BookCandidate &c = candidate_array[i];
    print_output("   %c%c   ", column_letter(c.move), row_digit(c.move));
    const int score = strip_solved(c.score);
    if (c.flags & NODE_EXACT_SOLVED)
      print_output("%+-6d  (exact score)", score);
    else if (c.flags & NODE_WLD_SOLVED)
      print_output("%+-6d  (W/L/D solved)", score);
    else
      print_output("%+-6.2f%s", score / 128.0, c.flags == NODE_LEAVES_BOOK ? "  (deviation)" : "");
    print_output("\n");
  }
}

int book_evaluation_score(int score) {
  // A proven result becomes its disc difference scaled to 1/128 disc; any other score is passed
  // through bounded_score.
  if (is_proven_result(score))
    return 128 * strip_solved(score);
  if (score == AVOIDED_DRAW || score == -AVOIDED_DRAW)
    return 0;
  return bounded_score(score);
}

// Pattern evaluation: 46 table look-ups unrolled at compile time, with the indices read from the
// board or kept by the moves, and the terminal score.
#include "eval.h"

#include <cstddef>
#include <utility>

#include "counter.h"
#include "eval_patterns.h"
#include "getcoeff.h"
#include "globals.h"
#include "kept_board.h"
#include "moves.h"
#include "patterns.h"

namespace {

int experimental_flag = 0;

// The index of an instance with the board's cell values as digits (black 0, empty 1, white 2):
// the index for black to move. White to move reads the same index from the table's end, which
// is the index with every digit d replaced by 2 - d.
template <std::size_t Instance, std::size_t... Digit>
inline int cell_index(std::index_sequence<Digit...>) {
  constexpr const PatternInstance &instance = pattern_instances[Instance];
  return ((board[instance.squares[Digit]] * pow3[Digit]) + ...);
}

template <std::size_t Instance>
inline int cell_index() {
  constexpr int length = pattern_length[pattern_instances[Instance].table];
  return cell_index<Instance>(std::make_index_sequence<length>());
}

// Where the sums read each instance's index: from the board's squares, or from the indices the
// moves keep.
struct BoardIndices {
  template <std::size_t Instance>
  static int of() {
    return cell_index<Instance>();
  }
};
struct KeptIndices {
  template <std::size_t Instance>
  static int of() {
    return pattern_index(Instance);
  }
};

template <typename Indices, std::size_t... Instance>
inline int black_to_move_sum(const CoeffStage &stage, std::index_sequence<Instance...>) {
  return (stage.table[pattern_instances[Instance].table][Indices::template of<Instance>()] + ...);
}

template <typename Indices, std::size_t... Instance>
inline int white_to_move_sum(const CoeffStage &stage, std::index_sequence<Instance...>) {
  return (stage.end[pattern_instances[Instance].table][-Indices::template of<Instance>()] + ...);
}

template <typename Indices>
int evaluate(int side_to_move) {
  if (piece_count[BLACK_SQUARE][disks_played] == 0)
    return side_to_move == WHITE_SQUARE ? WIPEOUT_EVAL : -WIPEOUT_EVAL;
  if (piece_count[WHITE_SQUARE][disks_played] == 0)
    return side_to_move == BLACK_SQUARE ? WIPEOUT_EVAL : -WIPEOUT_EVAL;
  const int stage_number = stage_of_disks[disks_played];
  const CoeffStage &stage = coeff_stages[stage_number];
  if (!stage.ready)
    prepare_stage(stage_number);
  constexpr auto instances = std::make_index_sequence<PATTERN_INSTANCE_COUNT>();
  const int constant = disks_played % 2 == 0 ? stage.even_constant : stage.odd_constant;
  const int sum = side_to_move == BLACK_SQUARE ? black_to_move_sum<Indices>(stage, instances)
                                               : white_to_move_sum<Indices>(stage, instances);
  // 16-bit wrapping addition is associative, so wrapping the int sum once gives the same result.
  return wrap_to_short(constant + sum);
}

}  // namespace

int pattern_evaluation(int side_to_move) {
  return evaluate<BoardIndices>(side_to_move);
}

int kept_pattern_evaluation(int side_to_move) {
  return evaluate<KeptIndices>(side_to_move);
}

int terminal_evaluation(int side_to_move) {
  evaluations.lo++;
  const int own = piece_count[side_to_move][disks_played];
  const int other = piece_count[opponent_of(side_to_move)][disks_played];
  if (own > other)
    return MIDGAME_WIN + 64 - 2 * other;
  if (own < other)
    return -(MIDGAME_WIN + 64 - 2 * own);
  return 0;
}

void init_eval() {}

void toggle_experimental(int flag) {
  experimental_flag = flag;
}

int experimental_eval() {
  return experimental_flag;
}

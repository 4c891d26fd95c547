// Book positions solved by the endgame solver.
#include "book_solve.h"

#include <cstdlib>

#include "book_evaluation.h"
#include "engine/constants.h"
#include "engine/end.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/midgame.h"
#include "engine/moves.h"

std::optional<int> solve_book_position(int side, int wld) {
  generate_all(side);
  determine_hash_values(side, board);
  EvaluationType eval;
  end_game(side, wld, 0, 1, 0, &eval);
  // Only a proof is a result: a stopped solve reports a partial or selective one, or the abort value.
  const bool proven = eval.kind == EVAL_EXACT || (wld && eval.kind == EVAL_WLD);
  if (book_search_stopped() || !proven)
    return std::nullopt;
  return side == BLACK_SQUARE ? root_eval : -root_eval;
}

bool store_solved_result(BookNode &book_node, int difference, int flag) {
  if (std::abs(difference) > LARGEST_DIFFERENCE)
    return false;
  book_node.black_value = book_node.white_value = static_cast<std::int16_t>(solved_score(difference));
  book_node.flags |= static_cast<std::uint16_t>(flag);
  return true;
}

// Set-up of the Thor module.
#include "thor.h"

#include "thor_board.h"
#include "thor_symmetry.h"

void init_thor_database() {
  reset_thor_search();
  reset_thor_filters();
  clear_thor_databases();
  clear_thor_name_lists();
  // The position keys and the opening tree depend on nothing that changes: made at the first set-up.
  static const bool made = [] {
    init_thor_position_keys();
    init_thor_board_border();
    build_thor_opening_tree();
    return true;
  }();
  (void)made;
}

// The endgame solver's entry. Until the solver exists the midgame search runs on to the end of
// the game instead.
#include "end.h"

#include "globals.h"
#include "midgame.h"

int end_game(int side, int /*wld*/, int /*force_echo*/, int /*allow_book*/, int /*komi*/, EvaluationType *eval_info) {
  return middle_game(side, 60 - disks_played, 0, eval_info);
}

void setup_end() {}

// Sample coefficients and the one-time engine set-up of the fuzz targets.
#include "fuzz_engine.h"

#include <stdexcept>

#include "engine/coeff_features.h"
#include "engine/coeff_format.h"
#include "engine/constants.h"
#include "engine/hash.h"
#include "engine/moves.h"
#include "engine/setup.h"
#include "fuzz_input.h"
#include "tools/coeff_writer.h"

// Each stage starts from the disc-count tables, and its entries are then scaled by (stage % 7 + 1)
// / 4 in integer arithmetic. Stage 30 gives a factor of 3, so an entry of 10 becomes 30 / 4 = 7. A
// failed write throws with the writer's own message.
void write_sample_coefficients(const std::string &path, const std::vector<int> &stages) {
  std::vector<CoeffStageValues> values;
  std::vector<std::int16_t> disc_counts(STAGE_ENTRY_COUNT);
  fill_disc_count_tables(disc_counts.data());
  for (int stage : stages) {
    CoeffStageValues &stored = values.emplace_back();
    stored.stage = stage;
    stored.constant = stage;
    stored.parity = -stage;
    stored.entries.assign(disc_counts.begin(), disc_counts.end());
    for (int &entry : stored.entries)
      entry = entry * (stage % 7 + 1) / 4;
  }
  std::string error;
  if (!write_coeff_file(path, values, error))
    throw std::runtime_error("cannot write sample coefficients: " + error);
}

// The lambda runs on the first call only. It enters the directory before writing, so the
// coefficient file is in place when the set-up reads it. If the lambda throws, the next call tries
// again.
void start_engine() {
  static const bool started = [] {
    enter_fuzz_directory();
    write_sample_coefficients(COEFF_FILE_NAME, {30});
    toggle_status_log(0);
    global_setup(0, MIN_HASH_BITS);
    return true;
  }();
  (void)started;
}

int play_from_start(const std::string &moves) {
  int side;
  game_init(nullptr, &side);
  // A move is a column letter and a row digit, so "f5" becomes square_of(5, 6). A trailing odd
  // character is ignored.
  for (std::size_t i = 0; i + 1 < moves.size(); i += 2) {
    make_move(side, square_of(moves[i + 1] - '0', moves[i] - 'a' + 1), 1);
    side = opponent_of(side);
  }
  return side;
}

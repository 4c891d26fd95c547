// Fuzz target: a Thor game database, loaded beside sound player and tournament files and searched.
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "fuzz_model.h"
#include "fuzz_thor_samples.h"
#include "model/ThorData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  prepare_model_target();
  const FuzzInputFile input(data, size);
  const auto thor = new_thor_data();
  thor->LoadPlayerDatabase(SAMPLE_PLAYER_FILE);
  thor->LoadTournamentDatabase(SAMPLE_TOURNAMENT_FILE);
  thor->LoadGameDatabase(input.path());
  use_thor_databases();
  return 0;
}

// Fuzz target: a Thor player database, loaded beside sound tournament and game files and searched.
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
  thor->LoadPlayerDatabase(input.path());
  thor->LoadTournamentDatabase(SAMPLE_TOURNAMENT_FILE);
  thor->LoadGameDatabase(SAMPLE_GAME_FILE);
  use_thor_databases();
  return 0;
}

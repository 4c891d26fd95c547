// Fuzz target: a Thor tournament database, loaded beside sound player and game files and searched.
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
  thor->LoadTournamentDatabase(input.path());
  thor->LoadGameDatabase(SAMPLE_GAME_FILE);
  use_thor_databases();
  return 0;
}

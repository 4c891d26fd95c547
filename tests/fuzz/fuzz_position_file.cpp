// Fuzz target: the position file that game_init can start a game from.
#include <cstddef>
#include <cstdint>

#include "engine/setup.h"
#include "fuzz_engine.h"
#include "fuzz_engine_hooks.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  start_engine();
  const FuzzInputFile input(data, size);
  int side_to_move;
  read_reporting_fatal_errors([&] { game_init(input.path(), &side_to_move); });
  return 0;
}

// Fuzz target: an SGF file, imported as the Import menu imports it.
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "fuzz_model.h"
#include "model/OthelloGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  prepare_model_target();
  const FuzzInputFile input(data, size);
  OthelloGame game;
  if (game.ImportSgfGame(input.path()))
    use_game(game);
  return 0;
}

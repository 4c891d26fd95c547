// Fuzz target: a game as text, imported from a file and typed or pasted into the game entry.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "fuzz_model.h"
#include "model/OthelloGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  prepare_model_target();
  const FuzzInputFile input(data, size);
  OthelloGame imported;
  if (imported.ImportTextGame(input.path()))
    use_game(imported);
  OthelloGame entered;
  if (entered.EnterTextGame(input_text(data, size).c_str()))
    use_game(entered);
  return 0;
}

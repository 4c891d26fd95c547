// Fuzz target: a Thor database configuration file, whose lines name the partner files of the fuzz
// directory, loaded and searched.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "fuzz_model.h"
#include "model/ThorData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  // Paths stay inside the fuzz directory: a device named by a hostile file is outside what is fuzzed.
  if (input_text(data, size).find('/') != std::string::npos)
    return -1;
  prepare_model_target();
  const FuzzInputFile input(data, size);
  const auto thor = new_thor_data();
  thor->LoadDatabaseConfiguration(input.path());
  use_thor_databases();
  return 0;
}

// Fuzz target: the evaluation coefficient file "coeffs2.bin", read as the engine's set-up reads it.
#include <cstddef>
#include <cstdint>

#include "engine/coeff_format.h"
#include "engine/getcoeff.h"
#include "fuzz_engine_hooks.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const FuzzInputFile input(data, size, COEFF_FILE_NAME);
  read_reporting_fatal_errors(init_coeffs);
  return 0;
}

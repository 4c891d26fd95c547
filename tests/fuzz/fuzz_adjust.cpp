// Fuzz target: the adjustment file "adjust.txt", applied to a sound coefficient file as the engine's
// set-up applies it.
#include <cstddef>
#include <cstdint>

#include "engine/coeff_format.h"
#include "engine/getcoeff.h"
#include "fuzz_engine.h"
#include "fuzz_engine_hooks.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  start_engine();
  const FuzzInputFile input(data, size, COEFF_ADJUST_FILE_NAME);
  read_reporting_fatal_errors(init_coeffs);
  return 0;
}

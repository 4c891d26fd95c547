// Fuzz target: the opening book "book.bin" in its binary form.
#include <cstddef>
#include <cstdint>

#include "fuzz_book.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const FuzzInputFile input(data, size);
  read_and_use_book(input.path(), 1);
  return 0;
}

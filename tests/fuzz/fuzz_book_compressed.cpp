// Fuzz target: the opening book in its compressed form, unpacked by the book tools and the unpacked
// book read and used.
#include <cstddef>
#include <cstdint>

#include "book/book_compressed.h"
#include "fuzz_book.h"
#include "fuzz_engine_hooks.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  start_book_module();
  const FuzzInputFile input(data, size);
  const char *const unpacked = "fuzz-unpacked.bin";
  bool read = false;
  read_reporting_fatal_errors([&] {
    unpack_compressed_database(input.path(), unpacked);
    read = true;
  });
  if (read)
    read_and_use_book(unpacked, 1);
  return 0;
}

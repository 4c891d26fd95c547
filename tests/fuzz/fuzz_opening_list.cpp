// Fuzz target: the opening list from which the book tools generate the table of named openings. The
// generator ends the program on a fault in the list; here its failure report throws back instead.
#include <cstddef>
#include <cstdint>
#include <string>

#include "book/opening_names.h"
#include "fuzz_book.h"
#include "fuzz_engine.h"
#include "fuzz_engine_hooks.h"
#include "fuzz_input.h"

namespace {

void throw_failure(const std::string &message) { throw FatalErrorReported(message); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  start_book_module();
  set_opening_list_failure(throw_failure);
  const FuzzInputFile input(data, size);
  // The generator plays every opening from the engine's start position.
  play_from_start("");
  read_reporting_fatal_errors([&] { convert_opening_list(input.path()); });
  return 0;
}

// Fuzz target: a game list imported into an empty book by the book tools, and the book used.
#include <cstddef>
#include <cstdint>

#include "book/book_file.h"
#include "book/book_tools.h"
#include "fuzz_book.h"
#include "fuzz_engine_hooks.h"
#include "fuzz_input.h"

namespace {

// Lines read of a list, largest disc difference kept, empty squares at which lines are cut.
constexpr int list_lines = 100;
constexpr int kept_difference = 64;
constexpr int cut_at_empties = 0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  start_book_module();
  const FuzzInputFile input(data, size);
  // An empty book, as a new book file reads.
  install_book_nodes({});
  read_reporting_fatal_errors([&] {
    build_tree(input.path(), list_lines, kept_difference, cut_at_empties);
    use_book();
  });
  return 0;
}

// Fuzz target: an outside solver's results merged into the sample book by the book tools. The input
// holds the script and the result file, separated by the first zero byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "book/book_tools.h"
#include "fuzz_book.h"
#include "fuzz_engine_hooks.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::uint8_t *const separator = std::find(data, data + size, std::uint8_t{0});
  const FuzzInputFile script(data, static_cast<std::size_t>(separator - data), "fuzz-script");
  const std::uint8_t *const results = separator == data + size ? separator : separator + 1;
  const FuzzInputFile result(results, static_cast<std::size_t>(data + size - results), "fuzz-results");
  make_sample_book();
  read_reporting_fatal_errors([&] {
    merge_position_list(script.path(), result.path());
    use_book();
  });
  return 0;
}

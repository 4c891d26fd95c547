// Regenerates the table of named openings (opname.h and opname.c) from the opening list.
// Usage: make_opening_names OPENING_LIST OUTPUT_DIRECTORY DATA_DIRECTORY
// The data directory holds the evaluation coefficients the engine set-up reads.
#include <cstdio>
#include <filesystem>

#include "book/book_file.h"
#include "book/opening_names.h"
#include "engine/getcoeff.h"

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s OPENING_LIST OUTPUT_DIRECTORY DATA_DIRECTORY\n", argv[0]);
    return 2;
  }
  const std::filesystem::path list = std::filesystem::absolute(argv[1]);
  const std::filesystem::path output = std::filesystem::absolute(argv[2]);
  set_coeff_directory(argv[3]);
  init_vbk(1);
  std::error_code error;
  std::filesystem::current_path(output, error);
  if (error) {
    std::fprintf(stderr, "Cannot enter %s: %s\n", output.c_str(), error.message().c_str());
    return 1;
  }
  convert_opening_list(list.c_str());
  return 0;
}

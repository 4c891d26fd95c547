// The fuzz directory and the input files of the fuzz targets.
#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <unistd.h>

namespace {

// Stays empty until a directory has been made, so it doubles as the once-only flag.
std::filesystem::path fuzz_directory;

// Runs at exit, where errors can no longer be acted on, so they are ignored. The process leaves
// the directory before removing it.
void remove_fuzz_directory() {
  std::error_code ignored;
  std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
  std::filesystem::remove_all(fuzz_directory, ignored);
}

}  // namespace

void enter_fuzz_directory() {
  if (!fuzz_directory.empty())
    return;
  // mkdtemp replaces the trailing XXXXXX in place, which is why a writable buffer is passed.
  std::string pattern = (std::filesystem::temp_directory_path() / "gvorna-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot create a fuzz directory");
  fuzz_directory = pattern;
  std::filesystem::current_path(fuzz_directory);
  std::filesystem::create_symlink("/dev/null", "error.log");
  // Registered only once, thanks to the early return above.
  std::atexit(remove_fuzz_directory);
}

FuzzInputFile::FuzzInputFile(const std::uint8_t *data, std::size_t size, const std::string &name) {
  enter_fuzz_directory();
  path_ = (fuzz_directory / name).string();
  std::FILE *file = std::fopen(path_.c_str(), "wb");
  // Closing is checked too, since buffered write errors can surface only there.
  if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
    throw std::runtime_error("cannot write the fuzz input to " + path_);
}

FuzzInputFile::~FuzzInputFile() { std::remove(path_.c_str()); }

// The length is given, so zero bytes in the input are kept; c_str() supplies the terminator.
std::string input_text(const std::uint8_t *data, std::size_t size) {
  return std::string(reinterpret_cast<const char *>(data), size);
}

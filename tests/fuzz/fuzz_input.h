// What every fuzz target shares: a private working directory, and the input written to a file for
// the readers that take a path or read a file of fixed name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Makes a fresh temporary directory the working directory, once per process, and removes it when
// the process ends. Readers of fixed names ("coeffs2.bin", "adjust.txt") find their input there,
// and what the program writes beside it ("vorna.log") stays there; "error.log" leads to /dev/null,
// so that the warnings of millions of inputs leave nothing behind.
void enter_fuzz_directory();

// The input as a file of the fuzz directory, removed with the object.
class FuzzInputFile {
 public:
  FuzzInputFile(const std::uint8_t *data, std::size_t size, const std::string &name = "fuzz-input");
  ~FuzzInputFile();
  FuzzInputFile(const FuzzInputFile &) = delete;
  FuzzInputFile &operator=(const FuzzInputFile &) = delete;

  const char *path() const { return path_.c_str(); }

 private:
  std::string path_;
};

// The input as a zero-terminated text, for the readers that take one.
std::string input_text(const std::uint8_t *data, std::size_t size);

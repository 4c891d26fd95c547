// A full disk for the files the test process writes: while the object lives, no file grows past
// the limit, and a write beyond it fails as it would on a file system that has run out of space.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <cstddef>

class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit &) = delete;
  FileSizeLimit &operator=(const FileSizeLimit &) = delete;

 private:
  rlimit previousLimit;
  struct sigaction previousAction;
};

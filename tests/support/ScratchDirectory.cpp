// Test scratch directories: unique under the system's temporary directory.
#include "ScratchDirectory.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

// mkdtemp replaces the trailing XXXXXX of the pattern in place and creates the directory, so the
// name is unique among concurrent tests. The constructor throws when that fails, so an object
// always has a real root_.
ScratchDirectory::ScratchDirectory(WorkIn work_in) {
  std::string pattern = (std::filesystem::temp_directory_path() / "gvorna-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot create a scratch directory");
  root_ = pattern;
  // With WorkIn::No, previous_ stays empty, and the destructor reads that as "nothing to restore".
  if (work_in == WorkIn::Yes) {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
  }
}

// The destructor leaves the directory before removing it. The error_code overloads keep it from
// throwing, so a failed restore or removal passes silently.
ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  if (!previous_.empty())
    std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(root_, ignored);
}

// An empty name gives the root with a trailing separator.
std::string ScratchDirectory::path(const std::string &name) const { return (root_ / name).string(); }

std::string ScratchDirectory::write(const std::string &name, std::string_view bytes) const {
  const std::string file = path(name);
  // The temporary stream is closed at the end of this statement, so the bytes are on disk before
  // the path is returned. If the file cannot be opened, nothing is written and no error is
  // reported.
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file;
}

std::string ScratchDirectory::write(const std::string &name, const std::vector<unsigned char> &bytes) const {
  // The raw bytes are viewed as chars and written unchanged by the string_view overload.
  return write(name, std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
}

std::string ScratchDirectory::read(const std::string &name) const {
  std::ifstream file(path(name), std::ios::binary);
  std::ostringstream contents;
  // If the file did not open, streaming its buffer inserts nothing, so the result is empty.
  contents << file.rdbuf();
  return contents.str();
}

std::vector<std::string> ScratchDirectory::entries(const std::string &folder) const {
  std::vector<std::string> names;
  // root_ / "" names the root itself. A missing folder makes the iterator throw. The order of
  // entries is unspecified, hence the sort.
  for (const auto &entry : std::filesystem::directory_iterator(root_ / folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

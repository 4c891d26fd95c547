// A private directory for the files of one test, so that tests running side by side never share
// a file; removed with everything in it when the object goes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class ScratchDirectory {
 public:
  enum class WorkIn { No, Yes };

  // With WorkIn::Yes the directory is also the working directory while the object lives, for
  // code that opens its files by plain names.
  explicit ScratchDirectory(WorkIn work_in = WorkIn::No);
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory &) = delete;
  ScratchDirectory &operator=(const ScratchDirectory &) = delete;

  const std::filesystem::path &root() const { return root_; }

  // The path of a file in the directory.
  std::string path(const std::string &name) const;

  // Writes the bytes as a file in the directory and returns its path.
  std::string write(const std::string &name, std::string_view bytes) const;
  std::string write(const std::string &name, const std::vector<unsigned char> &bytes) const;

  // The bytes of a file in the directory; empty when it cannot be read.
  std::string read(const std::string &name) const;

  // The names of the directory's entries, or of those of a folder in it, sorted.
  std::vector<std::string> entries(const std::string &folder = "") const;

 private:
  std::filesystem::path root_;
  std::filesystem::path previous_;
};

// The folder of one fuzz target's seed corpus, for the seed writers.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The corpus folder a seed writer is given as its only argument, made absolute; any other command
// line ends the program with status 2.
inline std::filesystem::path corpus_argument(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    std::exit(2);
  }
  return std::filesystem::absolute(argv[1]);
}

class SeedFolder {
 public:
  // Creates corpus/target.
  SeedFolder(const std::filesystem::path &corpus, const std::string &target) : folder_(corpus / target) {
    std::filesystem::create_directories(folder_);
  }

  std::string path(const std::string &name) const { return (folder_ / name).string(); }

  void write(const std::string &name, const std::string &text) const {
    std::ofstream(path(name), std::ios::binary) << text;
  }

  void write(const std::string &name, const std::vector<unsigned char> &bytes) const {
    write(name, std::string(bytes.begin(), bytes.end()));
  }

 private:
  std::filesystem::path folder_;
};

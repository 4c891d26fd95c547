// Where the program finds the data it ships with and where it writes its own files.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

struct ProgramDirectories {
  // The program file's real directory, where the build stages the data: coefficients, opening
  // book, pictures, help page.
  std::filesystem::path home;
  // The working directory, which receives the logs.
  std::filesystem::path work;
  // The settings file.
  std::filesystem::path settings;
  // The opening book as book learning rewrites it.
  std::filesystem::path learning;
};

// An environment variable's value; empty when it is not set.
using EnvironmentLookup = std::function<std::string(const char *name)>;

// The directory of the program file with every symbolic link resolved, so that a program started
// through a link, or found on the search path, still finds the data beside its real file. A file
// that cannot be resolved gives its own directory.
std::filesystem::path RealProgramDirectory(const std::filesystem::path &programFile);

// Every file goes to the home directory when the user may write there. Otherwise the settings go
// to the user's XDG configuration directory, the logs to the state directory and the learnt book
// to the data directory, each in a "gvorna" folder; without a usable HOME either, to the home
// directory, whose writes then fail.
ProgramDirectories ChooseProgramDirectories(const std::filesystem::path &home, bool homeWritable,
                                            const EnvironmentLookup &environment);

// A path from the command line as the user meant it: a relative one names a file from the
// directory the program was started in, whatever the working directory is now.
std::filesystem::path ArgumentPath(const std::string &argument,
                                   const std::filesystem::path &startDirectory);

// Where the program finds the data it ships with and where it writes its own files.
#include "window/app/ProgramDirectories.h"

#include <system_error>

namespace {

constexpr const char *PROGRAM_FOLDER = "gvorna";

// An XDG base directory: the variable when it holds an absolute path (relative ones are invalid
// and ignored), else the fallback below HOME; empty when neither is usable.
std::filesystem::path XdgDirectory(const EnvironmentLookup &environment, const char *variable,
                                   const char *fallbackBelowHome) {
  const std::filesystem::path value = environment(variable);
  if (value.is_absolute())
    return value / PROGRAM_FOLDER;
  const std::filesystem::path userHome = environment("HOME");
  if (userHome.is_absolute())
    return userHome / fallbackBelowHome / PROGRAM_FOLDER;
  return {};
}

}  // namespace

std::filesystem::path RealProgramDirectory(const std::filesystem::path &programFile) {
  std::error_code error;
  const std::filesystem::path real = std::filesystem::canonical(programFile, error);
  return (error ? std::filesystem::absolute(programFile, error) : real).parent_path();
}

ProgramDirectories ChooseProgramDirectories(const std::filesystem::path &home, bool homeWritable,
                                            const EnvironmentLookup &environment) {
  ProgramDirectories directories{home, home, home, home};
  if (homeWritable)
    return directories;
  const auto orHome = [&home](const std::filesystem::path &directory) {
    return directory.empty() ? home : directory;
  };
  directories.settings = orHome(XdgDirectory(environment, "XDG_CONFIG_HOME", ".config"));
  directories.work = orHome(XdgDirectory(environment, "XDG_STATE_HOME", ".local/state"));
  directories.learning = orHome(XdgDirectory(environment, "XDG_DATA_HOME", ".local/share"));
  return directories;
}

std::filesystem::path ArgumentPath(const std::string &argument,
                                   const std::filesystem::path &startDirectory) {
  const std::filesystem::path path = argument;
  if (path.is_absolute())
    return path;
  return (startDirectory / path).lexically_normal();
}

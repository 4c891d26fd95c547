// The command line's bytes, and the game file among them.
#include "window/app/CommandLine.h"

#include <wx/string.h>

namespace {

// Filled by KeepCommandLine and returned by KeptArguments, without the program's name.
std::vector<std::string> keptArguments;

bool IsText(const std::string &bytes) {
  // An empty argument counts as text. A non-empty one that converts to an empty string is taken to
  // be not UTF-8.
  return bytes.empty() || !wxString::FromUTF8(bytes.data(), bytes.size()).empty();
}

}  // namespace

void KeepCommandLine(int argc, const char *const *argv) {
  // With argc 0 nothing is kept.
  keptArguments.assign(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::vector<char *> TextArguments(int argc, char **argv) {
  std::vector<char *> text;
  for (int i = 0; i < argc; i++)
    if (i == 0 || IsText(argv[i]))
      text.push_back(argv[i]);
  text.push_back(nullptr);
  return text;
}

const std::vector<std::string> &KeptArguments() { return keptArguments; }

std::optional<std::string> GameArgument(const std::vector<std::string> &given,
                                        const std::vector<std::string> &converted) {
  for (const std::string &argument : given)
    if (!IsText(argument) || (!converted.empty() && argument == converted.front()))
      return argument;
  // Without a kept argument that matches, the library's own first argument is used.
  if (!converted.empty())
    return converted.front();
  return std::nullopt;
}

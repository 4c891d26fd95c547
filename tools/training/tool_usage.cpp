// The training and book tools' answers to a wrong command line, and their option walk.
#include "tool_usage.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

// Prints the tool name, the problem and the usage text to stderr, then exits with status 2. It
// never returns, so callers go on only after a valid value.
void ToolUsage::fail(const char *problem) const {
  std::fprintf(stderr, "%s: %s\n%s", tool_, problem, text_);
  std::exit(2);
}

int ToolUsage::integer(const char *text, int low, int high) const {
  int value = 0;
  const char *end = text + std::strlen(text);
  // The whole text must be a base-10 integer within low and high. An empty text, a leading '+' or
  // space, or trailing characters such as "12x" all fail.
  const auto [stop, status] = std::from_chars(text, end, value);
  if (status != std::errc() || stop != end || value < low || value > high)
    fail("a number is missing or out of range");
  return value;
}

void ToolUsage::parse(int argc, char **argv, std::initializer_list<ValueOption> options,
                      const std::function<void(const char *word)> &operand) const {
  for (int i = 1; i < argc; i++) {
    const std::string_view word = argv[i];
    // Every word not starting with "--" goes to operand in order, including a lone "-".
    if (!word.starts_with("--")) {
      operand(argv[i]);
      continue;
    }
    const ValueOption *option = nullptr;
    // Names are compared exactly; with duplicate names the last candidate wins.
    for (const ValueOption &candidate : options)
      if (word == candidate.name)
        option = &candidate;
    if (option == nullptr)
      fail("unknown option");
    // The next argument is always taken as the value, even when it begins with "--".
    if (i + 1 >= argc)
      fail("an option lacks its value");
    option->take(argv[++i]);
  }
}

#include "tool_usage.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void ToolUsage::fail(const char *problem) const {
  std::fprintf(stderr, "%s: %s\n%s", tool_, problem, text_);
  std::exit(2);
}

int ToolUsage::integer(const char *text, int low, int high) const {
  int value = 0;
  const char *end = text + std::strlen(text);
  const auto [stop, status] = std::from_chars(text, end, value);
  if (status != std::errc() || stop != end || value < low || value > high)
    fail("a number is missing or out of range");
  return value;
}

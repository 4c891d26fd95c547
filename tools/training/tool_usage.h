// How the training and book tools answer a wrong command line: the tool's name and usage text are
// given once, and every complaint ends the program the same way.
#pragma once

class ToolUsage {
 public:
  ToolUsage(const char *tool, const char *text) : tool_(tool), text_(text) {}

  // Prints "TOOL: PROBLEM" and the usage text on standard error and ends the program with status 2.
  [[noreturn]] void fail(const char *problem) const;

  // The whole of text as a number from low to high; anything else fails.
  int integer(const char *text, int low, int high) const;

 private:
  const char *tool_;
  const char *text_;
};

// How the training and book tools answer a wrong command line: the tool's name and usage text are
// given once, and every complaint ends the program the same way.
#pragma once

#include <functional>
#include <initializer_list>

class ToolUsage {
 public:
  ToolUsage(const char *tool, const char *text) : tool_(tool), text_(text) {}

  // Prints "TOOL: PROBLEM" and the usage text on standard error and ends the program with status 2.
  [[noreturn]] void fail(const char *problem) const;

  // The whole of text as a number from low to high; anything else fails.
  int integer(const char *text, int low, int high) const;

  // An option of the form "--name VALUE" and what it does with the value.
  struct ValueOption {
    const char *name;
    std::function<void(const char *value)> take;
  };

  // Walks the command line: each option named in options takes the word after it, every word
  // that is no option goes to operand; an unknown option or a missing value fails.
  void parse(int argc, char **argv, std::initializer_list<ValueOption> options,
             const std::function<void(const char *word)> &operand) const;

 private:
  const char *tool_;
  const char *text_;
};

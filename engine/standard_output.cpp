// Standard output shared by progress lines written in pieces and by whole-line reports.
#include "standard_output.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// Whether the last text written through here left its line unfinished.
bool line_unfinished = false;

std::string formatted(const char *format, std::va_list arguments) {
  std::va_list measuring;
  va_copy(measuring, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  if (length <= 0)
    return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, arguments);
  text.pop_back();
  return text;
}

void write(const std::string &text) {
  if (text.empty())
    return;
  std::fputs(text.c_str(), stdout);
  line_unfinished = text.back() != '\n';
}

}  // namespace

void print_output(const char *format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  write(formatted(format, arguments));
  va_end(arguments);
  if (line_unfinished)
    std::fflush(stdout);
}

void print_output_line(const char *format, ...) {
  if (line_unfinished)
    write("\n");
  std::va_list arguments;
  va_start(arguments, format);
  write(formatted(format, arguments) + "\n");
  va_end(arguments);
  std::fflush(stdout);
}

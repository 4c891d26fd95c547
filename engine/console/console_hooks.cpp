// Engine hooks for programs without windows (tools, benchmarks, engine tests): failures go to the
// standard error stream, and a search is never interrupted from outside.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../callbacks.h"

// The message as the caller wrote it, the tools' own texts unchanged; one that does not end its
// line is given a line end.
void fatal_error(const char *format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::va_list measured;
  va_copy(measured, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measured);
  va_end(measured);
  std::string message(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  std::vsnprintf(message.data(), message.size() + 1, format, arguments);
  va_end(arguments);
  if (message.empty() || message.back() != '\n')
    message += '\n';
  std::fputs(message.c_str(), stderr);
  std::exit(EXIT_FAILURE);
}

void handle_event(int, int, int) {}

void toggle_event_status(int) {}

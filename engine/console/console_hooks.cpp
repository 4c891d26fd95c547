// Engine hooks for programs without windows (tools, benchmarks, engine tests): failures go to the
// standard error stream, and a search is never interrupted from outside.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "../callbacks.h"

void fatal_error(const char *format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::fputs("Fatal error: ", stderr);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
  std::fputc('\n', stderr);
  std::exit(EXIT_FAILURE);
}

void handle_event(int, int, int) {}

void toggle_event_status(int) {}

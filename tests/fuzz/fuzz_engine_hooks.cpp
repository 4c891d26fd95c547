// Engine hooks of the fuzz targets: a fatal error is thrown back to the target.
#include "fuzz_engine_hooks.h"

#include <cstdarg>
#include <cstdio>

#include "engine/callbacks.h"

void fatal_error(const char *format, ...) {
  char message[1024];
  std::va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(message, sizeof message, format, arguments);
  va_end(arguments);
  throw FatalErrorReported(message);
}

void handle_event(int, int, int) {}

void toggle_event_status(int) {}

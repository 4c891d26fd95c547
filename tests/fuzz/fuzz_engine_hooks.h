// The engine's hooks for the fuzz targets of the engine and the book. Their readers end the program
// through fatal_error on a malformed file; here fatal_error throws instead, so that the target sees a
// reported failure as handled and goes on with the next input. The program's own hooks are unchanged.
#pragma once

#include <stdexcept>

struct FatalErrorReported : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs a reader; a fatal error it reports counts as handled.
template <typename Reader>
void read_reporting_fatal_errors(Reader read) {
  try {
    read();
  } catch (const FatalErrorReported &) {
  }
}

// The report of a failed invariant check.
#include "ProgramAssert.h"

#include <cstdio>
#include <cstdlib>

void program_assertion_failed(const char *condition, const char *source, int line) {
  std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", condition, source, line);
  std::abort();
}

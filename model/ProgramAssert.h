// Checks of internal invariants that stay on in every build.
#pragma once

// Reports "Assertion failed: <condition>, file <source>, line <n>" on the standard error stream
// and ends the program when the condition is false. The source is the name of the file's class.
#define PROGRAM_ASSERT(condition, source) \
  ((condition) ? static_cast<void>(0) : program_assertion_failed(#condition, source, __LINE__))

[[noreturn]] void program_assertion_failed(const char *condition, const char *source, int line);

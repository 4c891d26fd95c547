// Allocation wrappers: an exhausted memory is reported and ends the program.
#include "safemem.h"

#include <cstdlib>

#include "callbacks.h"

namespace {

void *checked(void *block, std::size_t size) {
  if (block == nullptr)
    fatal_error("%s %zu\n", "Memory allocation failure when allocating", size);
  return block;
}

}  // namespace

void *safe_malloc(std::size_t size) {
  return checked(std::malloc(size), size);
}

void *safe_aligned_malloc(std::size_t alignment, std::size_t size) {
  return checked(std::aligned_alloc(alignment, size), size);
}

void *safe_realloc(void *block, std::size_t size) {
  return checked(std::realloc(block, size), size);
}

// Allocation that ends the program through fatal_error instead of returning null.
#pragma once

#include <cstddef>

void *safe_malloc(std::size_t size);
// A block whose address is a multiple of alignment (a power of two dividing size); freed by free.
void *safe_aligned_malloc(std::size_t alignment, std::size_t size);
void *safe_realloc(void *block, std::size_t size);

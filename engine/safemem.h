// Allocation that ends the program through fatal_error instead of returning null.
#pragma once

#include <cstddef>

void *safe_malloc(std::size_t size);
void *safe_realloc(void *block, std::size_t size);

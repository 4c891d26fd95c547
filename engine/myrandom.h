// The engine's own additive-feedback random-number generator (4.3BSD random(3) semantics),
// so that book keys and every other draw are the same on every system.
#pragma once

#include <cstdint>

// Reseeds the current state; returns 0.
int my_srandom(std::uint32_t seed);

// Next number in 0 .. 2^31 - 1.
long my_random();

// Switches to a caller's state area of n bytes (its first word records type and position) and
// seeds it. Returns the previous area, or nullptr when n < 8.
std::uint32_t *my_initstate(std::uint32_t seed, std::uint32_t *state, int n);

// Switches back to an area prepared by my_initstate; returns the previous one.
std::uint32_t *my_setstate(std::uint32_t *state);

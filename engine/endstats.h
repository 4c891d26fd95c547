// Endgame probe statistics, indexed [discs played][midgame search depth 0..8], in discs: the
// mean amount by which a shallow search scores a position above its final result, and the
// standard deviation of that difference. Set where end_stats_available is (33 to 48 discs played,
// depths 1 to 8), 0 elsewhere.
#pragma once

#include <array>

extern const std::array<std::array<float, 9>, 61> end_mean;
extern const std::array<std::array<float, 9>, 61> end_sigma;

// Endgame probe statistics: how far a shallow midgame search scores above the final result.
#include "endstats.h"

namespace {

// Row 0 of the stage tables is 33 discs played; spread puts row s at index first_stage + s, so the
// sixteen rows fill indices 33 to 48 of the exported tables.
constexpr int first_stage = 33;
constexpr int stage_count = 16;
using StageRows = float[stage_count][9];

// Rows: 33 to 48 discs played; columns: search depth 0 to 8 (depth 0 unused).
constexpr StageRows mean_rows = {
    {0.0f, 1.98f, -0.47f, 1.65f, -0.73f, 1.42f, -0.92f, 1.31f, -0.92f},  // 33
    {0.0f, 2.17f, -0.30f, 1.82f, -0.48f, 1.74f, -0.62f, 1.54f, -0.73f},  // 34
    {0.0f, 1.99f, -0.58f, 1.52f, -0.83f, 1.41f, -0.90f, 1.28f, -0.90f},  // 35
    {0.0f, 2.29f, -0.10f, 2.00f, -0.38f, 1.74f, -0.51f, 1.58f, -0.63f},  // 36
    {0.0f, 1.84f, -0.62f, 1.54f, -0.79f, 1.36f, -0.84f, 1.28f, -0.76f},  // 37
    {0.0f, 2.39f, -0.11f, 1.94f, -0.34f, 1.74f, -0.48f, 1.43f, -0.56f},  // 38
    {0.0f, 1.83f, -0.63f, 1.46f, -0.81f, 1.31f, -0.78f, 1.20f, -0.72f},  // 39
    {0.0f, 2.38f, -0.04f, 1.90f, -0.34f, 1.54f, -0.48f, 1.33f, -0.65f},  // 40
    {0.0f, 1.87f, -0.49f, 1.57f, -0.57f, 1.34f, -0.56f, 1.34f, -0.60f},  // 41
    {0.0f, 2.29f, -0.26f, 1.61f, -0.40f, 1.37f, -0.59f, 1.24f, -0.66f},  // 42
    {0.0f, 2.04f, -0.28f, 1.54f, -0.40f, 1.48f, -0.49f, 1.37f, -0.48f},  // 43
    {0.0f, 2.00f, -0.12f, 1.59f, -0.43f, 1.40f, -0.52f, 1.21f, -0.56f},  // 44
    {0.0f, 1.76f, -0.30f, 1.57f, -0.40f, 1.40f, -0.44f, 1.29f, -0.71f},  // 45
    {0.0f, 1.89f, -0.22f, 1.51f, -0.37f, 1.34f, -0.42f, 1.43f, -0.17f},  // 46
    {0.0f, 2.03f, -0.06f, 1.58f, -0.31f, 1.34f, -0.63f, 0.92f, -0.76f},  // 47
    {0.0f, 1.77f, -0.12f, 1.48f, -0.28f, 1.53f, -0.09f, 1.49f, -0.10f},  // 48
};

// Standard deviations of the same difference, in the same row and column layout as mean_rows; for
// 33 discs played it falls from 4.03 at depth 1 to 2.45 at depth 8.
constexpr StageRows sigma_rows = {
    {0.0f, 4.03f, 3.54f, 3.42f, 3.02f, 2.93f, 2.74f, 2.71f, 2.45f},  // 33
    {0.0f, 4.12f, 3.63f, 3.39f, 3.19f, 3.02f, 2.93f, 2.66f, 2.59f},  // 34
    {0.0f, 4.13f, 3.62f, 3.56f, 3.32f, 3.19f, 2.85f, 2.76f, 2.56f},  // 35
    {0.0f, 4.19f, 3.96f, 3.71f, 3.48f, 3.11f, 2.99f, 2.81f, 2.71f},  // 36
    {0.0f, 4.41f, 3.92f, 3.87f, 3.38f, 3.29f, 3.02f, 2.89f, 2.58f},  // 37
    {0.0f, 4.41f, 4.09f, 3.69f, 3.51f, 3.30f, 3.14f, 2.80f, 2.72f},  // 38
    {0.0f, 4.70f, 4.07f, 3.96f, 3.57f, 3.45f, 3.02f, 2.96f, 2.66f},  // 39
    {0.0f, 4.66f, 4.40f, 3.97f, 3.72f, 3.26f, 3.17f, 2.87f, 2.78f},  // 40
    {0.0f, 4.84f, 4.22f, 4.09f, 3.53f, 3.50f, 3.14f, 3.08f, 2.83f},  // 41
    {0.0f, 4.95f, 4.47f, 3.91f, 3.79f, 3.41f, 3.31f, 3.01f, 2.90f},  // 42
    {0.0f, 5.04f, 4.26f, 4.20f, 3.71f, 3.61f, 3.27f, 3.17f, 2.89f},  // 43
    {0.0f, 4.73f, 4.52f, 4.07f, 3.94f, 3.59f, 3.46f, 3.10f, 3.05f},  // 44
    {0.0f, 5.18f, 4.43f, 4.40f, 3.95f, 3.83f, 3.41f, 3.35f, 3.18f},  // 45
    {0.0f, 4.83f, 4.65f, 4.23f, 4.08f, 3.67f, 3.60f, 3.32f, 3.27f},  // 46
    {0.0f, 5.08f, 4.55f, 4.43f, 3.96f, 3.88f, 3.60f, 3.52f, 3.24f},  // 47
    {0.0f, 4.91f, 4.70f, 4.23f, 4.07f, 3.87f, 3.72f, 3.44f, 3.20f},  // 48
};

// Expands the sixteen stage rows into a table indexed directly by discs played, at compile time.
// The value-initialised table{} leaves rows 0 to 32 and 49 to 60, and every depth-0 column, at
// zero. For example, rows[0] lands in table[33] and rows[15] in table[48].
constexpr std::array<std::array<float, 9>, 61> spread(const StageRows &rows) {
  std::array<std::array<float, 9>, 61> table{};
  for (int stage = 0; stage < stage_count; stage++)
    for (int depth = 0; depth < 9; depth++)
      table[first_stage + stage][depth] = rows[stage][depth];
  return table;
}

}  // namespace

// The extern declarations in endstats.h, included above, give these constexpr definitions external
// linkage, so other files can link to them.
constexpr std::array<std::array<float, 9>, 61> end_mean = spread(mean_rows);
constexpr std::array<std::array<float, 9>, 61> end_sigma = spread(sigma_rows);

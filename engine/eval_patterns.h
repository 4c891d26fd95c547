// The eleven pattern tables of the evaluation and their 46 placements on the board, with the
// layout of one stage's tables in memory.
#pragma once

#include <array>

#include "patterns.h"

inline constexpr int PATTERN_TABLE_COUNT = 11;
inline constexpr int PATTERN_INSTANCE_COUNT = 46;

// Squares per pattern of tables 0..10: edge with its two X-squares, rows/columns 2 to 4, the
// diagonals of 8 down to 4 squares, the 3 x 3 and the 2 x 5 corner blocks.
inline constexpr std::array<int, PATTERN_TABLE_COUNT> pattern_length = {10, 8, 8, 8, 8, 7, 6, 5, 4, 9, 10};

// Entries per table: one per base-3 index of the pattern's squares.
inline constexpr std::array<int, PATTERN_TABLE_COUNT> pattern_table_size = [] {
  std::array<int, PATTERN_TABLE_COUNT> size{};
  for (int t = 0; t < PATTERN_TABLE_COUNT; t++)
    size[t] = power_of_three(pattern_length[t]);
  return size;
}();

// Offset of each table in a stage's block of entries; the tables follow each other in order.
inline constexpr std::array<int, PATTERN_TABLE_COUNT> pattern_table_offset = [] {
  std::array<int, PATTERN_TABLE_COUNT> offset{};
  for (int t = 1; t < PATTERN_TABLE_COUNT; t++)
    offset[t] = offset[t - 1] + pattern_table_size[t - 1];
  return offset;
}();

// Entries of all eleven tables of one stage.
inline constexpr int STAGE_ENTRY_COUNT = pattern_table_offset[10] + pattern_table_size[10];
static_assert(STAGE_ENTRY_COUNT == 167265);

// One placement of a pattern: its table and its squares (cell numbers), digit 0 first.
struct PatternInstance {
  int table;
  std::array<int, 10> squares;
};

// All placements; the index of an instance is the sum of digit k * 3^k over its squares.
inline constexpr std::array<PatternInstance, PATTERN_INSTANCE_COUNT> pattern_instances = {{
    {0, {11, 21, 31, 41, 51, 61, 71, 81, 22, 72}},
    {0, {18, 28, 38, 48, 58, 68, 78, 88, 27, 77}},
    {0, {11, 12, 13, 14, 15, 16, 17, 18, 22, 27}},
    {0, {81, 82, 83, 84, 85, 86, 87, 88, 72, 77}},
    {1, {12, 22, 32, 42, 52, 62, 72, 82}},
    {1, {17, 27, 37, 47, 57, 67, 77, 87}},
    {1, {21, 22, 23, 24, 25, 26, 27, 28}},
    {1, {71, 72, 73, 74, 75, 76, 77, 78}},
    {2, {13, 23, 33, 43, 53, 63, 73, 83}},
    {2, {16, 26, 36, 46, 56, 66, 76, 86}},
    {2, {31, 32, 33, 34, 35, 36, 37, 38}},
    {2, {61, 62, 63, 64, 65, 66, 67, 68}},
    {3, {14, 24, 34, 44, 54, 64, 74, 84}},
    {3, {15, 25, 35, 45, 55, 65, 75, 85}},
    {3, {41, 42, 43, 44, 45, 46, 47, 48}},
    {3, {51, 52, 53, 54, 55, 56, 57, 58}},
    {4, {11, 22, 33, 44, 55, 66, 77, 88}},
    {4, {18, 27, 36, 45, 54, 63, 72, 81}},
    {5, {12, 23, 34, 45, 56, 67, 78}},
    {5, {21, 32, 43, 54, 65, 76, 87}},
    {5, {17, 26, 35, 44, 53, 62, 71}},
    {5, {28, 37, 46, 55, 64, 73, 82}},
    {6, {13, 24, 35, 46, 57, 68}},
    {6, {31, 42, 53, 64, 75, 86}},
    {6, {16, 25, 34, 43, 52, 61}},
    {6, {38, 47, 56, 65, 74, 83}},
    {7, {14, 25, 36, 47, 58}},
    {7, {41, 52, 63, 74, 85}},
    {7, {15, 24, 33, 42, 51}},
    {7, {48, 57, 66, 75, 84}},
    {8, {15, 26, 37, 48}},
    {8, {51, 62, 73, 84}},
    {8, {14, 23, 32, 41}},
    {8, {58, 67, 76, 85}},
    {9, {11, 12, 13, 21, 22, 23, 31, 32, 33}},
    {9, {81, 82, 83, 71, 72, 73, 61, 62, 63}},
    {9, {18, 17, 16, 28, 27, 26, 38, 37, 36}},
    {9, {88, 87, 86, 78, 77, 76, 68, 67, 66}},
    {10, {11, 12, 13, 14, 15, 21, 22, 23, 24, 25}},
    {10, {81, 82, 83, 84, 85, 71, 72, 73, 74, 75}},
    {10, {18, 17, 16, 15, 14, 28, 27, 26, 25, 24}},
    {10, {88, 87, 86, 85, 84, 78, 77, 76, 75, 74}},
    {10, {11, 21, 31, 41, 51, 12, 22, 32, 42, 52}},
    {10, {18, 28, 38, 48, 58, 17, 27, 37, 47, 57}},
    {10, {81, 71, 61, 51, 41, 82, 72, 62, 52, 42}},
    {10, {88, 78, 68, 58, 48, 87, 77, 67, 57, 47}},
}};

// Number of pattern instances that contain each cell (0 for cells off the board).
inline constexpr std::array<int, 100> instances_per_square = [] {
  std::array<int, 100> count{};
  for (const PatternInstance &instance : pattern_instances)
    for (int k = 0; k < pattern_length[instance.table]; k++)
      count[instance.squares[k]]++;
  return count;
}();

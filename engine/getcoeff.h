// The evaluation's coefficient tables per stage of the game: loaded from "coeffs2.bin" (and the
// optional "adjust.txt") at engine set-up, interpolated for the stages the file does not store
// when the evaluation first needs them, and released as the game moves past them.
#pragma once

#include <cstdint>
#include <string>

#include <zlib.h>

#include "coeff_format.h"

// The tables that apply at one stage (number of discs played).
struct CoeffStage {
  int stored;                                // 1 when the tables come from the file, or for the final stage
  int ready;                                 // 1 when the tables are present and the end pointers set
  int prev;                                  // nearest stage with tables of its own at or below this one
  int next;                                  // nearest stage with tables of its own above this one
  int block;                                 // memory block holding the tables
  std::int16_t even_constant;                // constant term, used when disks_played is even
  std::int16_t odd_constant;                 // constant term plus parity term, used when it is odd
  std::int16_t parity;                       // parity term
  std::int16_t constant;                     // constant term
  std::int16_t *table[PATTERN_TABLE_COUNT];  // first entry of each table
  std::int16_t *end[PATTERN_TABLE_COUNT];    // last entry of each table, for reading backwards
};

// One record per stage 0..60, filled by init_coeffs and prepare_stage.
extern CoeffStage coeff_stages[FINAL_STAGE + 1];

// stage_list[0 .. stage_count - 1]: the stages with tables of their own in increasing order, the
// stages stored in the file followed by the final stage. Set by init_coeffs.
extern int stage_count;
extern int stage_list[FINAL_STAGE + 1];

// stage_of_disks[d]: the stage record the evaluation uses when d discs have been played.
// Set by init_coeffs.
extern int stage_of_disks[FINAL_STAGE + 1];

// Reads "coeffs2.bin" and "adjust.txt" from the coefficient directory and builds the stored
// stages and stage_of_disks. A missing or malformed coefficient file ends the program.
void init_coeffs();

// The directory init_coeffs reads from; empty, as at start, is the working directory. A front-end
// whose data lies apart from where it writes its logs names it.
void set_coeff_directory(const std::string &directory);

// Releases the tables of stages 0 .. disks - 1 that were interpolated; nothing for disks <= 0.
void remove_coeffs(int disks);

// Releases every stage; the memory stays with the module for reuse.
void clear_coeffs();

// Makes the tables of a stage ready, interpolating them when the file does not store the stage.
void prepare_stage(int stage);

// The next 16-bit word of a coefficient file (high byte first); a file that ends early or is
// damaged ends the program.
int get_word(gzFile file);

// Test helpers that build small coefficient files at run time in a private working directory.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/ScratchDirectory.h"
#include "tools/coeff_writer.h"

// A stage whose entry of table t at index i is value(t, i), taken from the smaller of the index
// and its mirror so that mirrored entries agree.
CoeffStageValues stage_with(int stage, int constant, int parity, const std::function<int(int, int)> &value);

// A stage of random values in the full range a file word carries, drawn from seed.
CoeffStageValues random_stage(int stage, unsigned seed);

// The words of a file holding the stages; the test fails when they cannot be encoded.
std::vector<std::int16_t> coeff_words(const std::vector<CoeffStageValues> &stages);

// Writes words as "coeffs2.bin" in the working directory.
void write_coeff_words_file(const std::vector<std::int16_t> &words);

// Writes the stages as "coeffs2.bin" and loads them with init_coeffs.
void load_coeffs(const std::vector<CoeffStageValues> &stages);

// Writes text as a file in the working directory.
void write_text_file(const std::string &name, const std::string &text);

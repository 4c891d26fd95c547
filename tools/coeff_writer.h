// Writes evaluation coefficients in the engine's file format ("coeffs2.bin"): used by the
// hand-made coefficient generator and by anything that fits coefficients.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The coefficients of one stored stage, in 1/128 disc from the side to move's point of view.
struct CoeffStageValues {
  int stage = 0;             // discs played, 0 to 59
  int constant = 0;          // constant term
  int parity = 0;            // added to the constant when an odd number of discs was played
  std::vector<int> entries;  // all eleven tables, STAGE_ENTRY_COUNT values at pattern_table_offset
};

// The file's 16-bit words for the given stages. Fails, setting error and returning an empty
// list, when the stages are not increasing within 0..59, a table has the wrong size, mirrored
// entries differ or a value does not fit a word (MIN_COEFF_VALUE..MAX_COEFF_VALUE).
std::vector<std::int16_t> encode_coeff_words(const std::vector<CoeffStageValues> &stages, std::string &error);

// Writes words gzip-compressed, high byte first. Fails, setting error, when the file cannot be
// written.
bool write_coeff_words(const std::string &path, const std::vector<std::int16_t> &words, std::string &error);

// encode_coeff_words followed by write_coeff_words.
bool write_coeff_file(const std::string &path, const std::vector<CoeffStageValues> &stages, std::string &error);

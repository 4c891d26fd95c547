// The trainer's work directory: where each intermediate result lives, so that an interrupted run
// finds what is done and goes on from there.
#pragma once

#include <string>

#include "tools/coeff_writer.h"

// The evaluation stages the trainer stores: every odd number of discs played from 1 to 59. Each
// serves its own ply and the one before it, so that no stage is ever interpolated.
inline constexpr int FIRST_TRAINED_STAGE = 1;
inline constexpr int LAST_TRAINED_STAGE = 59;
inline constexpr int TRAINED_STAGE_STEP = 2;

// Which of the two position sets: training positions, or those of the held-out games.
enum class PositionSet { train, heldout };

class TrainingStore {
 public:
  explicit TrainingStore(const std::string &directory);

  // Creates the sub-directories; false with a message when that fails.
  bool create(std::string &error) const;

  const std::string &directory() const { return directory_; }
  // The settings the work was done with, which a resumed run must share.
  std::string settings() const;
  std::string self_play_chunk(int chunk) const;
  // The directory of the self-play engine's "coeffs2.bin".
  std::string self_play_engine_directory() const;
  std::string positions_done() const;
  std::string positions(PositionSet set, int discs) const;
  std::string label_chunk(PositionSet set, int discs, int chunk) const;
  std::string stage(int stage) const;
  // The directory whose "coeffs2.bin" the labelling engines read.
  std::string engine_directory() const;
  std::string engine_coefficients() const;
  // The trained coefficient file, once every stage is fitted.
  std::string result() const;

 private:
  std::string directory_;
};

bool file_exists(const std::string &path);

// Files of one fitted stage.
bool write_stage_file(const std::string &path, const CoeffStageValues &stage, std::string &error);
bool read_stage_file(const std::string &path, CoeffStageValues &stage, std::string &error);

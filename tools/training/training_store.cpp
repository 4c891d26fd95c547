// Paths of the work directory and the files of fitted stages.
#include "training_store.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/coeff_format.h"
#include "engine/eval_patterns.h"
#include "record_file.h"

namespace {

constexpr std::uint32_t stage_file_check = 0x47535431;  // "GST1"

// The result is cut to 63 characters, and the format must take exactly one int. For example,
// ("stage_%02d.bin", 7) gives "stage_07.bin".
std::string numbered(const char *format, int number) {
  char text[64];
  std::snprintf(text, sizeof text, format, number);
  return text;
}

// Any value other than train is named "heldout".
const char *set_name(PositionSet set) { return set == PositionSet::train ? "train" : "heldout"; }

}  // namespace

TrainingStore::TrainingStore(const std::string &directory)
    : directory_(std::filesystem::absolute(directory).lexically_normal().string()) {}

bool TrainingStore::create(std::string &error) const {
  // Stops at the first failure and names the directory involved. A directory that already exists
  // is not an error.
  for (const char *sub : {"self-play", "positions", "labels", "stages", "engine"}) {
    std::error_code failure;
    std::filesystem::create_directories(directory_ + "/" + sub, failure);
    if (failure) {
      error = "cannot create " + directory_ + "/" + sub + ": " + failure.message();
      return false;
    }
  }
  return true;
}

std::string TrainingStore::settings() const { return directory_ + "/settings.txt"; }

std::string TrainingStore::self_play_chunk(int chunk) const {
  // Chunk 3 gives "self-play/games_0003.txt"; numbers above 9999 simply use more digits.
  return directory_ + "/self-play/" + numbered("games_%04d.txt", chunk);
}

std::string TrainingStore::self_play_engine_directory() const { return directory_ + "/self-play/engine"; }

std::string TrainingStore::positions_done() const { return directory_ + "/positions/complete"; }

std::string TrainingStore::positions(PositionSet set, int discs) const {
  // (train, 20) gives "positions/train_20.pos".
  return directory_ + "/positions/" + set_name(set) + numbered("_%02d.pos", discs);
}

std::string TrainingStore::label_chunk(PositionSet set, int discs, int chunk) const {
  // (heldout, 5, 12) gives "labels/heldout_05_0012.lab".
  return directory_ + "/labels/" + set_name(set) + numbered("_%02d", discs) + numbered("_%04d.lab", chunk);
}

std::string TrainingStore::stage(int stage) const {
  return directory_ + "/stages/" + numbered("stage_%02d.bin", stage);
}

std::string TrainingStore::engine_directory() const { return directory_ + "/engine"; }

std::string TrainingStore::engine_coefficients() const { return engine_directory() + "/" + COEFF_FILE_NAME; }

std::string TrainingStore::result() const { return directory_ + "/" + COEFF_FILE_NAME; }

bool file_exists(const std::string &path) {
  std::error_code failure;
  // The error_code form means that a failed check gives false instead of throwing.
  return std::filesystem::exists(path, failure);
}

bool write_stage_file(const std::string &path, const CoeffStageValues &stage, std::string &error) {
  // The layout is stage, constant and parity, followed by the entries, all stored as one run of
  // 32-bit records.
  std::vector<std::int32_t> words = {stage.stage, stage.constant, stage.parity};
  words.insert(words.end(), stage.entries.begin(), stage.entries.end());
  return write_record_file(path, stage_file_check, words, error);
}

bool read_stage_file(const std::string &path, CoeffStageValues &stage, std::string &error) {
  std::vector<std::int32_t> words;
  if (!read_record_file(path, stage_file_check, words, error))
    return false;
  // An exact count is required, so a file written with another entry count is refused.
  if (words.size() != 3 + static_cast<std::size_t>(STAGE_ENTRY_COUNT)) {
    error = path + " does not hold one stage";
    return false;
  }
  // These indices must follow the writer's order.
  stage.stage = words[0];
  stage.constant = words[1];
  stage.parity = words[2];
  stage.entries.assign(words.begin() + 3, words.end());
  return true;
}

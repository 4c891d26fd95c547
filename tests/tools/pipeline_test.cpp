// The training run as a whole: what it checks before the hours of work begin.
#include "tools/training/pipeline.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/ScratchDirectory.h"
#include "tools/training/training_store.h"

namespace {

// The test is skipped without the source folder, because the self-play coefficients are read from
// its data folder.
TEST(TrainingRun, AFolderWithoutThorGamesIsRefusedBeforeTheSelfPlay) {
  const char *source = std::getenv("GVORNA_SOURCE_DIR");
  if (source == nullptr)
    GTEST_SKIP() << "GVORNA_SOURCE_DIR is not set";
  ScratchDirectory scratch;
  std::filesystem::create_directory(scratch.path("empty"));
  std::filesystem::create_directory(scratch.path("names only"));
  // This folder holds a names file of 16 zero bytes but no WTH_*.wtb game file, and it must be
  // refused just like the empty and missing folders.
  scratch.write("names only/WTHOR.JOU", std::string(16, '\0'));
  for (const char *folder : {"missing", "empty", "names only"}) {
    SCOPED_TRACE(folder);
    TrainingOptions options;
    options.work_directory = scratch.path(std::string("work in ") + folder);
    options.thor_directory = scratch.path(folder);
    options.self_play_coefficients = std::string(source) + "/data/coeffs2.bin";
    options.workers = 1;
    options.self_play_games = 1;
    std::string error;
    EXPECT_FALSE(train_coefficients(options, error));
    EXPECT_EQ(error, "no Thor game files (WTH_*.wtb) in " + options.thor_directory);
    // The refusal comes before any self-play, so no first self-play chunk may exist in the work
    // folder.
    EXPECT_FALSE(std::filesystem::exists(TrainingStore(options.work_directory).self_play_chunk(0)));
  }
}

}  // namespace

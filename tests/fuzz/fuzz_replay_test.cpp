// Replays the kept inputs of one fuzz target, each once: every input that made a reader crash, hang
// or read out of bounds must now be handled (the sanitizers of the test build watch each one).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

std::vector<std::uint8_t> contents_of(const std::filesystem::path &file) {
  std::ifstream stream(file, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(stream), {});
}

}  // namespace

TEST(FuzzRegressions, EveryKeptInputIsHandled) {
  std::vector<std::filesystem::path> inputs;
  for (const auto &entry : std::filesystem::directory_iterator(FUZZ_REGRESSIONS))
    if (entry.is_regular_file())
      inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  ASSERT_FALSE(inputs.empty()) << "no kept inputs in " << FUZZ_REGRESSIONS;
  for (const auto &input : inputs) {
    SCOPED_TRACE(input.string());
    const std::vector<std::uint8_t> bytes = contents_of(input);
    EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
  }
}

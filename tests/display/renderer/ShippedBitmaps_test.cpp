// The shipped textures and glyphs are what the data tool makes from its fixed seeds, byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "board_bitmaps/BoardBitmaps.h"

TEST(ShippedBitmaps, TheToolRegeneratesDataBitmapsExactly) {
  const char *source = std::getenv("GVORNA_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const auto files = MakeBoardBitmaps();
  ASSERT_EQ(files.size(), 5u);
  for (const auto &[name, bytes] : files) {
    std::ifstream file(std::string(source) + "/data/bitmaps/" + name, std::ios::binary);
    const std::string shipped{std::istreambuf_iterator<char>(file), {}};
    EXPECT_TRUE(shipped == std::string(bytes.begin(), bytes.end()))
        << name << " differs: run the board_bitmaps target and commit data/bitmaps";
  }
}

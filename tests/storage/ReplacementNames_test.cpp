// New files' names: they fit wherever the file's own name fits, and only the names a writer makes
// are recognised as its new files.
#include "storage/ReplacementNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::size_t LIMIT = 255;

// Whether the bytes end inside a UTF-8 character.
bool EndsInsideACharacter(const std::string &text) {
  std::size_t start = text.size();
  while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
    --start;
  if (start == 0)
    return start != text.size();
  const unsigned char lead = static_cast<unsigned char>(text[start - 1]);
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  return text.size() - (start - 1) < length;
}

TEST(ReplacementNames, ANewFilesNameFitsWhereverTheFilesNameFits) {
  std::string accented;
  while (accented.size() + 2 <= LIMIT)
    accented += "\xc3\xa9";  // é
  const std::string names[] = {"book.bin", std::string(200, 'g'), std::string(244, 'g'), std::string(LIMIT, 'g'),
                               accented};
  for (const std::string &name : names) {
    const std::string fresh = ReplacementName(name, 4194304, 4000000000u, LIMIT);
    const std::string suffix = ".new-4194304-4000000000";
    EXPECT_LE(fresh.size(), LIMIT) << name.size();
    ASSERT_TRUE(fresh.ends_with(suffix));
    const std::string kept = fresh.substr(0, fresh.size() - suffix.size());
    EXPECT_TRUE(name.starts_with(kept));
    EXPECT_FALSE(EndsInsideACharacter(kept)) << kept;
    // Cut only as far as needed.
    EXPECT_GT(kept.size() + suffix.size() + 2, std::min(LIMIT, name.size() + suffix.size()));
    EXPECT_EQ(ReplacementWriter(name, fresh, LIMIT), 4194304);
  }
  EXPECT_EQ(ReplacementName("book.bin", 12, 3, LIMIT), "book.bin.new-12-3");
}

TEST(ReplacementNames, OnlyTheNamesAWriterMakesAreItsNewFiles) {
  const struct {
    const char *name;
    pid_t writer;  // 0: not a new file of book.bin
  } cases[] = {
      {"book.bin.new-12-3", 12},
      {"book.bin", 0},
      {"book.bin.new-", 0},
      {"book.bin.new-12", 0},
      {"book.bin.new-12-", 0},
      {"book.bin.new-12-3x", 0},
      {"book.bin.new-0-1", 0},    // no process has the number 0
      {"book.bin.new--5-1", 0},   // nor a negative one
      {"book.bin.new-007-1", 0},  // nor a writer's number written otherwise
      {"book.bin.new-99999999999999999999-1", 0},
      {"book.bin.bak.new-12-3", 0},  // another file's
      {"book.new-12-3", 0},          // cut although it fits
      {"other.new-12-3", 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ReplacementWriter("book.bin", c.name, LIMIT).value_or(0), c.writer) << c.name;
}

}  // namespace

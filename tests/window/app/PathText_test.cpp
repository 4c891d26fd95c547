// Paths carried in the GUI library's strings: every name comes back as the bytes it was, and a
// name in UTF-8 reads as its letters.
#include "window/PathText.h"

#include <gtest/gtest.h>

namespace {

TEST(PathText, EveryNameComesBackByteForByte) {
  const struct {
    const char *what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"plain", "/home/anna/game.kvn"},
      {"UTF-8", "/home/anna/partie \xc3\xa9t\xc3\xa9.kvn"},
      {"Latin-1", "/tmp/game-\xff\xfe.kvn"},
      {"a UTF-8 sequence cut short", "/tmp/\xc3.kvn"},
      {"UTF-8 and other bytes", "/tmp/\xc3\xa9-\xe9.kvn"},
      // U+100041, of the private-use range in which the other bytes are carried.
      {"a letter of the carrying range", "/tmp/\xf4\x80\x81\x81.kvn"},
  };
  for (const auto &c : cases) {
    const wxString text = PathText(c.bytes);
    EXPECT_EQ(c.bytes.empty(), text.empty()) << c.what;
    EXPECT_EQ(PathBytes(text), c.bytes) << c.what;
  }
}

TEST(PathText, ANameInUtf8ReadsAsItsLetters) {
  EXPECT_EQ(PathText("partie \xc3\xa9t\xc3\xa9.kvn"), wxString::FromUTF8("partie \xc3\xa9t\xc3\xa9.kvn"));
}

}  // namespace

// Breaking a box's text into lines that fit the screen.
#include "display/panels/BoxText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ten pixels a character, whatever the character.
constexpr int CHARACTER = 10;
// Uses the string's length, so a width of n * CHARACTER holds exactly n of its characters.
int Measure(const wxString &text) { return CHARACTER * static_cast<int>(text.length()); }

wxString Repeated(const wxString &text, int times) {
  wxString repeated;
  for (int i = 0; i < times; i++)
    repeated += text;
  return repeated;
}

// Converts to UTF-8 std::string, so that EXPECT_EQ compares and prints readable lines.
std::vector<std::string> Utf8Lines(const std::vector<wxString> &lines) {
  std::vector<std::string> bytes;
  for (const wxString &line : lines)
    bytes.push_back(line.utf8_string());
  return bytes;
}

TEST(BoxText, LongPathsAndNamesBreakWhereTheyMayAndShortTextsStay) {
  const wxString a20 = Repeated("a", 20);
  const struct {
    const char *name;
    wxString text;
    int characters;
    std::vector<std::string> lines;
  } cases[] = {
      {"a short text stays whole",
       "Cannot open file /tmp/a.kvn for writing.",
       60,
       {"Cannot open file /tmp/a.kvn for writing."}},
      {"the text's own line ends stay",
       "Do you want disk backgrounds to have the\ncolor of the side?",
       45,
       {"Do you want disk backgrounds to have the", "color of the side?"}},
      {"a path breaks after a slash, not before its first one",
       "Cannot open file /home/player/games/final.kvn for writing.",
       20,
       {"Cannot open file", "/home/player/games/", "final.kvn for", "writing."}},
      {"a name without a slash breaks anywhere",
       "Cannot open file " + a20 + a20 + "aaaaa.kvn for writing.",
       20,
       {"Cannot open file", a20.utf8_string(), a20.utf8_string(), "aaaaa.kvn for", "writing."}},
      {"only the long line of several breaks",
       "Warning\n/games/" + a20 + "/x.kvn",
       20,
       {"Warning", "/games/", a20.utf8_string(), "/x.kvn"}},
      {"a width below one character still takes one a line", "abc", 0, {"a", "b", "c"}},
      {"an empty text stays empty", "", 20, {}},
  };
  // Each case is checked twice. BreakBoxText must give the lines. FitBoxText must give the same
  // lines joined by "\n", with no newline at the end, and "" when there are none.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Widths are characters times 10; the case with 0 characters passes a width of 0 pixels.
    const std::vector<wxString> lines = BreakBoxText(c.text, c.characters * CHARACTER, Measure);
    EXPECT_EQ(Utf8Lines(lines), c.lines);
    std::string joined;
    for (const std::string &line : c.lines)
      joined += (joined.empty() ? "" : "\n") + line;
    EXPECT_EQ(FitBoxText(c.text, c.characters * CHARACTER, Measure).utf8_string(), joined);
  }
}

// Names in other scripts: a line ends between two characters, never inside the bytes of one.
TEST(BoxText, CharactersOfSeveralBytesAreNeverSplit) {
  const struct {
    const char *name;
    wxString character;
    std::size_t bytes;
  } cases[] = {
      {"two bytes", wxString::FromUTF8("\xC3\xA4"), 2},
      {"three bytes", wxString::FromUTF8("\xE3\x83\x95"), 3},
      {"four bytes", wxString::FromUTF8("\xF0\x9F\x98\x80"), 4},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // 45 copies at 20 a line give lines of 20, 20 and 5. The last line must hold exactly 5 times
    // the character's bytes, and the three lines must join back to the name, so no character is
    // cut.
    const wxString name = Repeated(c.character, 45);
    const std::vector<std::string> lines = Utf8Lines(BreakBoxText(name, 20 * CHARACTER, Measure));
    const std::string whole = c.character.utf8_string();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], Repeated(c.character, 20).utf8_string());
    EXPECT_EQ(lines[1], Repeated(c.character, 20).utf8_string());
    EXPECT_EQ(lines[2], Repeated(c.character, 5).utf8_string());
    EXPECT_EQ(lines[2].size(), 5 * c.bytes);
    EXPECT_EQ(lines[0] + lines[1] + lines[2], name.utf8_string());
  }
}

// For 1600 the result, 480, is below half the screen. For 640 half the screen, 320, decides. A
// screen of 0 still gives 1.
TEST(BoxText, ALineTakesAReadingWidthAndNeverMoreThanHalfTheScreen) {
  EXPECT_EQ(BoxLineWidth(1600, 8), 480);
  EXPECT_EQ(BoxLineWidth(640, 8), 320);
  EXPECT_EQ(BoxLineWidth(0, 8), 1);
}

}  // namespace

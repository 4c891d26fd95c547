// The game file among the command line's bytes: what the GUI library passed on, what it dropped
// for not being text, and what the toolkit took for itself.
#include "window/app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, TheGameIsTheFirstArgumentTheLibraryPassedOnOrDropped) {
  using Arguments = std::vector<std::string>;
  // The bytes 0xff and 0xfe are not valid UTF-8, which stands for a name the GUI library drops.
  const std::string foreign = "game-\xff\xfe.kvn";
  const struct {
    const char *what;
    Arguments given;
    Arguments converted;
    // given is the raw command line, converted is what the library passed on, and game is the file
    // expected.
    std::optional<std::string> game;
  } cases[] = {
      {"none", {}, {}, std::nullopt},
      {"a plain name", {"game.kvn"}, {"game.kvn"}, "game.kvn"},
      {"a name in UTF-8",
       {"partie \xc3\xa9t\xc3\xa9.kvn"},
       {"partie \xc3\xa9t\xc3\xa9.kvn"},
       "partie \xc3\xa9t\xc3\xa9.kvn"},
      {"a name that is not text, which the library dropped", {foreign}, {}, foreign},
      {"dropped before a name passed on", {foreign, "other.kvn"}, {"other.kvn"}, foreign},
      {"the toolkit's options before it", {"--display", ":1", foreign}, {}, foreign},
      {"the toolkit's options before a name", {"--sync", "game.kvn"}, {"game.kvn"}, "game.kvn"},
      {"only the toolkit's options", {"--display", ":1"}, {}, std::nullopt},
      {"nothing kept (no entry point of ours)", {}, {"game.kvn"}, "game.kvn"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(GameArgument(c.given, c.converted), c.game) << c.what;
}

TEST(CommandLine, KeepsEveryArgumentAndGivesTheLibraryThoseThatAreText) {
  std::string name = "gvorna", foreign = "game-\xff.kvn", second = "second";
  char *argv[] = {name.data(), foreign.data(), second.data()};
  KeepCommandLine(3, argv);
  // The kept arguments leave out the program name but include the name that is not text.
  EXPECT_EQ(KeptArguments(), (std::vector<std::string>{foreign, second}));
  // The library gets the program name and the text arguments only, ended by a null pointer as in
  // argv.
  EXPECT_EQ(TextArguments(3, argv), (std::vector<char *>{name.data(), second.data(), nullptr}));
}

}  // namespace

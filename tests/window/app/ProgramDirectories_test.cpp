// Where the program reads its data and writes its files: links resolved, the user's directories
// when the program's own is not writable, command-line paths from the start directory.
#include "window/app/ProgramDirectories.h"

#include <gtest/gtest.h>

#include <map>

#include "support/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

// Builds a real program file, a link to it with a relative target and a second link to that link,
// then expects every route to end in the program's own directory. The root is made canonical so
// that the expected paths, like the results, contain no links.
TEST(ProgramDirectoriesTest, LinksToTheProgramLeadToItsRealDirectory) {
  ScratchDirectory scratch;
  const fs::path root = fs::canonical(scratch.root());
  fs::create_directories(root / "build/window");
  scratch.write("build/window/gvorna", "#!");
  fs::create_directories(root / "bin");
  // The relative target "../build/window/gvorna" is resolved against bin, the directory holding
  // the link, not against the working directory.
  fs::create_symlink("../build/window/gvorna", root / "bin/gvorna");
  // This link points at the first link, so resolving it takes two hops before reaching the file.
  fs::create_symlink(root / "bin/gvorna", root / "second-link");

  for (const char *start : {"build/window/gvorna", "bin/gvorna", "second-link"})
    EXPECT_EQ(RealProgramDirectory(root / start), root / "build/window") << start;
  // A path that does not exist is not resolved; the result is simply its parent.
  EXPECT_EQ(RealProgramDirectory(root / "missing/gvorna"), root / "missing");
}

struct DirectoryCase {
  const char *name;
  bool homeWritable;
  std::map<std::string, std::string> environment;
  const char *settings;
  const char *work;
  const char *learning;
};

TEST(ProgramDirectoriesTest, WritesGoHomeOrToTheUsersDirectories) {
  // When the program's directory is writable, all three stay in /opt/g even with XDG_CONFIG_HOME
  // set. Otherwise absolute XDG values win, a relative one falls back to its default below HOME,
  // and a relative HOME sends everything back to /opt/g.
  const std::vector<DirectoryCase> cases = {
      {"writable home", true, {{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/cfg"}}, "/opt/g", "/opt/g", "/opt/g"},
      {"defaults below HOME",
       false,
       {{"HOME", "/home/u"}},
       "/home/u/.config/gvorna",
       "/home/u/.local/state/gvorna",
       "/home/u/.local/share/gvorna"},
      {"XDG variables",
       false,
       {{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_STATE_HOME", "/s"}, {"XDG_DATA_HOME", "/d"}},
       "/c/gvorna",
       "/s/gvorna",
       "/d/gvorna"},
      {"relative XDG values are ignored",
       false,
       {{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "cfg"}},
       "/home/u/.config/gvorna",
       "/home/u/.local/state/gvorna",
       "/home/u/.local/share/gvorna"},
      {"no usable HOME", false, {{"HOME", "relative"}}, "/opt/g", "/opt/g", "/opt/g"},
  };
  for (const DirectoryCase &c : cases) {
    // Answers from the row's map; a variable the row does not set reads as an empty string.
    const auto lookup = [&c](const char *name) {
      const auto found = c.environment.find(name);
      return found != c.environment.end() ? found->second : std::string();
    };
    const ProgramDirectories directories = ChooseProgramDirectories("/opt/g", c.homeWritable, lookup);
    // home is the program's directory in every row; only the three writable places move.
    EXPECT_EQ(directories.home, "/opt/g") << c.name;
    EXPECT_EQ(directories.settings, c.settings) << c.name;
    EXPECT_EQ(directories.work, c.work) << c.name;
    EXPECT_EQ(directories.learning, c.learning) << c.name;
  }
}

// Absolute arguments pass unchanged. Relative ones are joined to the start directory and
// normalized, so "./games/../b.kvn" gives "/home/u/b.kvn". Spaces in a name are kept.
TEST(ProgramDirectoriesTest, ArgumentsAreFoundFromTheStartDirectory) {
  EXPECT_EQ(ArgumentPath("/games/a.kvn", "/home/u"), "/games/a.kvn");
  EXPECT_EQ(ArgumentPath("a.kvn", "/home/u"), "/home/u/a.kvn");
  EXPECT_EQ(ArgumentPath("./games/../b.kvn", "/home/u"), "/home/u/b.kvn");
  EXPECT_EQ(ArgumentPath("my game.kvn", "/home/u"), "/home/u/my game.kvn");
}

}  // namespace

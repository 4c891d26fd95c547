// The names saves and exports write under: which names keep what was typed, which get the kind's
// extension, and when the user is asked before the name with the extension replaces a file.
#include "model/SaveFileName.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "support/ScratchDirectory.h"

namespace {

const std::string_view HTML[] = {"htm", "html"};

TEST(SaveFileName, KeepsANameEndingInAnyOfTheExtensionsAndAddsTheFirstOtherwise) {
  const struct {
    const char *chosen;
    const char *saved;
  } cases[] = {
      {"/p/game", "/p/game.htm"},
      {"/p/game.htm", "/p/game.htm"},
      {"/p/game.html", "/p/game.html"},
      {"/p/Game.HtMl", "/p/Game.HtMl"},
      {"/p/game.html.old", "/p/game.html.old"},  // a backup of a page
      {"/p/game.htmx", "/p/game.htmx.htm"},
      {"/p/my.pages/game", "/p/my.pages/game.htm"},  // only the file's own name counts
      {"/p/site.html/game", "/p/site.html/game.htm"},
      {"game", "game.htm"},
  };
  for (const auto &c : cases) {
    const SaveName name = NameForSaving(c.chosen, HTML);
    EXPECT_EQ(name.path, c.saved) << c.chosen;
    EXPECT_EQ(name.extensionAdded, name.path != c.chosen) << c.chosen;
  }
}

TEST(SaveFileName, AsksBeforeTheAddedExtensionReplacesAFileOnly) {
  const ScratchDirectory folder;
  folder.write("old.htm", "old");
  std::vector<std::string> asked;
  const auto answer = [&asked](bool replace) {
    return [&asked, replace](const wxString &question) {
      asked.push_back(question.utf8_string());
      return replace;
    };
  };
  EXPECT_EQ(PathToSave(folder.path("old"), HTML, answer(false)), std::nullopt);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find(folder.path("old.htm")), std::string::npos) << asked[0];
  EXPECT_EQ(PathToSave(folder.path("old"), HTML, answer(true)), folder.path("old.htm"));

  // The chooser asked already about a name typed whole, and nothing is replaced by a new one.
  asked.clear();
  EXPECT_EQ(PathToSave(folder.path("old.htm"), HTML, answer(false)), folder.path("old.htm"));
  EXPECT_EQ(PathToSave(folder.path("new"), HTML, answer(false)), folder.path("new.htm"));
  // A pipe is no file to replace: the write refuses it with its own message.
  ASSERT_EQ(::mkfifo(folder.path("pipe.htm").c_str(), 0600), 0);
  EXPECT_EQ(PathToSave(folder.path("pipe"), HTML, answer(false)), folder.path("pipe.htm"));
  EXPECT_TRUE(asked.empty());
}

}  // namespace

// The names games are saved under: which names keep what was typed, which get the native
// extension, and when the user is asked before the name with the extension replaces a file.
#include "model/SaveFileName.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "support/ScratchDirectory.h"

namespace {

TEST(SaveFileName, AddsTheNativeExtensionUnlessTheFilesNameHoldsItInSmallOrCapitalLetters) {
  const struct {
    const char *chosen;
    const char *saved;
  } cases[] = {
      {"/g/game", "/g/game.kvn"},
      {"/g/game.kvn", "/g/game.kvn"},
      {"/g/game.KVN", "/g/game.KVN"},
      {"/g/GAME.KVN", "/g/GAME.KVN"},
      {"/g/game.kvn.bak", "/g/game.kvn.bak"},  // a backup name stays
      {"/g/game.KVN.old", "/g/game.KVN.old"},
      {"/g/game.Kvn", "/g/game.Kvn.kvn"},  // mixed case does not count
      {"/g/game.kVN", "/g/game.kVN.kvn"},
      {"/g/game.txt", "/g/game.txt.kvn"},
      {"/g/x.kvn/game", "/g/x.kvn/game.kvn"},  // only the file's own name counts
      {"/g/X.KVN/game", "/g/X.KVN/game.kvn"},
      {"game", "game.kvn"},
      {"/g/caf\xe9", "/g/caf\xe9.kvn"},  // bytes that are not UTF-8 stay as they are
  };
  for (const auto &c : cases) {
    const SaveName name = NameForSaving(c.chosen);
    EXPECT_EQ(name.path, c.saved) << c.chosen;
    EXPECT_EQ(name.extensionAdded, name.path != c.chosen) << c.chosen;
  }
}

TEST(SaveFileName, AsksBeforeTheAddedExtensionReplacesAFileOnly) {
  const ScratchDirectory folder;
  folder.write("old.kvn", "old");
  std::vector<std::string> asked;
  const auto answer = [&asked](bool replace) {
    return [&asked, replace](const wxString &question) {
      asked.push_back(question.utf8_string());
      return replace;
    };
  };
  EXPECT_EQ(PathToSave(folder.path("old"), answer(false)), std::nullopt);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find(folder.path("old.kvn")), std::string::npos) << asked[0];
  EXPECT_EQ(PathToSave(folder.path("old"), answer(true)), folder.path("old.kvn"));

  // The chooser asked already about a name typed whole, and nothing is replaced by a new one.
  asked.clear();
  EXPECT_EQ(PathToSave(folder.path("old.kvn"), answer(false)), folder.path("old.kvn"));
  EXPECT_EQ(PathToSave(folder.path("new"), answer(false)), folder.path("new.kvn"));
  // A pipe is no file to replace: the write refuses it with its own message.
  ASSERT_EQ(::mkfifo(folder.path("pipe.kvn").c_str(), 0600), 0);
  EXPECT_EQ(PathToSave(folder.path("pipe"), answer(false)), folder.path("pipe.kvn"));
  EXPECT_TRUE(asked.empty());

  // A name in another encoding is asked about as its letters.
  folder.write("caf\xe9.kvn", "old");
  EXPECT_EQ(PathToSave(folder.path("caf\xe9"), answer(false)), std::nullopt);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find("caf\xc3\xa9.kvn"), std::string::npos) << asked[0];
}

}  // namespace

// The help page shipped in data/Help: every link and picture in it resolves without a network,
// and the pictures stay small.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "texts/English.h"
#include "texts/TextSlot.h"
#include "window/files/FileCommandQuestions.h"

namespace fs = std::filesystem;

namespace {

// The folder is taken from GVORNA_SOURCE_DIR when that is set, and from the working directory
// otherwise, so data/Help is found either from the source root or from a run that sets the
// variable.
fs::path HelpFolder() {
  const char *source = std::getenv("GVORNA_SOURCE_DIR");
  return fs::path(source != nullptr ? source : ".") / "data" / "Help";
}

// Reads the whole of main.html into one string. A page that cannot be opened gives an empty
// string, and the first check of the link test turns that into a failure that names the folder.
std::string Page() {
  std::ifstream in(HelpFolder() / "main.html");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The values of the attribute throughout the page, as name="value" after a blank.
std::vector<std::string> Attributes(const std::string &page, const std::string &name) {
  std::vector<std::string> values;
  const std::string opening = name + "=\"";
  // Each search restarts one character past the last match, so every occurrence is visited; for <a
  // href="x"> the value x is taken.
  for (std::size_t at = page.find(opening); at != std::string::npos; at = page.find(opening, at + 1)) {
    const std::size_t start = at + opening.size();
    const std::size_t end = page.find('"', start);
    // A match counts only when white space comes before it, so the same text at the end of a
    // longer attribute such as data-id="…" is passed over. A match at the very start of the page,
    // or one with no closing quote, is dropped.
    if (at > 0 && std::isspace(static_cast<unsigned char>(page[at - 1])) && end != std::string::npos)
      values.push_back(page.substr(start, end - start));
  }
  return values;
}

TEST(HelpPage, EveryLinkAndPictureResolvesOnThisComputer) {
  const std::string page = Page();
  ASSERT_FALSE(page.empty()) << HelpFolder();
  std::set<std::string> ids;
  // A repeated id fails here, since the anchors below are looked up in this set.
  for (const std::string &id : Attributes(page, "id"))
    EXPECT_TRUE(ids.insert(id).second) << "id \"" << id << "\" twice";

  std::vector<std::string> targets = Attributes(page, "href");
  const std::vector<std::string> pictures = Attributes(page, "src");
  targets.insert(targets.end(), pictures.begin(), pictures.end());
  // Requiring at least 20 targets keeps a page, or an attribute scan, that yields almost nothing
  // from passing every check below unseen.
  EXPECT_GE(targets.size(), 20u);
  for (const std::string &target : targets) {
    // The page is read where the program is installed, often without a network.
    EXPECT_EQ(target.find(':'), std::string::npos) << target << " leaves the page's folder";
    // A target splits at its first #: "main.html#setup" gives the file main.html and the anchor
    // setup, "#setup" gives an empty file, and a target with no # is all file.
    const std::size_t hash = target.find('#');
    const std::string file = target.substr(0, hash);
    if (!file.empty()) {
      EXPECT_TRUE(fs::is_regular_file(HelpFolder() / file)) << target;
    }
    if (hash != std::string::npos) {
      // An anchor can be checked only against this page's ids, so it has to point into main.html
      // itself.
      EXPECT_TRUE(file.empty() || file == "main.html") << target << ": anchors of other pages are not checked";
      EXPECT_TRUE(ids.count(target.substr(hash + 1))) << target;
    }
  }
}

// What the page says of the program's dialogs is what they show.
TEST(HelpPage, TellsThePictureSizesAndTheLearningParametersAsTheDialogsHaveThem) {
  const std::string page = Page();
  EXPECT_NE(
      page.find("from " + std::to_string(SMALLEST_PICTURE_PIXELS) + " to " + std::to_string(LARGEST_PICTURE_PIXELS)),
      std::string::npos);
  const English english;
  for (const int slot : {TXT_MIDGAME_LABEL, TXT_EXACT_SCORE_LABEL, TXT_WLD_LABEL}) {
    wxString label = english.Text(slot);
    label.Replace(":", "");
    EXPECT_NE(page.find("<em>" + label.utf8_string() + "</em>"), std::string::npos) << label;
  }
}

TEST(HelpPage, PicturesAreSmallAndAllUsed) {
  const std::string page = Page();
  int pictures = 0;
  for (const fs::directory_entry &entry : fs::directory_iterator(HelpFolder())) {
    if (entry.path().extension() != ".png")
      continue;
    pictures++;
    EXPECT_LE(entry.file_size(), 120u * 1024) << entry.path();
    // Matching the whole src="name", quotes included, keeps a file name that is only part of
    // another picture's name from counting as shown.
    EXPECT_NE(page.find("src=\"" + entry.path().filename().string() + "\""), std::string::npos)
        << entry.path() << " is shipped but not shown";
  }
  // At least three pictures are required, so an empty or wrong folder cannot pass a loop that
  // checked nothing.
  EXPECT_GE(pictures, 3);
}

}  // namespace

// The working copy of a player or tournament selection: order, pattern, and moving names between
// the two lists.
#include "window/dialogs/NameSelection.h"

#include <gtest/gtest.h>

namespace {

// The lines are copied into a std::vector so that EXPECT_EQ can compare and print them.
std::vector<wxString> Lines(const wxArrayString &lines) { return {lines.begin(), lines.end()}; }

// Flags is read through get() as an array of Count() booleans, one per name in database order, and
// copied out so the test can compare it.
std::vector<bool> FlagsOf(const NameSelection &selection) {
  const auto flags = selection.Flags();
  return std::vector<bool>(flags.get(), flags.get() + selection.Count());
}

// Names in database order; "Zoe" and "Yann" are selected.
class NameSelectionTest : public ::testing::Test {
 protected:
  // The names are in database order, and the booleans mark which ones start selected.
  NameSelection selection{{"brian", "Zoe", "Anna", "Marc", "Yann", "maria", wxString::FromUTF8("Éric")},
                          {false, true, false, false, true, false, false}};
};

// Names sort by character code: capitals first, then lower case, and "Éric" after every plain
// ASCII name. Every line gets a leading space.
TEST_F(NameSelectionTest, ListsAreInNameOrderCapitalsFirst) {
  EXPECT_EQ(Lines(selection.SelectedLines()), (std::vector<wxString>{" Yann", " Zoe"}));
  EXPECT_EQ(Lines(selection.MatchingLines()), (std::vector<wxString>{" Anna", " Marc", " Yann", " Zoe", " brian",
                                                                     " maria", wxString::FromUTF8(" Éric")}));
}

// The pattern matches anywhere in a name without regard to case, including accented letters, as
// "éR" finding "Éric" shows. The pattern filters only the matching list, never the selection.
TEST_F(NameSelectionTest, ThePatternIgnoresCaseAndMatchesAnywhere) {
  selection.SetPattern("MAR");
  EXPECT_EQ(Lines(selection.MatchingLines()), (std::vector<wxString>{" Marc", " maria"}));
  selection.SetPattern("ri");
  EXPECT_EQ(Lines(selection.MatchingLines()), (std::vector<wxString>{" brian", " maria", wxString::FromUTF8(" Éric")}));
  selection.SetPattern(wxString::FromUTF8("éR"));
  EXPECT_EQ(Lines(selection.MatchingLines()), (std::vector<wxString>{wxString::FromUTF8(" Éric")}));
  selection.SetPattern("q");
  EXPECT_EQ(selection.MatchingCount(), 0);
  selection.SetPattern("");
  EXPECT_EQ(selection.MatchingCount(), 7);
  EXPECT_EQ(Lines(selection.SelectedLines()), (std::vector<wxString>{" Yann", " Zoe"})) << "selection unchanged";
}

TEST_F(NameSelectionTest, AddedNamesTakeTheirPlaceAndDeleteRemovesExactlyTheLine) {
  // Add takes an index into the sorted matching list (Anna, Marc, Yann, ...), so 1 is Marc. It
  // returns false for a name already selected and for an index outside 0 to 6.
  EXPECT_TRUE(selection.Add(1));  // Marc
  EXPECT_EQ(Lines(selection.SelectedLines()), (std::vector<wxString>{" Marc", " Yann", " Zoe"}));
  EXPECT_FALSE(selection.Add(1)) << "already selected";
  EXPECT_FALSE(selection.Add(7));
  EXPECT_FALSE(selection.Add(-1));
  // Delete takes an index into the selected list (Marc, Yann, Zoe), so 1 is Yann. Afterwards only
  // two lines remain, and 2 is past the end.
  EXPECT_TRUE(selection.Delete(1));  // Yann
  EXPECT_EQ(Lines(selection.SelectedLines()), (std::vector<wxString>{" Marc", " Zoe"}));
  EXPECT_FALSE(selection.Delete(2));
  EXPECT_FALSE(selection.Delete(-1));
  // The flags follow database order: Zoe at index 1 and Marc at index 3.
  EXPECT_EQ(FlagsOf(selection), (std::vector<bool>{false, true, false, true, false, false, false}));
}

TEST_F(NameSelectionTest, AddAllTakesOnlyTheMatchingNames) {
  // Only "Éric" lacks an "a", so it alone stays unselected. The selected lines still come back in
  // name order.
  selection.SetPattern("a");
  EXPECT_TRUE(selection.AddAll());
  EXPECT_EQ(Lines(selection.SelectedLines()),
            (std::vector<wxString>{" Anna", " Marc", " Yann", " Zoe", " brian", " maria"}));
  EXPECT_FALSE(selection.AddAll()) << "nothing new";
  EXPECT_EQ(FlagsOf(selection), (std::vector<bool>{true, true, true, true, true, true, false}));
  EXPECT_TRUE(selection.DeleteAll());
  EXPECT_EQ(selection.SelectedCount(), 0);
  EXPECT_FALSE(selection.DeleteAll()) << "already empty";
  EXPECT_EQ(FlagsOf(selection), std::vector<bool>(7, false));
}

// Even with no names at all, every edit reports no change, and Flags still returns a non-null
// pointer.
TEST(NameSelection, NoNamesGiveEmptyListsAndNoFlags) {
  NameSelection selection({}, {});
  EXPECT_EQ(selection.SelectedCount() + selection.MatchingCount(), 0);
  EXPECT_FALSE(selection.Add(0) || selection.Delete(0) || selection.AddAll() || selection.DeleteAll());
  EXPECT_NE(selection.Flags(), nullptr);
}

}  // namespace

// The dialogs of the Database menu: loaded databases, sort order, players, tournaments.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "DialogDriver.h"
#include "model/DatabaseListPresenter.h"
#include "model/DetachedDisplay.h"
#include "model/ThorData.h"
#include "support/ScratchDirectory.h"
#include "support/gui/GuiEvents.h"
#include "support/gui/Screenshot.h"
#include "tests/book/thor_files.h"
#include "texts/English.h"
#include "texts/Japanese.h"
#include "window/dialogs/DatabaseListDialog.h"
#include "window/dialogs/PlayerSelectionDialog.h"
#include "window/dialogs/SortOrderDialog.h"
#include "window/dialogs/TournamentSelectionDialog.h"

namespace {

// One set of texts for each language, shared by every test.
const English english;
const Japanese japanese;

std::vector<wxString> Lines(const wxListBox *list) {
  const wxArrayString lines = list->GetStrings();
  return {lines.begin(), lines.end()};
}

// Double-clicks a line of the list, as a user would.
void DoubleClickLine(wxListBox *list, int line) {
  // Scrolls the line into view, then runs events for 100 ms so the list is redrawn before its rows
  // are hit-tested.
  list->EnsureVisible(line);
  RunEventsUntil([] { return false; }, std::chrono::milliseconds(100));
  // Scans the client area downward at x 20 for the first row on the line, then clicks 3 pixels
  // lower so the click lands inside the line rather than on its edge.
  for (int y = 0; y < list->GetClientSize().y; y++) {
    if (list->HitTest(wxPoint(20, y)) == line) {
      DoubleClick(list, wxPoint(20, y + 3));
      return;
    }
  }
  ADD_FAILURE() << "line " << line << " is not shown";
}

// The selection the data holds, one flag per name, read by the getter given.
std::vector<bool> Selection(const ThorData &data, int count, void (ThorData::*selection)(bool *) const) {
  const auto flags = std::make_unique<bool[]>(static_cast<std::size_t>(count));
  (data.*selection)(flags.get());
  return std::vector<bool>(flags.get(), flags.get() + count);
}

SortOrder OrderOf(const ThorData &data) {
  SortOrder order;
  data.GetSortOrder(order.data());
  return order;
}

class DatabaseDialogsTest : public ::testing::Test {
 protected:
  void LoadPlayers(const std::vector<std::string> &names) {
    // Writes a player file of the given names and loads it into data.
    data.LoadPlayerDatabase(folder.write("players.jou", thor_test::name_file_bytes(names, 20)).c_str());
  }
  void LoadTournaments(int count) {
    data.LoadTournamentDatabase(thor_test::write_tournament_file(folder, count).c_str());
  }

  // WorkIn::Yes makes the scratch folder the working directory, so the test's files sit there.
  ScratchDirectory folder{ScratchDirectory::WorkIn::Yes};
  // The data has no owner window here.
  ThorData data{nullptr};
};

TEST_F(DatabaseDialogsTest, TheDatabaseListShowsWhatIsLoaded) {
  {
    DatabaseListDialog dialog(TestFrame(), english, &data);
    EXPECT_EQ(dialog.GetTitle(), "Gvorna: Loaded databases");
    EXPECT_EQ(RunModal(dialog,
                       [&dialog] {
                         // With nothing loaded, the list shows one line saying so, and Return ends
                         // the dialog with wxID_OK.
                         EXPECT_EQ(Lines(ChildrenOf<wxListBox>(dialog).at(0)),
                                   std::vector<wxString>{" No database loaded. "});
                         SaveScreenshot(&dialog, "databases-none-english");
                         PressKey(&dialog, WXK_RETURN);
                       }),
              wxID_OK);
  }
  LoadPlayers({"Anna", "Marc"});
  LoadTournaments(3);
  data.LoadGameDatabase(
      thor_test::write_game_file(folder, "g1998.wtb", std::vector<thor_test::GameRecord>(2), 1998).c_str());
  DatabaseListDialog dialog(TestFrame(), japanese, &data);
  EXPECT_EQ(RunModal(dialog,
                     [&dialog] {
                       // Players, tournaments and games give one line each.
                       EXPECT_EQ(ChildrenOf<wxListBox>(dialog).at(0)->GetCount(), 3u);
                       SaveScreenshot(&dialog, "databases-japanese");
                       // Closing the window also ends with wxID_OK.
                       dialog.Close();
                     }),
            wxID_OK);
}

// A main window as the database model sees it: a window with a language.
class OwnerWindow : public wxFrame, public DetachedDisplay {
 public:
  OwnerWindow() : wxFrame(TestFrame(), wxID_ANY, "Gvorna") {}
  const Language *GetLanguage() const override { return &japanese; }
};

TEST_F(DatabaseDialogsTest, ALoadedConfigurationShowsTheListOverItsWindow) {
  // Loading a configuration reaches the dialog only through the presenter set here; it is reset
  // afterwards so that no other test shows the list.
  SetDatabaseListPresenter(PresentDatabaseList);
  auto *owner = new OwnerWindow;
  ThorData ownData(owner);
  const std::string path =
      folder.write("databases.cfg", "tournament " + thor_test::write_tournament_file(folder, 3) + "\n");
  wxString title;
  wxWindow *parent = nullptr;
  std::vector<wxString> lines;
  // Queued with CallAfter, this runs inside the modal loop started by LoadDatabaseConfiguration.
  // It waits for a modal DatabaseListDialog among the top-level windows, reads it and ends it.
  owner->CallAfter([&] {
    DatabaseListDialog *shown = nullptr;
    RunEventsUntil([&shown] {
      for (wxWindow *window : wxTopLevelWindows)
        if (auto *dialog = dynamic_cast<DatabaseListDialog *>(window); dialog != nullptr && dialog->IsModal())
          shown = dialog;
      return shown != nullptr;
    });
    ASSERT_NE(shown, nullptr);
    title = shown->GetTitle();
    parent = shown->GetParent();
    lines = Lines(ChildrenOf<wxListBox>(*shown).at(0));
    // Ending the dialog lets LoadDatabaseConfiguration return.
    shown->EndModal(wxID_OK);
  });
  ownData.LoadDatabaseConfiguration(path.c_str());
  SetDatabaseListPresenter(nullptr);
  // The dialog takes the owner's language and parent: Japanese slot 283 after the program's name,
  // and the owner as parent.
  EXPECT_EQ(title, "Gvorna: " + japanese.Text(283));
  EXPECT_EQ(parent, owner);
  // Only the tournament file is loaded, so the list has one line.
  EXPECT_EQ(lines.size(), 1u);
  owner->Destroy();
}

TEST_F(DatabaseDialogsTest, DoubleClickingASortKeyMovesItUp) {
  SortOrderDialog dialog(TestFrame(), english, &data);
  EXPECT_EQ(dialog.GetTitle(), "Gvorna: Sorting order");
  const int result = RunModal(dialog, [&dialog] {
    wxListBox *list = ChildrenOf<wxListBox>(dialog).at(0);
    EXPECT_EQ(Lines(list).at(2), " By year (newest first)");
    SaveScreenshot(&dialog, "sort-order-english");
    DoubleClickLine(list, 2);
    EXPECT_EQ(Lines(list).at(1), " By year (newest first)");
    DoubleClickLine(list, 0);
    EXPECT_EQ(Lines(list).at(0), " By name of black player") << "the first line stays";
    Click(ButtonLabelled(dialog, "OK"));
  });
  // OK with a changed order returns 1 and writes the new order into the data.
  EXPECT_EQ(result, 1);
  EXPECT_EQ(OrderOf(data), (SortOrder{2, 1, 3, 4, 5, 6, 0})) << "the data takes the new order";
}

TEST_F(DatabaseDialogsTest, ASortOrderMovedBackOrCancelledEndsWithZero) {
  SortOrderDialog dialog(TestFrame(), japanese, &data);
  EXPECT_EQ(RunModal(dialog,
                     [&dialog] {
                       wxListBox *list = ChildrenOf<wxListBox>(dialog).at(0);
                       DoubleClickLine(list, 4);
                       DoubleClickLine(list, 4);
                       SaveScreenshot(&dialog, "sort-order-japanese");
                       Click(ButtonLabelled(dialog, japanese.Text(158)));
                     }),
            0);
  EXPECT_EQ(OrderOf(data), (SortOrder{2, 3, 1, 4, 5, 6, 0}));

  SortOrderDialog cancelled(TestFrame(), english, &data);
  EXPECT_EQ(RunModal(cancelled,
                     [&cancelled] {
                       // A key moved up and then cancelled leaves the data's order as it was.
                       DoubleClickLine(ChildrenOf<wxListBox>(cancelled).at(0), 6);
                       Click(ButtonLabelled(cancelled, "Cancel"));
                     }),
            0);
  EXPECT_EQ(OrderOf(data), (SortOrder{2, 3, 1, 4, 5, 6, 0}));
}

TEST_F(DatabaseDialogsTest, PlayersMoveBetweenTheListsAndOkHandsBackTheSelection) {
  // Names are stored in load order, which the selection flags follow: Zoe is index 1, Marc 3 and
  // maria 5.
  LoadPlayers({"brian", "Zoe", "Anna", "Marc", "Yann", "maria", "\xC9ric"});
  bool selected[7] = {false, true, false, false, false, false, false};
  data.SetPlayerSelection(selected);
  // The black-selected filter shows as the third radio button.
  data.SetPlayerFilter(BlackSelectedFilter);
  PlayerSelectionDialog dialog(TestFrame(), english, &data);
  EXPECT_EQ(dialog.GetTitle(), "Gvorna: Player restrictions");
  const int result = RunModal(dialog, [&dialog] {
    const auto lists = ChildrenOf<wxListBox>(dialog);
    wxListBox *chosen = lists.at(0);
    wxListBox *all = lists.at(1);
    EXPECT_EQ(Lines(chosen), std::vector<wxString>{" Zoe"});
    EXPECT_EQ(all->GetCount(), 7u);
    EXPECT_TRUE(ChildrenOf<wxRadioButton>(dialog).at(2)->GetValue()) << "the data's filter is on";

    // The filter ignores case, so "MAR" keeps Marc and maria.
    TypeInto(ChildrenOf<wxTextCtrl>(dialog).at(0), "MAR");
    EXPECT_EQ(Lines(all), (std::vector<wxString>{" Marc", " maria"}));
    DoubleClickLine(all, 1);
    EXPECT_EQ(Lines(chosen), (std::vector<wxString>{" Zoe", " maria"}));
    all->SetSelection(0);
    Click(ButtonLabelled(dialog, "Add"));
    // The chosen list is ordered by character code, capitals first, as " Marc", " Zoe", " maria"
    // shows.
    EXPECT_EQ(Lines(chosen), (std::vector<wxString>{" Marc", " Zoe", " maria"}));
    SaveScreenshot(&dialog, "players-english");

    // Double-clicking a chosen name removes it.
    DoubleClickLine(chosen, 1);
    EXPECT_EQ(Lines(chosen), (std::vector<wxString>{" Marc", " maria"}));
    chosen->SetSelection(0);
    Click(ButtonLabelled(dialog, "Delete"));
    EXPECT_EQ(Lines(chosen), std::vector<wxString>{" maria"});
    // Add all adds only what the filter shows, here Marc and maria, not all seven names.
    Click(ButtonLabelled(dialog, "Add all"));
    EXPECT_EQ(Lines(chosen), (std::vector<wxString>{" Marc", " maria"}));
    // The second radio button gives BothSelectedFilter on OK.
    Click(ChildrenOf<wxRadioButton>(dialog).at(1));
    Click(ButtonLabelled(dialog, "OK"));
  });
  EXPECT_EQ(result, 1);
  // Flags follow load order: Marc at 3 and maria at 5.
  EXPECT_EQ(Selection(data, 7, &ThorData::GetPlayerSelection),
            (std::vector<bool>{false, false, false, true, false, true, false}));
  EXPECT_EQ(data.GetPlayerFilter(), BothSelectedFilter);
}

TEST_F(DatabaseDialogsTest, CancelledPlayerChangesAreNotHandedBack) {
  LoadPlayers({"Anna", "Marc"});
  const std::vector<bool> before = Selection(data, 2, &ThorData::GetPlayerSelection);
  PlayerSelectionDialog dialog(TestFrame(), japanese, &data);
  EXPECT_EQ(RunModal(dialog,
                     [&dialog] {
                       Click(ButtonLabelled(dialog, japanese.Text(166)));
                       Click(ChildrenOf<wxRadioButton>(dialog).at(3));
                       SaveScreenshot(&dialog, "players-japanese");
                       Click(ButtonLabelled(dialog, japanese.Text(159)));
                     }),
            0);
  // After the closing button, the data still reports EitherSelectedFilter, the filter it had
  // before the radio button was clicked.
  EXPECT_EQ(data.GetPlayerFilter(), EitherSelectedFilter);
  EXPECT_EQ(Selection(data, 2, &ThorData::GetPlayerSelection), before);
}

TEST_F(DatabaseDialogsTest, TournamentsHaveNoFilterAndEmptyDataGivesEmptyLists) {
  {
    // With no tournaments, the dialog has no filter buttons and empty lists. Add and Delete all
    // then change nothing, and OK still returns 1.
    TournamentSelectionDialog empty(TestFrame(), english, &data);
    EXPECT_EQ(RunModal(empty,
                       [&empty] {
                         EXPECT_TRUE(ChildrenOf<wxRadioButton>(empty).empty());
                         for (const wxListBox *list : ChildrenOf<wxListBox>(empty))
                           EXPECT_EQ(list->GetCount(), 0u);
                         Click(ButtonLabelled(empty, "Add"));
                         Click(ButtonLabelled(empty, "Delete all"));
                         Click(ButtonLabelled(empty, "OK"));
                       }),
              1);
  }
  LoadTournaments(12);
  TournamentSelectionDialog dialog(TestFrame(), english, &data);
  EXPECT_EQ(dialog.GetTitle(), "Gvorna: Tournament restrictions");
  EXPECT_EQ(RunModal(dialog,
                     [&dialog] {
                       TypeInto(ChildrenOf<wxTextCtrl>(dialog).at(0), "t 1");
                       EXPECT_EQ(ChildrenOf<wxListBox>(dialog).at(1)->GetCount(), 3u) << "1, 10 and 11";
                       Click(ButtonLabelled(dialog, "Add all"));
                       SaveScreenshot(&dialog, "tournaments-english");
                       Click(ButtonLabelled(dialog, "OK"));
                     }),
            1);
  const std::vector<bool> flags = Selection(data, 12, &ThorData::GetTournamentSelection);
  // Add all takes only the three names shown, so exactly flags 1, 10 and 11 are set.
  EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 3);
  EXPECT_TRUE(flags[1] && flags[10] && flags[11]);
}

TEST_F(DatabaseDialogsTest, ThePublicArchiveFillsAndFiltersTheLists) {
  const std::filesystem::path archive = thor_test::public_thor_folder();
  // The archive's contents are not fixed, so only counts are checked: more than 3000 players, and
  // between 1 and 9 matches for "tamen".
  if (archive.empty())
    GTEST_SKIP() << "the public Thor archive is not beside the project";
  data.LoadPlayerDatabase((archive / "WTHOR.JOU").c_str());
  PlayerSelectionDialog dialog(TestFrame(), english, &data);
  RunModal(dialog, [&dialog, this] {
    wxListBox *all = ChildrenOf<wxListBox>(dialog).at(1);
    // The full list shows every player the data holds.
    EXPECT_EQ(static_cast<int>(all->GetCount()), data.GetPlayerCount());
    EXPECT_GT(data.GetPlayerCount(), 3000);
    TypeInto(ChildrenOf<wxTextCtrl>(dialog).at(0), "tamen");
    EXPECT_GE(all->GetCount(), 1u);
    EXPECT_LT(all->GetCount(), 10u);
    SaveScreenshot(&dialog, "players-archive-english");
  });
  data.LoadTournamentDatabase((archive / "WTHOR.TRN").c_str());
  TournamentSelectionDialog tournaments(TestFrame(), english, &data);
  RunModal(tournaments, [&tournaments, this] {
    // Every tournament in the archive appears in the full list.
    EXPECT_EQ(static_cast<int>(ChildrenOf<wxListBox>(tournaments).at(1)->GetCount()), data.GetTournamentCount());
    SaveScreenshot(&tournaments, "tournaments-archive-english");
  });
}

}  // namespace

// The menus and the tool bar in a real frame: labels in every language, the Database menu's
// extension, the tool bar's pictures and tips, and commands refused while their rule fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "support/ScratchDirectory.h"
#include "support/gui/GuiEvents.h"
#include "support/gui/Screenshot.h"
#include "texts/English.h"
#include "texts/Japanese.h"
#include "window/commands/CommandDispatcher.h"
#include "window/commands/CommandMenus.h"
#include "window/commands/CommandToolBar.h"
#include "window/commands/ToolBarButtons.h"

namespace {

// GVORNA_SOURCE_DIR names the source tree; when it is unset, the data folder is looked for below
// the current directory.
std::filesystem::path DataFolder() {
  const char *source = std::getenv("GVORNA_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") / "data";
}

// A frame with the main window's menus and tool bar, whose state the test sets.
class CommandFrame : public wxFrame {
 public:
  // Built like the main window: the menu bar and its items in English, then the tool bar and its
  // labels. The dispatcher gets a handler only for New game, and its callback records every
  // delivered command as a pair of its id and whether it ran.
  CommandFrame() : wxFrame(nullptr, wxID_ANY, "commands", wxPoint(0, 0), wxSize(900, 300)) {
    SetMenuBar(menus.CreateMenuBar(english));
    menus.PopulateMenus(english);
    toolBar = CreateCommandToolBar(this);
    LabelCommandToolBar(toolBar, english);
    dispatcher.Add(ID_NEW_GAME, &CommandFrame::OnNewGame);
    dispatcher.Bind(this, [this](int id, bool ran) { delivered.push_back({id, ran}); });
  }

  CommandState CommandStateNow() const { return state; }
  void OnNewGame(wxCommandEvent &) { newGames++; }

  English english;
  Japanese japanese;
  CommandMenus menus;
  wxToolBar *toolBar = nullptr;
  CommandDispatcher<CommandFrame> dispatcher;
  CommandState state;
  int newGames = 0;
  std::vector<std::pair<int, bool>> delivered;
};

class CommandSurface : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pictures are read relative to the working directory, as the program does.
    std::filesystem::current_path(DataFolder());
    frame = new CommandFrame();
    frame->Show();
    // Waits until the frame is really on screen, so that later captures and hit tests see it
    // drawn.
    RunEventsUntil([this] { return frame->IsShownOnScreen(); });
    RunPendingEvents();
  }
  void TearDown() override {
    // Destroy only schedules deletion; running pending events afterwards lets the frame go before
    // the next test builds another.
    frame->Destroy();
    RunPendingEvents();
  }
  // Lets the frame ask the rules, as it does when idle.
  void Refresh() {
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    // The condition never holds, so this simply runs events for 100 ms, letting the tool bar
    // redraw its enabled and greyed buttons before they are read or captured.
    RunEventsUntil([] { return false; }, std::chrono::milliseconds(100));
  }

  CommandFrame *frame = nullptr;
};

TEST_F(CommandSurface, MenuBarTitlesAndItemsFollowTheLanguage) {
  wxMenuBar *bar = frame->GetMenuBar();
  // Eight titles on the bar, the first being the English File menu.
  ASSERT_EQ(bar->GetMenuCount(), 8u);
  EXPECT_EQ(bar->GetMenuLabel(0), "&File");
  // Each item's label is its text of the language, and nothing else: the keys reach their commands
  // through the accelerator table, not through the labels.
  EXPECT_EQ(frame->menus.Item(ID_NEW_GAME)->GetItemLabel(), "New game");
  // Only plain items that are present from the start are compared. Separators have no label,
  // submenu entries are checked through their menus, and extended entries appear only after
  // ExtendDatabaseMenu.
  for (const MenuSpec &menu : AllMenus())
    for (const MenuEntry &entry : menu.entries)
      if (entry.kind != ItemKind::Separator && entry.kind != ItemKind::Submenu && !entry.extended) {
        // LabelSlot picks the entry's text slot; for New game, id 22, that is slot 28.
        EXPECT_EQ(frame->menus.Item(entry.id)->GetItemLabel(), frame->english.Text(LabelSlot(entry)))
            << "id " << entry.id;
      }
  // Changing the language takes three separate calls: the items, the bar titles and the tool bar's
  // labels. Each keeps its old texts if its own call is skipped.
  frame->menus.PopulateMenus(frame->japanese);
  frame->menus.PopulateMenuBar(bar, frame->japanese);
  LabelCommandToolBar(frame->toolBar, frame->japanese);
  // In the Japanese texts, slots 0 to 7 hold the eight bar titles in order.
  for (std::size_t i = 0; i < 8; i++)
    EXPECT_EQ(bar->GetMenuLabel(i), frame->japanese.Text(static_cast<int>(i)));
  EXPECT_EQ(frame->menus.Item(ID_NEW_GAME)->GetItemLabel(), frame->japanese.Text(28));
  // The tool tip is the item's label with its ampersands removed.
  EXPECT_EQ(frame->toolBar->GetToolShortHelp(ID_NEW_GAME), StripAmps(frame->japanese.Text(28)));
  SaveScreenshot(frame, "menus-japanese");
  // Back to English: every text as before.
  frame->menus.PopulateMenus(frame->english);
  frame->menus.PopulateMenuBar(bar, frame->english);
  LabelCommandToolBar(frame->toolBar, frame->english);
  // After the round trip, the title of menu 6 and the Learn game texts are exactly the English
  // ones again.
  EXPECT_EQ(bar->GetMenuLabel(6), "&Book Learning");
  EXPECT_EQ(frame->menus.Item(ID_LEARN_GAME)->GetItemLabel(), "&Learn game");
  EXPECT_EQ(frame->toolBar->GetToolShortHelp(ID_LEARN_GAME), "Learn game");
}

TEST_F(CommandSurface, DatabaseMenuGrowsOnceInTableOrder) {
  wxMenu *database = frame->GetMenuBar()->GetMenu(5);
  // Before extension, the Database menu has six items, led by Load game database.
  EXPECT_EQ(database->GetMenuItemCount(), 6u);
  EXPECT_EQ(database->FindItemByPosition(0)->GetId(), ID_LOAD_GAME_DB);
  frame->menus.ExtendDatabaseMenu();
  // The second call adds nothing: the menu grows once to 23 items. The lookup items and a
  // separator come first, and the original six follow from position 3.
  frame->menus.ExtendDatabaseMenu();
  frame->menus.PopulateMenus(frame->english);
  ASSERT_EQ(database->GetMenuItemCount(), 23u);
  EXPECT_EQ(database->FindItemByPosition(0)->GetId(), ID_LOOKUP_THIS);
  EXPECT_TRUE(database->FindItemByPosition(2)->IsSeparator());
  EXPECT_EQ(database->FindItemByPosition(3)->GetId(), ID_LOAD_GAME_DB);
  EXPECT_EQ(database->FindItemByPosition(22)->GetId(), ID_LIST_FIRST_1000);
  EXPECT_EQ(frame->menus.Item(ID_LOOKUP_ALL)->GetItemLabel(), "Look up &all positions");
  // Among the ids from first 100 to first 1000, only the given one ends up checked.
  frame->menus.CheckOne(ID_LIST_FIRST_100, ID_LIST_FIRST_1000, ID_LIST_FIRST_1000);
  EXPECT_TRUE(frame->menus.Item(ID_LIST_FIRST_1000)->IsChecked());
  EXPECT_FALSE(frame->menus.Item(ID_LIST_FIRST_100)->IsChecked());
}

TEST_F(CommandSurface, ToolBarHasEveryPictureAndGreysWhatMayNotRun) {
  wxToolBar *bar = frame->toolBar;
  // 24 buttons and 9 separators, the counts the command table test checks.
  ASSERT_EQ(bar->GetToolsCount(), 24u + 9u);
  for (const ToolButton &button : ToolBarButtons()) {
    const wxToolBarToolBase *tool = bar->FindById(button.id);
    ASSERT_NE(tool, nullptr) << button.bitmap;
    // Each picture must have loaded from the data folder's bitmaps.
    EXPECT_TRUE(tool->GetNormalBitmap().IsOk()) << button.bitmap;
  }
  // A game waiting for the user, with moves to take back and to step forward. New game and Take
  // back run, while Force move and Break replay stay grey.
  frame->state.readiness = WAITING_FOR_USER;
  frame->state.mode = GAME_MODE;
  frame->state.shownMoves = 4;
  frame->state.canStepForward = true;
  Refresh();
  EXPECT_TRUE(bar->GetToolEnabled(ID_NEW_GAME));
  EXPECT_TRUE(bar->GetToolEnabled(ID_TAKE_BACK));
  EXPECT_FALSE(bar->GetToolEnabled(ID_FORCE_MOVE));
  EXPECT_FALSE(bar->GetToolEnabled(ID_BREAK_REPLAY));
  const wxImage enabled = CaptureWindow(frame);
  SaveScreenshot(frame, "toolbar-enabled");

  // Only readiness changes. With the engine working, New game and Save game grey out, Take back
  // stays and Force move comes on. The menu item obeys the same rule as its button.
  frame->state.readiness = ENGINE_WORKING;
  Refresh();
  EXPECT_FALSE(bar->GetToolEnabled(ID_NEW_GAME));
  EXPECT_FALSE(bar->GetToolEnabled(ID_SAVE_GAME));
  EXPECT_TRUE(bar->GetToolEnabled(ID_TAKE_BACK));
  EXPECT_TRUE(bar->GetToolEnabled(ID_FORCE_MOVE));
  EXPECT_FALSE(frame->menus.Item(ID_NEW_GAME)->IsEnabled());
  const wxImage greyed = CaptureWindow(frame);
  SaveScreenshot(frame, "toolbar-greyed");
  ASSERT_TRUE(enabled.IsOk() && greyed.IsOk());
  // Each capture is RGB with 3 bytes a pixel, so this compares the first 60 rows of both. The
  // greying must change at least one byte there.
  EXPECT_NE(0, memcmp(enabled.GetData(), greyed.GetData(), static_cast<std::size_t>(enabled.GetWidth() * 60 * 3)));
}

TEST_F(CommandSurface, CommandsDeliveredWhileTheirRuleFailsAreRefused) {
  // What an accelerator delivers, even with the item disabled.
  const auto press = [this] {
    wxCommandEvent event(wxEVT_MENU, ID_NEW_GAME);
    // Sent straight to the frame, the event bypasses the item's enabled state; only the
    // dispatcher's check decides whether OnNewGame runs.
    frame->ProcessWindowEvent(event);
  };
  frame->state.readiness = ENGINE_WORKING;
  frame->state.mode = GAME_MODE;
  // With the engine working, the handler must not run.
  press();
  EXPECT_EQ(frame->newGames, 0);
  frame->state.readiness = READY;
  press();
  EXPECT_EQ(frame->newGames, 1);
  // READY again, but in set-up mode the rule fails once more.
  frame->state.mode = SETUP_MODE;
  press();
  EXPECT_EQ(frame->newGames, 1);
  // Every delivery is reported, refused ones with false; 22 is ID_NEW_GAME.
  EXPECT_EQ(frame->delivered, (std::vector<std::pair<int, bool>>{{22, false}, {22, true}, {22, false}}));
}

TEST(ToolPictures, MissingOrDamagedPicturesGivePlainButtons) {
  ScratchDirectory scratch(ScratchDirectory::WorkIn::Yes);
  // Created in the scratch directory, since WorkIn::Yes makes it the working directory.
  std::filesystem::create_directory("bitmaps");
  scratch.write("bitmaps/NewGame.bmp", std::string_view("BM not a picture"));
  // NewGame.bmp exists but holds no picture, and Stopth.bmp does not exist at all. Both must still
  // give a valid 24 by 24 bitmap.
  for (const char *name : {"NewGame", "Stopth"}) {
    const wxBitmap picture = LoadToolPicture(name);
    ASSERT_TRUE(picture.IsOk()) << name;
    EXPECT_EQ(picture.GetSize(), wxSize(24, 24)) << name;
  }
}

}  // namespace

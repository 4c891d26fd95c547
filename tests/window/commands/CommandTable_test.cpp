// The command table: every command once, labels in all eight languages, the tool bar, the
// accelerators and which commands stay available while the engine thinks.
#include "window/commands/CommandTable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/InterfaceLanguages.h"
#include "window/commands/Accelerators.h"
#include "window/commands/CommandId.h"
#include "window/commands/CommandMenus.h"
#include "window/commands/ToolBarButtons.h"

namespace {

// Every entry of every menu that is not a separator.
std::vector<MenuEntry> LabelledEntries() {
  // Submenu entries are kept, since they carry labels too.
  std::vector<MenuEntry> entries;
  for (const MenuSpec &menu : AllMenus())
    for (const MenuEntry &entry : menu.entries)
      if (entry.kind != ItemKind::Separator)
        entries.push_back(entry);
  return entries;
}

TEST(CommandTable, EveryMenuOnceAndEveryCommandIdOnce) {
  std::set<MenuKey> keys;
  for (const MenuSpec &menu : AllMenus())
    EXPECT_TRUE(keys.insert(menu.key).second);
  EXPECT_EQ(keys.size(), static_cast<std::size_t>(MENU_COUNT));

  std::map<int, int> uses;
  for (const MenuEntry &entry : LabelledEntries())
    uses[entry.id]++;
  // 150 entries carry a label.
  EXPECT_EQ(LabelledEntries().size(), 150u);
  for (int id = ID_MENU_COMMAND_FIRST; id <= ID_MENU_COMMAND_LAST; id++) {
    // Every id from first to last appears once, except two. ID_OPTIONS_SUBMENU is carried by both
    // Options submenu entries, and id 102, just below the language ids that start at 103, by none.
    const int expected = id == ID_OPTIONS_SUBMENU ? 2 : id == 102 ? 0 : 1;
    EXPECT_EQ(uses[id], expected) << "id " << id;
  }
  // Each submenu is opened by exactly one entry.
  std::set<MenuKey> opened;
  for (const MenuEntry &entry : LabelledEntries()) {
    if (entry.kind == ItemKind::Submenu) {
      EXPECT_TRUE(opened.insert(entry.submenu).second);
    }
  }
  // The eight bar menus are opened from the bar, so every other menu, MENU_COUNT - 8 of them,
  // needs exactly one opening entry.
  EXPECT_EQ(opened.size(), static_cast<std::size_t>(MENU_COUNT - 8));
}

TEST(CommandTable, DatabaseMenuShowsSixCommandsUntilExtended) {
  std::vector<int> standard;
  for (const MenuEntry &entry : MenuOf(MenuKey::Database).entries)
    if (!entry.extended)
      standard.push_back(entry.id);
  // Until the menu is extended, only ids 130 to 135 show: Load game database through Display
  // loaded databases.
  EXPECT_EQ(standard, (std::vector<int>{130, 131, 132, 133, 134, 135}));
}

TEST(CommandTable, LabelSlotsFollowTheRuleAndItsExceptions) {
  for (const MenuEntry &entry : LabelledEntries()) {
    // The usual rule is slot = id + 6, so New game, id 22, uses slot 28. Skipped here are the
    // shared submenu id, every id from ID_LOOKUP_THIS on, and 14 and 15; their slots are checked
    // below by their English text.
    if (entry.id == ID_OPTIONS_SUBMENU || entry.id >= ID_LOOKUP_THIS || entry.id == 14 || entry.id == 15)
      continue;
    EXPECT_EQ(LabelSlot(entry), entry.id + 6) << "id " << entry.id;
  }
  // The exceptions, read in English.
  const English english;
  const std::map<int, std::string> labels = {
      {13, "PGN game"},
      {14, "game as SGF"},
      {15, "game as text"},
      {16, "game as HTML"},
      {127, "Force computer to move"},
      {128, "&Look up this position"},
      {129, "Look up &all positions"},
      {130, "Load &game database"},
      {135, "&Display loaded databases"},
      {136, "&Player restrictions"},
      {144, "&Specify sorting order"},
      {146, "List first 1000 matches"},
      {147, "&Learn game"},
      {151, "&Online help"},
  };
  for (const auto &[id, label] : labels)
    EXPECT_EQ(english.Text(CommandLabelSlot(id)).utf8_string(), label) << "id " << id;
  std::vector<std::string> optionSubmenus;
  // Both Options submenus share one id, so LabelSlot must tell them apart by the entry itself.
  for (const MenuEntry &entry : MenuOf(MenuKey::Options).entries)
    if (entry.kind == ItemKind::Submenu)
      optionSubmenus.push_back(english.Text(LabelSlot(entry)).utf8_string());
  EXPECT_EQ(optionSubmenus, (std::vector<std::string>{"Language", "Disc flip animation"}));
  std::vector<std::string> titles;
  for (MenuKey key : MenuBarMenus())
    titles.push_back(english.Text(MenuBarTitleSlot(key)).utf8_string());
  EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Game", "&Vorna Settings", "&Options", "&Tools", "&Database",
                                              "&Book Learning", "&Help"}));
}

TEST(CommandTable, EveryLabelExistsInAllEightLanguagesAndDiffersFromItsNeighbours) {
  for (const auto &language : InterfaceLanguages()) {
    // Slot 0 holds the first bar title, so failures name the language by its File menu.
    SCOPED_TRACE(language->Text(0).utf8_string());
    for (MenuKey key : MenuBarMenus())
      EXPECT_FALSE(language->Text(MenuBarTitleSlot(key)).empty());
    for (const MenuSpec &menu : AllMenus()) {
      std::set<wxString> seen;
      for (const MenuEntry &entry : menu.entries) {
        if (entry.kind == ItemKind::Separator)
          continue;
        const wxString label = language->Text(LabelSlot(entry));
        EXPECT_FALSE(label.empty()) << "id " << entry.id;
        // A label ending in a lone ampersand would mark no letter.
        EXPECT_FALSE(label.EndsWith("&")) << "id " << entry.id;
        // Labels are compared without ampersands, so two items differing only in where their
        // mnemonic sits still count as repeats.
        EXPECT_TRUE(seen.insert(StripAmps(label)).second) << "id " << entry.id << " repeats " << label;
      }
    }
  }
}

// A doubled ampersand is a literal one and is skipped. The letter comes back in lower case, so
// "&Load game" gives 'l'. With no letter after a single ampersand, the result is 0.
TEST(CommandTable, MnemonicIsTheLetterAfterASingleAmpersand) {
  EXPECT_EQ(Mnemonic("E&xit"), 'x');
  EXPECT_EQ(Mnemonic("&Load game"), 'l');
  EXPECT_EQ(Mnemonic("Black && white &board"), 'b');
  EXPECT_EQ(Mnemonic("Black && white"), 0);
  EXPECT_EQ(Mnemonic("New game"), 0);
  EXPECT_EQ(Mnemonic("trailing &"), 0);
}

// Alt and a letter reach one item of an open menu, and one title of the menu bar. English's letters
// are fixed, and in a few menus two items share one (Alt and the letter then step between them);
// Japanese takes English's letters. So two items may share a letter only where both carry their
// English letter and English shares it.
TEST(CommandTable, NoTwoItemsOfAMenuShareAMnemonicUnlessTheirEnglishLabelsDo) {
  const English english;
  // True only when both slots' English labels mark that same letter.
  const auto shared_in_english = [&english](int slot, int other_slot, wxUniChar letter) {
    return Mnemonic(english.Text(slot)) == letter && Mnemonic(english.Text(other_slot)) == letter;
  };
  for (const auto &language : InterfaceLanguages()) {
    SCOPED_TRACE(language->Text(0).utf8_string());
    std::map<wxUniChar, wxString> titles;
    for (MenuKey key : MenuBarMenus()) {
      const wxString title = language->Text(MenuBarTitleSlot(key));
      if (const wxUniChar letter = Mnemonic(title); letter != 0) {
        // Titles on the bar get no exception: any second title with a letter already used fails.
        const auto [other, added] = titles.emplace(letter, title);
        EXPECT_TRUE(added) << title << " and " << other->second;
      }
    }
    for (const MenuSpec &menu : AllMenus()) {
      std::map<wxUniChar, int> letters;
      for (const MenuEntry &entry : menu.entries) {
        if (entry.kind == ItemKind::Separator)
          continue;
        const int slot = LabelSlot(entry);
        const wxString label = language->Text(slot);
        if (const wxUniChar letter = Mnemonic(label); letter != 0) {
          // letters keeps the first slot seen for each letter, and a later clash passes only if
          // English shares that letter between the same two slots.
          const auto [other, added] = letters.emplace(letter, slot);
          EXPECT_TRUE(added || shared_in_english(slot, other->second, letter))
              << label << " and " << language->Text(other->second);
        }
      }
    }
  }
}

TEST(CommandTable, ToolBarButtonsRunMenuCommandsWithTipsWithoutMnemonics) {
  const auto buttons = ToolBarButtons();
  ASSERT_EQ(buttons.size(), 24u);
  std::set<std::string> names;
  std::vector<int> separatorsAfter;
  for (std::size_t i = 0; i < buttons.size(); i++) {
    EXPECT_NE(FindCommand(buttons[i].id), nullptr) << buttons[i].bitmap;
    EXPECT_TRUE(names.insert(buttons[i].bitmap).second);
    // Positions count from 1, so 6 means a separator after the sixth button.
    if (buttons[i].separatorAfter)
      separatorsAfter.push_back(static_cast<int>(i) + 1);
  }
  EXPECT_EQ(separatorsAfter, (std::vector<int>{6, 10, 11, 15, 16, 18, 20, 22, 23}));
  const English english;
  EXPECT_EQ(StripAmps(english.Text(CommandLabelSlot(buttons[0].id))), "New game");
  // Tips come from labels through StripAmps, which drops the mnemonic's ampersand.
  EXPECT_EQ(StripAmps("&Learn game"), "Learn game");
  // The pictures named for the diagonals run the reflections their pictures show.
  EXPECT_EQ(buttons[12].id, ID_REFLECT_UPWARD);
  EXPECT_EQ(buttons[13].id, ID_REFLECT_DOWNWARD);
}

TEST(CommandTable, AcceleratorsRunCommandsAndTheFrameTakesOnlyModifiedKeys) {
  const auto keys = Accelerators();
  ASSERT_EQ(keys.size(), 20u);
  std::multiset<int> frameCommands;
  for (const AcceleratorKey &key : keys) {
    const bool menuCommand = FindCommand(key.id) != nullptr;
    // Board keys are ID_NOTHING or ids from ID_KEY_SPACE to ID_KEY_LEFT. Each key must be exactly
    // one of a menu command or a board key.
    const bool boardKey = key.id == ID_NOTHING || (key.id >= ID_KEY_SPACE && key.id <= ID_KEY_LEFT);
    EXPECT_NE(menuCommand, boardKey) << key.keyCode;
    EXPECT_EQ(TakenByFrame(key), menuCommand) << key.keyCode;
    if (TakenByFrame(key))
      frameCommands.insert(key.id);
  }
  // A multiset, because some commands have several keys: 114 three and 116 two. 22 is New game.
  EXPECT_EQ(frameCommands, (std::multiset<int>{22, 114, 114, 114, 116, 116, 118, 125, 127}));
}

// The commands enabled for a state, among all menu commands.
std::set<int> EnabledCommands(const CommandState &state) {
  std::set<int> enabled;
  for (const MenuEntry &entry : LabelledEntries())
    if (entry.kind != ItemKind::Submenu && IsEnabled(entry.rule, state))
      enabled.insert(entry.id);
  return enabled;
}

// Expands inclusive ranges, so {ID_EXIT, ID_EXIT} gives one id.
std::set<int> Ids(std::initializer_list<std::pair<int, int>> ranges) {
  std::set<int> ids;
  for (const auto &[first, last] : ranges)
    for (int id = first; id <= last; id++)
      ids.insert(id);
  return ids;
}

TEST(CommandTable, WhileTheEngineThinksOnlyForceTakeBackAndSettingsWithoutSearchesRun) {
  CommandState thinking;
  thinking.readiness = ENGINE_WORKING;
  thinking.mode = GAME_MODE;
  thinking.shownMoves = 3;
  thinking.canStepForward = true;
  thinking.gameLearnable = true;
  // Every flag allows its commands, so only readiness can keep a command off.
  thinking.gameDatabaseLoaded = thinking.playerDatabaseLoaded = thinking.tournamentDatabaseLoaded = true;
  // Exit, spy, the book, midgame and position-table items, the Options menu, About and help;
  // learning would search inside the running search.
  const std::set<int> expected = Ids({{ID_EXIT, ID_EXIT},
                                      {ID_SPY, ID_SPY},
                                      {ID_USE_BOOK, ID_HASH_LAST},
                                      {ID_VIEW_MOVES, ID_PAUSE},
                                      {ID_LANGUAGE_FIRST, ID_ANIMATION_SLOW},
                                      {ID_TAKE_BACK, ID_TAKE_BACK},
                                      {ID_FORCE_MOVE, ID_FORCE_MOVE},
                                      {ID_ABOUT, ID_ONLINE_HELP}});
  EXPECT_EQ(EnabledCommands(thinking), expected);
  // With no move shown, Take back goes grey even while the engine thinks.
  thinking.shownMoves = 0;
  EXPECT_FALSE(EnabledCommands(thinking).contains(ID_TAKE_BACK));
}

TEST(CommandTable, SettingUpABoardDisablesPlayCommands) {
  CommandState setup;
  // Moves shown and a line to step forward on, so the set-up mode alone turns off the play, file,
  // level, time and database commands listed.
  setup.mode = SETUP_MODE;
  setup.readiness = WAITING_FOR_USER;
  setup.shownMoves = 5;
  setup.canStepForward = true;
  const std::set<int> enabled = EnabledCommands(setup);
  for (int id :
       {ID_LOAD_GAME, ID_SAVE_GAME, ID_EXPORT_BOARD_EPS, ID_NEW_GAME, ID_SETUP_BOARD, ID_FUNCTION_WHITE, ID_DEPTH_FIRST,
        ID_TIME_NONE, ID_TAKE_BACK, ID_STEP_FORWARD, ID_EDIT_INFO, ID_LOAD_GAME_DB, ID_LEARNING_PARAMETERS})
    EXPECT_FALSE(enabled.contains(id)) << "id " << id;
  // Negamax book and View moves stay, in line with the rules table's set-up column.
  EXPECT_TRUE(enabled.contains(ID_NEGAMAX_BOOK));
  EXPECT_TRUE(enabled.contains(ID_VIEW_MOVES));
}

TEST(CommandTable, RuleOfCommandsWithoutAMenuItemIsAlways) {
  // Ids with no menu item, such as key and tool bar ids, get Always; so does the shared submenu
  // id.
  EXPECT_EQ(RuleOf(ID_KEY_SPACE), UpdateRule::Always);
  EXPECT_EQ(RuleOf(ID_TOOL_BAR), UpdateRule::Always);
  EXPECT_EQ(RuleOf(ID_NEW_GAME), UpdateRule::Awake);
  EXPECT_EQ(RuleOf(ID_OPTIONS_SUBMENU), UpdateRule::Always);
}

}  // namespace

// The keys that choose a command from the menu bar, found through the command table.
#include "MenuPaths.h"

#include <cctype>
#include <optional>

#include <gtest/gtest.h>

#include "model/OthelloGame.h"
#include "texts/Language.h"
#include "window/commands/CommandTable.h"

namespace {

struct Place {
  MenuKey menu;
  std::size_t index;
};

// Where the entry stands: the command's item, or the entry that opens a submenu.
std::optional<Place> FindEntry(bool submenuEntry, int id, MenuKey submenu) {
  for (const MenuSpec &menu : AllMenus())
    for (std::size_t i = 0; i < menu.entries.size(); i++) {
      const MenuEntry &entry = menu.entries[i];
      const bool isSubmenu = entry.kind == ItemKind::Submenu;
      if (isSubmenu == submenuEntry && (submenuEntry ? entry.submenu == submenu : entry.id == id))
        return Place{menu.key, i};
    }
  return std::nullopt;
}

// How many entries before the one at the index the arrow keys stop at: shown, no separator, and
// enabled. The Database menu shows all its entries once all three kinds of database are loaded.
int StepsTo(const MenuSpec &menu, std::size_t index, const CommandState &state) {
  const bool extended = state.gameDatabaseLoaded && state.playerDatabaseLoaded && state.tournamentDatabaseLoaded;
  int steps = 0;
  for (std::size_t i = 0; i < index; i++) {
    const MenuEntry &entry = menu.entries[i];
    if (entry.kind != ItemKind::Separator && (extended || !entry.extended) && IsEnabled(entry.rule, state))
      steps++;
  }
  return steps;
}

void AddSteps(std::vector<std::string> &keys, int steps) { keys.insert(keys.end(), steps, "Down"); }

}  // namespace

std::string OpenMenuKey(const Language &language, int titleSlot) {
  const std::string title = language.Text(titleSlot).utf8_string();
  const std::size_t mark = title.find('&');
  EXPECT_TRUE(mark != std::string::npos && mark + 1 < title.size() &&
              std::isalpha(static_cast<unsigned char>(title[mark + 1])))
      << title;
  return std::string("alt+") + static_cast<char>(std::tolower(static_cast<unsigned char>(title[mark + 1])));
}

std::vector<std::string> KeysForCommand(int commandId, const CommandState &state, const Language &language) {
  const std::optional<Place> item = FindEntry(false, commandId, MenuKey::File);
  EXPECT_TRUE(item) << "no menu holds command " << commandId;
  if (!item)
    return {};
  // A command of a submenu is reached through the entry of its menu-bar menu that opens it.
  const std::optional<Place> opener = FindEntry(true, 0, item->menu);
  const Place top = opener ? *opener : *item;
  std::vector<std::string> keys = {OpenMenuKey(language, MenuBarTitleSlot(top.menu))};
  AddSteps(keys, StepsTo(MenuOf(top.menu), top.index, state));
  if (opener) {
    keys.push_back("Right");
    AddSteps(keys, StepsTo(MenuOf(item->menu), item->index, state));
  }
  keys.push_back("Return");
  return keys;
}

std::string MenuTitles(const Language &language) {
  std::string titles;
  for (MenuKey key : MenuBarMenus()) {
    if (!titles.empty())
      titles += '|';
    titles += language.Text(MenuBarTitleSlot(key)).utf8_string();
  }
  return titles;
}

CommandState IdleState(ModeType mode, const OthelloGame &shown) {
  CommandState state;
  state.mode = mode;
  state.readiness = WAITING_FOR_USER;
  state.shownMoves = shown.GetNumberOfMoves();
  state.shownGameOver = shown.IsGameOver();
  return state;
}

// The command table of the main window as data: its menus with their items, submenus and
// separators, each item's kind, label slot and update rule.
#pragma once

#include <span>
#include <vector>

#include "UpdateRules.h"

// The eight menus of the menu bar and their ten submenus.
enum class MenuKey {
  File,
  Import,
  Export,
  Game,
  EngineSettings,
  Function,
  SearchDepth,
  Time,
  Book,
  Midgame,
  PositionTable,
  Options,
  Language,
  Animation,
  Tools,
  Database,
  BookLearning,
  Help,
};
constexpr int MENU_COUNT = 18;

enum class ItemKind { Normal, Check, Submenu, Separator };

struct MenuEntry {
  ItemKind kind;
  int id;           // the command id; 0 for a separator
  UpdateRule rule;  // Always for submenu entries and separators
  MenuKey submenu;  // the menu a submenu entry opens
  bool extended;    // shown only once the Database menu is extended
};

struct MenuSpec {
  MenuKey key;
  std::vector<MenuEntry> entries;  // top to bottom
};

// The 18 menus, each once.
const std::vector<MenuSpec> &AllMenus();
const MenuSpec &MenuOf(MenuKey key);
// The menus of the menu bar, left to right.
std::span<const MenuKey> MenuBarMenus();
// The text slot of a menu bar title (0-7).
int MenuBarTitleSlot(MenuKey key);

// The text slot of an entry's label; every entry has one but separators.
int LabelSlot(const MenuEntry &entry);
// The text slot of a command's label, its tool tip when it has a button (ids 2-151, not the
// submenu entries).
int CommandLabelSlot(int id);
// The menu entry of a command, or null when no menu holds it (keys, buttons).
const MenuEntry *FindCommand(int id);
// The update rule of a command; Always when no menu holds it.
UpdateRule RuleOf(int id);

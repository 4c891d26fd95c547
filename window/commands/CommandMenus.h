// The main window's menus, built from the command table and labelled from the current language.
#pragma once

#include <array>
#include <map>
#include <memory>

#include "CommandTable.h"

class Language;
class wxString;
class wxUniChar;
class wxMenu;
class wxMenuBar;
class wxMenuItem;

// Every menu item exists from construction on; the Database menu first holds its six load, save
// and display commands and receives the others when it is extended. The menu bar owns the menus
// once it is made; the items the Database menu does not show yet are owned here.
class CommandMenus {
 public:
  CommandMenus();
  ~CommandMenus();
  CommandMenus(const CommandMenus &) = delete;
  CommandMenus &operator=(const CommandMenus &) = delete;

  // A new menu bar with the eight menus, titled in the language; the frame takes it.
  wxMenuBar *CreateMenuBar(const Language &language);
  // Labels every item shown, and the titles of the menu bar.
  void PopulateMenus(const Language &language);
  void PopulateMenuBar(wxMenuBar *bar, const Language &language);

  // Shows the whole Database menu; later calls change nothing.
  void ExtendDatabaseMenu();
  bool DatabaseMenuExtended() const { return extended; }

  // The item of a command, or null for ids without one.
  wxMenuItem *Item(int id) const;
  void Check(int id, bool on);
  // Checks the chosen item of a group of check items first..last and unchecks the others; an id
  // outside the group unchecks them all.
  void CheckOne(int first, int last, int chosen);

 private:
  // The items of one menu in table order, with new separators; submenu entries included.
  void AppendEntries(const MenuSpec &spec, bool withExtended);
  wxMenu *Menu(MenuKey key) const { return menus[static_cast<std::size_t>(key)]; }

  std::array<wxMenu *, MENU_COUNT> menus{};
  // Command items by id, and the submenu entries in table order.
  std::map<int, wxMenuItem *> items;
  std::map<MenuKey, wxMenuItem *> submenuEntries;
  // Database items not yet in their menu.
  std::map<int, std::unique_ptr<wxMenuItem>> heldBack;
  bool extended = false;
  // A menu bar holds the menus.
  bool attached = false;
};

// The text without its mnemonic marks, as tool tips show it.
wxString StripAmps(const wxString &text);
// The letter a single "&" marks, lower case, or 0 when the text has none ("&&" is an ampersand).
wxUniChar Mnemonic(const wxString &text);

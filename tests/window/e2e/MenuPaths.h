// The keys a user presses to choose a command from the menu bar: Alt and the menu's mnemonic,
// then arrows past the items that can be chosen at the time, into submenus, and Return.
#pragma once

#include <string>
#include <vector>

#include "window/commands/UpdateRules.h"

class Language;
class OthelloGame;

// Alt and the mnemonic of the menu bar title in the text slot; it opens the menu with its first
// item that can be chosen selected.
std::string OpenMenuKey(const Language &language, int titleSlot);

// The keys that choose the command in the window's state: menus skip the items their rules
// disable, so the state decides how many steps lead to the item.
std::vector<std::string> KeysForCommand(int commandId, const CommandState &state, const Language &language);

// The menu bar's titles as the program reports them ("menus"), "|" between them.
std::string MenuTitles(const Language &language);

// The state of a window that waits for the user in the session, showing the game.
CommandState IdleState(ModeType mode, const OthelloGame &shown);

// What the Database and Book Learning menus' commands decide, apart from the windows they show:
// when the Database menu is completed, which notes the board shows, how many matches are listed,
// what each database file chooser asks for, and the wait box of the book's long operations.
#pragma once

#include <optional>
#include <string>

#include <wx/string.h>

class Language;

// The Database menu is completed once, by the first loading command after which game, player and
// tournament databases are all loaded.
bool CompletesDatabaseMenu(bool extended, bool gameLoaded, bool playerLoaded,
                           bool tournamentLoaded);

// The board writes either the next moves' frequencies or their win rates, never both: the flag is
// inverted, and switching it on switches the other off. True when the other was switched off.
bool ToggleExclusive(bool &flag, bool &other);

// How many matches the list-first command lists at most; none for any other id.
std::optional<int> ListLengthOf(int listFirstId);

// The database files the Database menu asks for.
enum class DatabaseFile {
  GameDatabases,  // one or several at once
  PlayerDatabase,
  TournamentDatabase,
  LoadedConfiguration,
  SavedConfiguration,
};

struct DatabaseSelector {
  wxString message;   // without "&"
  wxString wildcard;  // label and pattern pairs, extensions in both cases, no "|" at the end
  bool saving;        // a save chooser asks before it overwrites
  bool several;       // several files may be chosen
};

DatabaseSelector DatabaseSelectorOf(DatabaseFile file, const Language &language);

// The directory part of a chosen file's path, where the next database chooser starts; as bytes.
std::string DatabaseDirectoryOf(const std::string &path);

// The wait box shown while the book is learnt or negamaxed.
enum class BookTask { Learn, Negamax };

struct WaitBoxTexts {
  wxString title;
  wxString text;
};

WaitBoxTexts WaitBoxOf(BookTask task, const Language &language);

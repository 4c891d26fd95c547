// The front-end's model of the Thor game databases: sets the Thor module up, loads game, player and
// tournament files into it, keeps the user's selections and passes every setting on to the module's
// filters and sort order, and reads and writes the list of loaded files as a configuration file.
// Failures are shown as warnings in the current language.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "PlayerFilterType.h"

class DisplayInterface;
class Language;

// A name from a Thor file (Latin-1 in the public archive) as text.
wxString ThorNameText(const char *name);

// Kinds of loaded database, as the configuration file names them.
enum DbType { PlayerDatabase = 0, TournamentDatabase = 1, GameDatabase = 2 };

// Ranges (first, last) of player or tournament numbers, both included.
using SelectionRanges = std::set<std::pair<int, int>>;

class ThorData {
 public:
  static constexpr int sort_key_count = 7;
  // The sort order and the year filter before the user changes them.
  static constexpr int default_sort_order[sort_key_count] = {2, 3, 1, 4, 5, 6, 0};
  static constexpr int default_first_year = 1970;
  // The current year, so that the newest games are found.
  static int DefaultLastYear();

  // Sets the Thor module up with the categories, sort order and years below; the owning window's
  // language is that of the warnings.
  explicit ThorData(DisplayInterface *window);
  ThorData(const ThorData &) = delete;
  ThorData &operator=(const ThorData &) = delete;

  void SetLanguage(const Language *language);

  // Sort order: seven key codes 0 to 6 in priority order (0 year oldest first, 1 newest first,
  // 2 black's name, 3 white's name, 4 tournament, 5 black's score, 6 white's score).
  void SetDefaultSortOrder();
  void GetSortOrder(int *order) const;
  void SetSortOrder(const int *order);
  // True when each of the seven codes is 0 to 6; repeats are allowed.
  static bool ValidSortOrder(const int *order);

  void DisplayHumanHumanGames(bool show);
  void DisplayHumanProgramGames(bool show);
  void DisplayProgramProgramGames(bool show);

  void SetPlayerFilter(PlayerFilterType filter);
  PlayerFilterType GetPlayerFilter() const { return playerFilter; }
  void SetFirstYearFilter(int year);
  void SetLastYearFilter(int year);
  int GetFirstYearFilter() const { return firstYear; }
  int GetLastYearFilter() const { return lastYear; }

  // How many matches the database matches window lists at most, and the limit of the list it
  // shows now (the window sets it when it fills its list).
  void SetMaxDisplay(int count) { maxDisplay = count; }
  int GetMaxDisplay() const { return maxDisplay; }
  void SetListingLimit(int count) { listingLimit = count; }
  int GetListingLimit() const { return listingLimit; }

  bool PlayerDatabaseLoaded() const { return playerDatabaseLoaded; }
  bool TournamentDatabaseLoaded() const { return tournamentDatabaseLoaded; }
  bool AnyGameDatabaseLoaded() const { return gameDatabaseLoaded; }

  // Game databases: their number, and one entry per database, by year, oldest first.
  int GetDatabaseCount() const;
  void GetDatabaseYears(int *years) const;
  void GetDatabaseSizes(int *sizes) const;

  // 0 and empty names while the file is not loaded; "< Not available >" outside the list.
  int GetPlayerCount() const { return static_cast<int>(playerSelection.size()); }
  wxString GetPlayerName(int index) const;
  int GetTournamentCount() const { return static_cast<int>(tournamentSelection.size()); }
  wxString GetTournamentName(int index) const;

  // One flag per player (tournament); copied out and in only while that file is loaded.
  void GetPlayerSelection(bool *selected) const;
  void SetPlayerSelection(const bool *selected);
  void TransferPlayerSelection();
  // The selection to apply when the player file is loaded.
  void InitPlayerSelection(const SelectionRanges &ranges) { playerRanges = ranges; }
  void GetTournamentSelection(bool *selected) const;
  void SetTournamentSelection(const bool *selected);
  void TransferTournamentSelection();
  void InitTournamentSelection(const SelectionRanges &ranges) { tournamentRanges = ranges; }

  // Loading; failures are shown as warnings. A player or tournament file is loaded only once.
  void LoadGameDatabase(const char *path);
  void LoadPlayerDatabase(const char *path);
  void LoadTournamentDatabase(const char *path);
  // Loads every file a configuration lists, then shows the loaded databases. Each file that cannot
  // be loaded is warned about as it fails, and the reading goes on. A bad line ends the reading
  // with a warning that the configuration is corrupt; the databases are not shown then.
  void LoadDatabaseConfiguration(const char *path);
  // Writes one line per loaded file in load order.
  void SaveDatabaseConfiguration(const char *path);

  void CreateNewEntry(DbType type, const char *path);

 private:
  struct LoadedDatabase {
    DbType type;
    std::string path;
  };

  // Shows the slot's text with the path.
  void Warn(int slot, const char *path) const;
  void LoadDatabase(DbType type, const char *path);
  void SetCategory(int bit, bool show);
  void PassYears();

  DisplayInterface *window;
  const Language *language;
  bool playerDatabaseLoaded = false;
  bool tournamentDatabaseLoaded = false;
  bool gameDatabaseLoaded = false;
  int maxDisplay = 100;
  int listingLimit = 0;
  std::vector<bool> playerSelection;  // by player number, once the player file is loaded
  SelectionRanges playerRanges;
  PlayerFilterType playerFilter = EitherSelectedFilter;
  std::vector<bool> tournamentSelection;
  SelectionRanges tournamentRanges;
  int categories = HumanHumanGames | HumanProgramGames | ProgramProgramGames;
  int firstYear = default_first_year;
  int lastYear = DefaultLastYear();
  int sortOrder[sort_key_count] = {};
  std::vector<LoadedDatabase> loadedDatabases;  // every successful load, in load order
};

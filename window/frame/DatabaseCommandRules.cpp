// The decisions of the Database and Book Learning menus' commands.
#include "window/frame/DatabaseCommandRules.h"

#include <filesystem>

#include "display/FileChooser.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"
#include "window/commands/CommandId.h"
#include "window/commands/CommandMenus.h"

bool CompletesDatabaseMenu(bool extended, bool gameLoaded, bool playerLoaded,
                           bool tournamentLoaded) {
  // True only while the menu is not yet extended and all three databases are loaded, so the menu
  // is completed once.
  return !extended && gameLoaded && playerLoaded && tournamentLoaded;
}

bool ToggleExclusive(bool &flag, bool &other) {
  // Flips flag first. Other is cleared only when flag became true while other was set. For
  // example, false and true give true and false, with the result true.
  flag = !flag;
  if (!flag || !other)
    return false;
  other = false;
  return true;
}

std::optional<int> ListLengthOf(int listFirstId) {
  // Only the two list commands have a length. Any other id gives none.
  switch (listFirstId) {
    case ID_LIST_FIRST_100: return 100;
    case ID_LIST_FIRST_1000: return 1000;
    default: return std::nullopt;
  }
}

DatabaseSelector DatabaseSelectorOf(DatabaseFile file, const Language &language) {
  // One filter serves both loading and saving a configuration. Only the saving field tells those
  // choosers apart.
  const wxString configurations =
      FileFilter("Gvorna " + language.Text(TXT_DATABASE_CONFIGURATIONS), "cfg");
  switch (file) {
    case DatabaseFile::GameDatabases:
      return {StripAmps(language.Text(TXT_LOAD_GAME_DATABASE)),
              FileFilter(language.Text(TXT_THOR_GAME_DATABASES), "wtb"), false, true};
    case DatabaseFile::PlayerDatabase:
      return {StripAmps(language.Text(TXT_LOAD_PLAYER_DATABASE)),
              FileFilter(language.Text(TXT_THOR_PLAYER_DATABASES), "jou"), false, false};
    case DatabaseFile::TournamentDatabase:
      return {StripAmps(language.Text(TXT_LOAD_TOURNAMENT_DATABASE)),
              FileFilter(language.Text(TXT_THOR_TOURNAMENT_DATABASES), "trn"), false, false};
    case DatabaseFile::LoadedConfiguration:
      return {StripAmps(language.Text(TXT_LOAD_DATABASE_CONFIG)), configurations, false, false};
    case DatabaseFile::SavedConfiguration:
      return {StripAmps(language.Text(TXT_SAVE_DATABASE_CONFIG)), configurations, true, false};
  }
  // Reached only for a file value outside the enum.
  return {};
}

std::string DatabaseDirectoryOf(const std::string &path) {
  // A bare file name has an empty parent path, so it gives an empty string.
  return std::filesystem::path(path).parent_path().string();
}

WaitBoxTexts WaitBoxOf(BookTask task, const Language &language) {
  // Any task other than Learn shows the negamax caption and message.
  const bool learning = task == BookTask::Learn;
  return {"Gvorna: " + language.Text(learning ? TXT_BOOK_LEARNING : TXT_BOOK_NEGAMAX),
          language.Text(learning ? TXT_LEARNING_IN_PROGRESS : TXT_NEGAMAX_IN_PROGRESS)};
}

// The Database menu: loading Thor databases and configurations, the restrictions, categories and
// sort order of the matches, the notes on the board, the look-ups, and the menu's completion once
// all three kinds of database are loaded.
#include "window/frame/OthelloWindow.h"

#include <string>
#include <vector>

#include "display/FileChooser.h"
#include "model/ThorData.h"
#include "window/dialogs/DatabaseListDialog.h"
#include "window/dialogs/PlayerSelectionDialog.h"
#include "window/dialogs/SortOrderDialog.h"
#include "window/dialogs/TournamentSelectionDialog.h"
#include "window/dialogs/YearSelectionDialog.h"

// Single commands get one handler each; the categories and the list lengths are id ranges whose
// handlers tell the item by the event's id.
void OthelloWindow::BindDatabaseCommands() {
  commands.Add(ID_LOOKUP_THIS, &OthelloWindow::OnLookUpThis);
  commands.Add(ID_LOOKUP_ALL, &OthelloWindow::OnLookUpAll);
  commands.Add(ID_LOAD_GAME_DB, &OthelloWindow::OnLoadGameDb);
  commands.Add(ID_LOAD_PLAYER_DB, &OthelloWindow::OnLoadPlayerDb);
  commands.Add(ID_LOAD_TOURNAMENT_DB, &OthelloWindow::OnLoadTourneyDb);
  commands.Add(ID_LOAD_DB_CONFIG, &OthelloWindow::OnLoadDbConfig);
  commands.Add(ID_SAVE_DB_CONFIG, &OthelloWindow::OnSaveDbConfig);
  commands.Add(ID_DISPLAY_LOADED, &OthelloWindow::OnDisplayLoaded);
  commands.Add(ID_PLAYER_RESTRICT, &OthelloWindow::OnPlayerRestrict);
  commands.Add(ID_TOURNAMENT_RESTRICT, &OthelloWindow::OnTourneyRestrict);
  commands.Add(ID_YEAR_RESTRICT, &OthelloWindow::OnYearRestrict);
  commands.Add(ID_DISPLAY_FREQUENCIES, &OthelloWindow::OnDisplayFrequencies);
  commands.Add(ID_DISPLAY_WIN_RATES, &OthelloWindow::OnDisplayWinRates);
  commands.Add(ID_DISP_HUMAN_HUMAN, ID_DISP_PROG_PROG, &OthelloWindow::OnDisplayCategory);
  commands.Add(ID_SORT_ORDER, &OthelloWindow::OnSortOrder);
  commands.Add(ID_LIST_FIRST_100, ID_LIST_FIRST_1000, &OthelloWindow::OnListFirst);
}

// --- Look-ups ---

void OthelloWindow::LookUpShownPosition() {
  // Looks up the board and side to move of the game shown, which need not be the controller's
  // current game.
  UpdateThorPanel(displayedGame.GetBoard(), displayedGame.GetAtMove());
}

// Every change that can alter the matches ends here, so the panel follows such changes only while
// look-up of all positions is on.
void OthelloWindow::LookUpIfFollowing() {
  if (lookUpAllPositions)
    LookUpShownPosition();
}

void OthelloWindow::OnLookUpThis(wxCommandEvent &) { LookUpShownPosition(); }

void OthelloWindow::OnLookUpAll(wxCommandEvent &) {
  // Turning it on looks up the shown position at once; turning it off leaves the last matches in
  // the panel. The check mark then follows the new value.
  lookUpAllPositions = !lookUpAllPositions;
  LookUpIfFollowing();
  AlwaysLookupAction();
}

void OthelloWindow::AlwaysLookupAction() { menus.Check(ID_LOOKUP_ALL, lookUpAllPositions); }

// --- Loading ---

std::vector<std::string> OthelloWindow::AskDatabaseFiles(DatabaseFile file) {
  // The selector supplies the prompt, the wildcard, whether the dialog saves and whether several
  // files may be chosen; it starts in the last database folder.
  const DatabaseSelector selector = DatabaseSelectorOf(file, *currentLanguage);
  // The game databases' file dialog belongs to the main window; the simple selectors to none.
  return ChooseFiles({selector.message, selector.wildcard, options.databaseDirectory, "",
                      selector.saving, selector.several, selector.several ? this : nullptr});
}

// Each chosen path moves the remembered folder, so after several files the folder of the last one
// is kept.
void OthelloWindow::RememberDatabaseFolder(const std::string &path) {
  options.databaseDirectory = DatabaseDirectoryOf(path);
}

// A cancelled dialog gives no paths: nothing is loaded and no look-up is made, yet the menu is
// still tested for completion.
void OthelloWindow::OnLoadGameDb(wxCommandEvent &) {
  const std::vector<std::string> paths = AskDatabaseFiles(DatabaseFile::GameDatabases);
  for (const std::string &path : paths) {
    thorData->LoadGameDatabase(path.c_str());
    RememberDatabaseFolder(path);
  }
  // One look-up once all are loaded shows what a look-up after each would end with.
  if (!paths.empty())
    LookUpIfFollowing();
  UpdateDatabaseMenu();
}

// Unlike the game databases, a player load makes no look-up; only the menu's completion is tested,
// since this load may be the last kind missing.
void OthelloWindow::OnLoadPlayerDb(wxCommandEvent &) {
  for (const std::string &path : AskDatabaseFiles(DatabaseFile::PlayerDatabase)) {
    thorData->LoadPlayerDatabase(path.c_str());
    RememberDatabaseFolder(path);
  }
  UpdateDatabaseMenu();
}

void OthelloWindow::OnLoadTourneyDb(wxCommandEvent &) {
  for (const std::string &path : AskDatabaseFiles(DatabaseFile::TournamentDatabase)) {
    thorData->LoadTournamentDatabase(path.c_str());
    RememberDatabaseFolder(path);
  }
  UpdateDatabaseMenu();
}

// A configuration may bring in databases, so the menu is tested afterwards like after any other
// load.
void OthelloWindow::OnLoadDbConfig(wxCommandEvent &) {
  for (const std::string &path : AskDatabaseFiles(DatabaseFile::LoadedConfiguration)) {
    thorData->LoadDatabaseConfiguration(path.c_str());
    RememberDatabaseFolder(path);
  }
  UpdateDatabaseMenu();
}

// Saving writes the configuration to each path chosen and loads nothing, so the menu is not
// tested.
void OthelloWindow::OnSaveDbConfig(wxCommandEvent &) {
  for (const std::string &path : AskDatabaseFiles(DatabaseFile::SavedConfiguration)) {
    thorData->SaveDatabaseConfiguration(path.c_str());
    RememberDatabaseFolder(path);
  }
}

void OthelloWindow::OnDisplayLoaded(wxCommandEvent &) {
  DatabaseListDialog dialog(this, *currentLanguage, thorData);
  dialog.ShowModal();
}

// CompletesDatabaseMenu is given whether the menu is already extended and the three loaded flags;
// when it answers no, nothing changes here.
void OthelloWindow::UpdateDatabaseMenu() {
  if (!CompletesDatabaseMenu(menus.DatabaseMenuExtended(), thorData->AnyGameDatabaseLoaded(),
                             thorData->PlayerDatabaseLoaded(),
                             thorData->TournamentDatabaseLoaded()))
    return;
  // The new items exist only after this, so the menus are filled again to give them their texts
  // before any of them is checked.
  menus.ExtendDatabaseMenu();
  PopulateMenus();
  // The stored choices reach the database model only now.
  AlwaysLookupAction();
  DisplayFrequenciesAction();
  DisplayWinRatesAction();
  DispHumanHumanAction();
  DispHumanProgAction();
  DispProgProgAction();
  ListFirstAction();
}

// --- Restrictions and sort order ---

void OthelloWindow::OnPlayerRestrict(wxCommandEvent &) {
  AskDatabaseFilter<PlayerSelectionDialog>();
}

void OthelloWindow::OnTourneyRestrict(wxCommandEvent &) {
  AskDatabaseFilter<TournamentSelectionDialog>();
}

void OthelloWindow::OnYearRestrict(wxCommandEvent &) { AskDatabaseFilter<YearSelectionDialog>(); }

void OthelloWindow::OnSortOrder(wxCommandEvent &) { AskDatabaseFilter<SortOrderDialog>(); }

template <typename Dialog>
void OthelloWindow::AskDatabaseFilter() {
  Dialog dialog(this, *currentLanguage, thorData);
  if (dialog.ShowModal() != 0)
    LookUpIfFollowing();
}

// --- Notes on the board, categories and list length ---

void OthelloWindow::OnDisplayFrequencies(wxCommandEvent &) {
  // When ToggleExclusive returns true, the other option's display and check mark are refreshed
  // first, then this option's own.
  if (ToggleExclusive(options.displayFrequencies, options.displayWinRates))
    DisplayWinRatesAction();
  DisplayFrequenciesAction();
}

void OthelloWindow::OnDisplayWinRates(wxCommandEvent &) {
  if (ToggleExclusive(options.displayWinRates, options.displayFrequencies))
    DisplayFrequenciesAction();
  DisplayWinRatesAction();
}

// The redraw goes through redraws.Ask instead of drawing here, and the check mark follows the
// option right away.
void OthelloWindow::DisplayFrequenciesAction() {
  RedrawForBoardNotes();
  menus.Check(ID_DISPLAY_FREQUENCIES, options.displayFrequencies);
}

void OthelloWindow::DisplayWinRatesAction() {
  RedrawForBoardNotes();
  menus.Check(ID_DISPLAY_WIN_RATES, options.displayWinRates);
}

// DrawDisplayedGame(false) is the non-quick drawing, the only one that calls UpdateThorPanel, and
// it does so only while every position is looked up.
void OthelloWindow::RedrawForBoardNotes() {
  // A full drawing writes the notes afresh through the look-up.
  redraws.Ask([this] { DrawDisplayedGame(false); });
}

void OthelloWindow::OnDisplayCategory(wxCommandEvent &event) {
  // Each row ties a menu id to its Settings flag and to the action that hands that flag to the
  // database model.
  static constexpr OptionToggle CATEGORIES[] = {
      {ID_DISP_HUMAN_HUMAN, &Settings::humanHumanGames, &OthelloWindow::DispHumanHumanAction},
      {ID_DISP_HUMAN_PROG, &Settings::humanProgramGames, &OthelloWindow::DispHumanProgAction},
      {ID_DISP_PROG_PROG, &Settings::programProgramGames, &OthelloWindow::DispProgProgAction},
  };
  ToggleOption(event.GetId(), CATEGORIES);
}

void OthelloWindow::DispHumanHumanAction() {
  ApplyGameCategory(ID_DISP_HUMAN_HUMAN, options.humanHumanGames,
                    &ThorData::DisplayHumanHumanGames);
}

void OthelloWindow::DispHumanProgAction() {
  ApplyGameCategory(ID_DISP_HUMAN_PROG, options.humanProgramGames,
                    &ThorData::DisplayHumanProgramGames);
}

void OthelloWindow::DispProgProgAction() {
  ApplyGameCategory(ID_DISP_PROG_PROG, options.programProgramGames,
                    &ThorData::DisplayProgramProgramGames);
}

// The model receives the setting before the look-up runs, so a following look-up shows the new
// category; the check mark comes last.
void OthelloWindow::ApplyGameCategory(int id, bool shown, void (ThorData::*display)(bool)) {
  (thorData->*display)(shown);
  LookUpIfFollowing();
  menus.Check(id, shown);
}

void OthelloWindow::OnListFirst(wxCommandEvent &event) {
  // The menu id itself is stored as the choice, so the settings keep an id, not a length.
  options.listFirstId = event.GetId();
  ListFirstAction();
}

void OthelloWindow::ListFirstAction() {
  // ListLengthOf may give no length; then the model's maximum stays as it was, but the check mark
  // and the look-up still follow the choice.
  menus.CheckOne(ID_LIST_FIRST_100, ID_LIST_FIRST_1000, options.listFirstId);
  if (const std::optional<int> length = ListLengthOf(options.listFirstId))
    thorData->SetMaxDisplay(*length);
  LookUpIfFollowing();
}

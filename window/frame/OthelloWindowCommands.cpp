// The main window's command surface: menus, tool bar and accelerators built from the command
// table, the dispatch of every command and the state its update rule reads.
#include "window/frame/OthelloWindow.h"

#include <vector>

#include <wx/accel.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "display/AutomationReport.h"
#include "model/OthelloProgram.h"
#include "model/ThorData.h"
#include "window/commands/Accelerators.h"
#include "window/commands/CommandToolBar.h"

// Builds the whole command surface in order: the menu bar in the current language, its menus'
// items, the frame's accelerator table, the labelled tool bar, and finally the handlers for every
// command id.
void OthelloWindow::CreateCommandSurface() {
  SetMenuBar(menus.CreateMenuBar(*currentLanguage));
  PopulateMenus();
  std::vector<wxAcceleratorEntry> keys;
  // Only the keys that TakenByFrame accepts become entries of the frame's table; the rest of
  // Accelerators() is left out of it.
  for (const AcceleratorKey &key : Accelerators())
    if (TakenByFrame(key))
      keys.emplace_back(key.modifiers, key.keyCode, key.id);
  // The table is given the count and the vector's storage together, so it reads exactly
  // keys.size() entries, none when no key was taken.
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(keys.size()), keys.data()));
  toolBar = CreateCommandToolBar(this);
  PopulateToolBar();
  BindCommands();
}

// Each Bind*Commands adds its own menu's handlers to the same commands table, so every id is bound
// once, here or in one of those methods.
void OthelloWindow::BindCommands() {
  commands.Add(ID_EXIT, &OthelloWindow::OnExit);
  BindFileCommands();
  BindSessionCommands();
  BindToolCommands();
  BindHelpCommands();
  // Engine settings.
  commands.Add(ID_FUNCTION_RANDOM, ID_FUNCTION_INACTIVE, &OthelloWindow::OnFunction);
  commands.Add(ID_SPY, &OthelloWindow::OnSpy);
  commands.Add(ID_DEPTH_FIRST, ID_DEPTH_LAST, &OthelloWindow::OnSearchDepth);
  commands.Add(ID_TIME_NONE, ID_TIME_USER, &OthelloWindow::OnTime);
  commands.Add(ID_USE_BOOK, &OthelloWindow::OnUseBook);
  commands.Add(ID_HUMAN_OPENINGS, &OthelloWindow::OnHumanOpenings);
  commands.Add(ID_THOR_OPENINGS, &OthelloWindow::OnThorMatchOpenings);
  commands.Add(ID_FORCE_OPENING, &OthelloWindow::OnForceOpening);
  commands.Add(ID_BOOK_RANDOM_FIRST, ID_BOOK_RANDOM_LAST, &OthelloWindow::OnBookRandom);
  commands.Add(ID_PRACTICE_BOOK_ONLY, &OthelloWindow::OnPracticeBookOnly);
  commands.Add(ID_MIDGAME_FIRST, ID_MIDGAME_LAST, &OthelloWindow::OnMidgame);
  commands.Add(ID_HASH_FIRST, ID_HASH_LAST, &OthelloWindow::OnHashTable);
  // Options.
  commands.Add(ID_VIEW_MOVES, ID_PAUSE, &OthelloWindow::OnOptionsMenu);
  commands.Add(ID_LANGUAGE_FIRST, ID_LANGUAGE_LAST, &OthelloWindow::OnLanguageMenu);
  commands.Add(ID_ANIMATION_NONE, ID_ANIMATION_SLOW, &OthelloWindow::OnAnimationMenu);
  BindBookCommands();
  BindDatabaseCommands();
  // A program driven from outside is told of every command and whether it ran.
  commands.Bind(this, &OthelloWindow::ReportCommand);
}

// The id alone when the command ran, the id followed by "refused" when not: id 42 refused is
// reported as "42 refused".
void OthelloWindow::ReportCommand(int id, bool ran) {
  ReportToAutomation("command", wxString::Format(ran ? "%d" : "%d refused", id));
}

// The snapshot each command's update rule reads; the database flags stay false while thorData is
// null.
CommandState OthelloWindow::CommandStateNow() const {
  CommandState state;
  // GetReadiness derives the readiness from the engine's work and the run in progress, not from
  // the stored readiness alone.
  state.readiness = GetReadiness();
  state.mode = mode;
  state.shownMoves = displayedGame.GetNumberOfMoves();
  state.shownGameOver = displayedGame.IsGameOver();
  state.canStepForward = controller->CanStepForward();
  // Learnability comes from the controller's game, while the move count and game-over come from
  // the game shown.
  state.gameLearnable = controller->GetGame().IsLearnable();
  state.gameDatabaseLoaded = thorData != nullptr && thorData->AnyGameDatabaseLoaded();
  state.playerDatabaseLoaded = thorData != nullptr && thorData->PlayerDatabaseLoaded();
  state.tournamentDatabaseLoaded = thorData != nullptr && thorData->TournamentDatabaseLoaded();
  state.lookupAllPositions = lookUpAllPositions;
  return state;
}

void OthelloWindow::PopulateMenus() { menus.PopulateMenus(*currentLanguage); }

void OthelloWindow::PopulateMenuBar() { menus.PopulateMenuBar(GetMenuBar(), *currentLanguage); }

void OthelloWindow::PopulateToolBar() { LabelCommandToolBar(toolBar, *currentLanguage); }

// Joins the bar's titles with "|" placed only between them: menus A and B give "A|B".
void OthelloWindow::ReportMenuTitles() const {
  wxString titles;
  for (std::size_t i = 0; i < GetMenuBar()->GetMenuCount(); i++)
    titles += (i > 0 ? "|" : "") + GetMenuBar()->GetMenuLabel(i);
  ReportToAutomation("menus", titles);
}

// Close(false) lets the close be vetoed, so an exit goes through OnCloseWindow and its quit
// question like any other close.
void OthelloWindow::OnExit(wxCommandEvent &) { Close(false); }

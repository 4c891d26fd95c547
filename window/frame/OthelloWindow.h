// The program's main window: the board and its side panels, driven by the controller.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/timer.h>

#include "display/board/BoardPanelOwner.h"
#include "display/panels/InfoPanelOwner.h"
#include "display/panels/SetupPanelOwner.h"
#include "display/windows/AnalysisPanelOwner.h"
#include "display/windows/ScoreGraphOwner.h"
#include "display/windows/ThorPanelOwner.h"
#include "model/DisplayInterface.h"
#include "model/ModeType.h"
#include "model/OthelloBoard.h"
#include "model/OthelloGame.h"
#include "model/OthelloMoveList.h"
#include "texts/English.h"
#include "texts/Espanol.h"
#include "texts/Finnish.h"
#include "texts/Francais.h"
#include "texts/Italian.h"
#include "texts/Japanese.h"
#include "texts/Portuguese.h"
#include "texts/Swedish.h"
#include "window/commands/CommandDispatcher.h"
#include "window/commands/CommandMenus.h"
#include "window/commands/OptionTables.h"
#include "window/dialogs/StandardQuestions.h"
#include "window/frame/CursorKeyPace.h"
#include "window/frame/DatabaseCommandRules.h"
#include "window/frame/FrameLayout.h"
#include "window/frame/ModalBoxWatch.h"
#include "window/frame/PointerWatch.h"
#include "window/frame/RedrawDeferral.h"
#include "window/frame/SessionCommandRules.h"
#include "window/frame/UserInputWatch.h"
#include "window/settings/Settings.h"
#include "window/settings/SettingsFile.h"

class OthelloAnalysisPanel;
class OthelloBoardPanel;
class OthelloInfoPanel;
class OthelloProgram;
class OthelloScoreGraphWindow;
class OthelloSetupPanel;
class OthelloStatusBar;
class OthelloThorPanel;
class SideToMovePanel;
class ThorData;
class wxApp;
class wxToolBar;

// The one main frame. The controller shows games and asks the user through the display
// interface; the panels report clicks and selections back here. Its parts live in files of their
// own: construction and layout (OthelloWindow.cpp), the display interface
// (OthelloWindowDisplay.cpp), board input (OthelloWindowBoardInput.cpp) and the close
// (OthelloWindowClose.cpp); each menu group's command handlers go into a further file.
class OthelloWindow : public wxFrame,
                      public DisplayInterface,
                      public BoardPanelOwner,
                      public InfoPanelOwner,
                      public SetupPanelOwner,
                      public AnalysisPanelOwner,
                      public ScoreGraphOwner,
                      public ThorPanelOwner {
 public:
  OthelloWindow(wxApp *application, OthelloProgram *controller);
  ~OthelloWindow() override;
  OthelloWindow(const OthelloWindow &) = delete;
  OthelloWindow &operator=(const OthelloWindow &) = delete;

  // The second step of start-up, once the controller knows the window: the settings are applied
  // and the first game session starts.
  void SetupWindow();
  // Loads the game file named on the command line; its path as PathText carries it.
  void LoadGame(const wxString &path);

  // --- The display interface (OthelloWindowDisplay.cpp) ---
  const Language *GetLanguage() const override { return currentLanguage; }
  using wxFrame::SetTitle;
  void SetTitle(const char *text) override;
  // Shows the readiness the controller gives: the cursor, and whether the window waits for the
  // user.
  void SetReadiness(InterfaceStatus status) override;
  // The readiness as it stands, which every command, click and selection follows: the engine's
  // work as the controller's adapter tells it, else whether the window waits for the user.
  InterfaceStatus GetReadiness() const;
  ModeType GetMode() const { return mode; }
  // Stores the mode; the session entries below (InitGame and the others) set it themselves.
  void SetMode(ModeType sessionMode);
  // Keeps a copy of the game as the one shown; counted, so that a caller that let events run can
  // tell whether the controller has shown anything since.
  void SetGame(const OthelloGame &game);
  // Shows the game: SetGame, then DrawDisplayedGame.
  void UpdateWindow(OthelloGame &game, bool quick) override;
  // Shows a new position with the flip animation chosen, none during a quick update.
  void UpdateBoardPanel(const OthelloBoard &board, ColorType side, const OthelloMove &lastMove);
  void UpdateInfoPanel();
  void UpdateStatusBar(OthelloGame &game);
  void ClearStatusBar() override;
  void UpdateClocks(OthelloClock &clock) override;
  void UpdateComputerStats(ComputerStats &stats) override;
  void UpdatePrincipalVariation(const char *text) override;
  void UpdateCurrentScore(const char *text) override;
  void UpdateComputerEvaluations(OthelloMove &move) override;
  // Also the set-up panel's, when its choice of opening changes.
  void UpdateOpeningName(const char *text) override;
  void InitGame(OthelloGame &game) override;
  void InitPractice(OthelloGame &game) override;
  void InitReplay(OthelloGame &game) override;
  void InitAnalysis(OthelloGame &game) override;
  void InitSelfPlay(OthelloGame &game) override;
  void InitSetup(OthelloGame &game) override;
  void GetPlayerMove(OthelloGame &game, int row, int column) override;
  void AskForPass() override;
  void AskForStart() override;
  void ShowStartButton(bool show) override;
  void ShowPassButton(bool show) override;
  void ShowEvaluationList(OthelloMoveList &moves) override;
  void AnnounceGameOver(OthelloGame &game, PlayerType black, PlayerType white) override;
  void SleepingAction() override;
  void ClearAnalysis() override;
  void UpdateAnalysis(OthelloGame &game, int moveNumber) override;
  void UpdateInfoPanelAnalysisInfo(const char *playedMove, const char *playedScore,
                                   const char *bestMove, const char *bestScore) override;
  void ClearInfoPanelAnalysisInfo() override;
  void RequestClose() override;

  // The set-up panel's board and its end.
  void UpdateSetupBoardPanel(const OthelloBoard &board) override;
  void CompleteSetup(const OthelloBoard &startBoard, const OthelloBoard &board,
                     ColorType startColor, ColorType sideToMove, const OthelloMoveList &moves,
                     const char *openingName) override;
  void CancelSetup() override;

  // Selections reported by the information panel.
  void HistoryListMoveSelected(int number) override;
  void EvalListMoveSelected(int index) override;
  void EvalListMoveMarked(int index) override;

  // --- The side windows (OthelloWindowSideWindows.cpp) ---
  // The database matches window shows the position, made first when there is none.
  void UpdateThorPanel(const OthelloBoard &board, ColorType side);
  void AnalysisFrameClosed() override;
  void ScoreGraphFrameClosed() override;
  void ThorFrameClosed() override;
  void ImportThorGame(const char *moves) override;

  // --- Board input (OthelloWindowBoardInput.cpp) ---
  void LeftButtonPressedOnSquare(SquareType square) override;
  void RightButtonPressedOnSquare(SquareType square) override;
  void RightButtonReleasedOnSquare(SquareType square) override;
  // A left click or the space key on the square.
  void ProcessSquareSelection(SquareType square);

  // --- Commands (OthelloWindowCommands.cpp) ---
  // What the update rules of the menus, the tool bar and every command read now.
  CommandState CommandStateNow() const;

 private:
  // Construction and layout.
  void BindEvents();
  void OnSize(wxSizeEvent &event);
  void OnMove(wxMoveEvent &event);
  // Tells a program that drives the window how many tool bar buttons the bar shows.
  void OnToolBarSize(wxSizeEvent &event);
  // The pointer at the frame's left or top edge, over whichever window, leaves full screen, which
  // hides the menus.
  void OnPointerInFullScreen(wxPoint at);
  void OnShown(wxShowEvent &event);
  // Asks for the place the settings gave the frame, where a window manager placed it elsewhere.
  void MoveToSavedPlace();
  // Whether the frame has its own place and size: neither maximised, in full screen nor iconised.
  bool InOwnGeometry() const;
  // The frame's position and size, kept for the settings while it has its own.
  void RememberGeometry();
  // The place and outer size the settings give the frame, which it keeps when the window manager
  // tells its decorations late.
  void GiveOuterSize(int x, int y, int width, int height);
  // After a size event in which only the frame's edges changed: asks again for the outer size it
  // was given; whether it did.
  bool AskAgainForOuterSize();
  // The width of the column beside the board: what the information or the set-up panel needs,
  // whichever needs more.
  int ColumnWidth() const;
  // The height the information panel (or the set-up panel, in its place) needs to show whole.
  int ColumnLeastHeight() const;
  void LayOut();
  // The frame never gets smaller than the client area in which nothing a player needs is out of
  // reach. Only once the settings have restored the user's size, which it never shrinks.
  void KeepLeastSize();
  // Once the frame is on the screen at its size, it keeps its least size from then on.
  void StartKeepingLeastSize();
  // Whether a program drives the window from outside and the frame is on the screen to be measured.
  bool PlacesReportable() const;
  // Tells a program that drives the window from outside where the board and the Start button are.
  void ReportPlaces();
  // The same, painted again, so that a picture taken after the report shows the frame as
  // reported.
  void ReportPlacesRepainted();
  // The same once the window system has put the client area elsewhere on the screen without a
  // new size (a window manager's decorations around a new frame, a move).
  void ReportNewPlace();

  // Display helpers.
  // The information panel's sections a session shows.
  struct Sections {
    bool level;
    bool analysis;
    bool evaluations;
  };
  // The preparation shared by the game, practice, replay, analysis and self-play sessions; false
  // when a command that the drawing let through entered another session, which then stands as it
  // is.
  bool EnterSession(ModeType sessionMode, OthelloGame &game, bool listening, Sections sections);
  // Draws the board, then the information panel, then the status bar. Drawing lets events run: a
  // drawing that a command among them overtook by showing another game stops there, writing
  // nothing over the newer one.
  void DrawDisplayedGame(bool quick);
  // A redraw that waited is made where the window is back in its main loop: once it is idle, or
  // before the user's next input is handled there.
  void OnIdle(wxIdleEvent &event);
  void MakeDueRedrawBeforeInput();
  // Whether the window's events come from the main loop itself: no controller call, engine search,
  // modal box, yield or event dispatch of the window's own is in progress.
  bool AtMainLoop() const;
  // Makes a redraw that waited, unless the window is closing or holds its input back.
  void MakeDueRedraw();
  // The board shows the displayed game's position without animation.
  void ShowDisplayedPosition();
  // A new practice or replay has evaluated nothing: no list of an earlier session is taken for its
  // position's, nor drawn over what the session draws there.
  void ForgetEvaluations();
  // The board's marks as the options want them, after a set-up that switched them off.
  void RestoreBoardMarks();
  // "Start game!": the game the controller waits for begins.
  void OnStartButton(wxCommandEvent &event);
  // A small box that tells the user what the program does for them, shown for two seconds while
  // the window only repaints.
  void ShowNotice(const wxString &text);
  // For the time given the window only repaints, through the function: the user's input, a close
  // included, waits until it is over.
  void HoldInput(long milliseconds, const std::function<void()> &repaint);
  // The move the notice announced, made unless the controller has moved on meanwhile.
  void PlayAnnouncedMove(const OthelloMove &move, unsigned long long shownBefore);

  // Board input. The char hook turns the board's keys into their commands, which these handlers
  // take.
  void OnCharHook(wxKeyEvent &event);
  // The board has the arrow keys, and hears of their release.
  void OnBoardKeyUp(wxKeyEvent &event);
  void OnBoardFocusLost(wxFocusEvent &event);
  // An open menu keeps its keys: while the engine's call-back dispatches events, GTK hands them to
  // the frame's char hook first.
  void OnMenuOpen(wxMenuEvent &event);
  void OnMenuClose(wxMenuEvent &event);
  // Escape and Return: nothing happens.
  void OnNothing(wxCommandEvent &event);
  void OnSpacePressed(wxCommandEvent &event);
  void OnBPressed(wxCommandEvent &event);
  void OnWPressed(wxCommandEvent &event);
  void OnArrowPressed(wxCommandEvent &event);
  // The keyboard cursor's step to the next square with a legal move.
  void ShiftSquare(SquareType square, bool forward);

  // Commands: the menus, tool bar and accelerators of the command table, and their dispatch
  // (OthelloWindowCommands.cpp).
  void CreateCommandSurface();
  void BindCommands();
  // Tells a program that drives the window from outside of a command and whether it ran.
  static void ReportCommand(int id, bool ran);
  // Label every menu item, menu title and tool tip in the current language.
  void PopulateMenus();
  void PopulateMenuBar();
  void PopulateToolBar();
  // Tells a program that drives the window from outside the menu titles now shown.
  void ReportMenuTitles() const;
  void OnExit(wxCommandEvent &event);

  // Option commands (OthelloWindowOptions.cpp): each handler changes its option, each action
  // applies the option's value to the check marks, the controller and the panels, so that the
  // settings file can replay them.
  void OnFunction(wxCommandEvent &event);
  void OnSpy(wxCommandEvent &event);
  void OnSearchDepth(wxCommandEvent &event);
  void OnTime(wxCommandEvent &event);
  void OnUseBook(wxCommandEvent &event);
  void OnHumanOpenings(wxCommandEvent &event);
  void OnThorMatchOpenings(wxCommandEvent &event);
  void OnForceOpening(wxCommandEvent &event);
  void OnBookRandom(wxCommandEvent &event);
  void OnPracticeBookOnly(wxCommandEvent &event);
  void OnMidgame(wxCommandEvent &event);
  void OnHashTable(wxCommandEvent &event);
  void OnOptionsMenu(wxCommandEvent &event);
  // A flag of the settings that its command switches: inverted, then applied by its action.
  struct OptionToggle {
    int id;
    bool Settings::*option;
    void (OthelloWindow::*action)();
  };
  void ToggleOption(int id, std::span<const OptionToggle> toggles);
  void OnLanguageMenu(wxCommandEvent &event);
  void OnAnimationMenu(wxCommandEvent &event);
  void FunctionAction();
  void SpyAction();
  void SearchDepthAction();
  // The level chosen, in words of the language, in the information panel.
  void ShowSearchLevel();
  SearchLevel UserLevel() const;
  void TimeAction();
  void UseBookAction();
  void HumanOpeningsAction();
  void ThorMatchOpeningsAction();
  void ForceOpeningAction();
  void BookRandomAction();
  void PracticeBookOnlyAction();
  void MidgameAction();
  void HashTableAction();
  void ViewMovesAction();
  void ViewScoresAction();
  void MarkLastAction();
  void ShowPrincipalAction();
  void ShowStatisticsAction();
  void ShowMoveCountAction();
  void VerboseSideToMoveAction();
  // The side-to-move panel shows while the option is on, in every session but set-up, whose panel
  // takes the column.
  bool SideToMoveShown() const { return mode != SETUP_MODE && verboseSideToMove; }
  void DisplayEvalsOnBoardAction();
  void DisplayAnalysisWindowAction();
  void DisplayGraphWindowAction();
  void AutoForceAction();
  void PauseAction();
  void LanguageAction();
  void AnimationAction();
  // Milliseconds per step of the flip animation chosen, read at every board update.
  int FlipDelay() const;
  void SetLearningParametersAction();
  void EnterFullScreen();
  void LeaveFullScreen();
  // A warning box with a text of the current language.
  void ShowWarning(int slot) const;
  // The option dialogs, on the window's values; each true when the user pressed OK, having then
  // stored what was entered (OthelloWindowOptionDialogs.cpp).
  bool AskUserDefinedLevel();
  bool AskUserTimeLimits();
  bool AskForcedOpening();

  // Book Learning menu (OthelloWindowBookCommands.cpp): learning and negamax run inside the
  // handler under a wait box, with the readiness BOOK_WORKING.
  void BindBookCommands();
  void OnLearnGame(wxCommandEvent &event);
  void OnNegamaxBook(wxCommandEvent &event);
  void WorkOnBook(BookTask task, void (OthelloProgram::*operation)());
  void OnSetLearningParameters(wxCommandEvent &event);

  void ReportMatches() const;
  void ReportGraphButtons() const;

  // Database menu (OthelloWindowDatabaseCommands.cpp): loading databases and configurations, the
  // restrictions, categories and sort order of the matches, the board's notes and the look-ups.
  void BindDatabaseCommands();
  void OnLookUpThis(wxCommandEvent &event);
  void OnLookUpAll(wxCommandEvent &event);
  void OnLoadGameDb(wxCommandEvent &event);
  void OnLoadPlayerDb(wxCommandEvent &event);
  void OnLoadTourneyDb(wxCommandEvent &event);
  void OnLoadDbConfig(wxCommandEvent &event);
  void OnSaveDbConfig(wxCommandEvent &event);
  void OnDisplayLoaded(wxCommandEvent &event);
  void OnPlayerRestrict(wxCommandEvent &event);
  void OnTourneyRestrict(wxCommandEvent &event);
  void OnYearRestrict(wxCommandEvent &event);
  void OnDisplayFrequencies(wxCommandEvent &event);
  void OnDisplayWinRates(wxCommandEvent &event);
  void OnDisplayCategory(wxCommandEvent &event);
  void OnSortOrder(wxCommandEvent &event);
  // Shows a restriction or sort-order dialog over the databases, which it changes; after a change
  // the matches are looked up again when the database window follows the board.
  template <typename Dialog>
  void AskDatabaseFilter();
  void OnListFirst(wxCommandEvent &event);
  // The files the user chose, as bytes, none when cancelled.
  std::vector<std::string> AskDatabaseFiles(DatabaseFile file);
  // The database choosers start next time in the folder of the file just used.
  void RememberDatabaseFolder(const std::string &path);
  // Completes the Database menu once game, player and tournament databases are all loaded.
  void UpdateDatabaseMenu();
  // The database window searches the position shown: on request, or after every change when it
  // follows all positions.
  void LookUpShownPosition();
  void LookUpIfFollowing();
  void AlwaysLookupAction();
  void DisplayFrequenciesAction();
  void DisplayWinRatesAction();
  // The board shown again, so that its notes are written afresh.
  void RedrawForBoardNotes();
  void DispHumanHumanAction();
  void DispHumanProgAction();
  void DispProgProgAction();
  void ApplyGameCategory(int id, bool shown, void (ThorData::*display)(bool));
  void ListFirstAction();

  // File commands (OthelloWindowFileCommands.cpp).
  void BindFileCommands();
  void OnLoad(wxCommandEvent &event);
  void OnSave(wxCommandEvent &event);
  void OnSaveAs(wxCommandEvent &event);
  void OnRelease(wxCommandEvent &event);
  void OnEnterGame(wxCommandEvent &event);
  void OnEnterTranscript(wxCommandEvent &event);
  void OnImportGameText(wxCommandEvent &event);
  void OnImportGameSgf(wxCommandEvent &event);
  void OnImportGamePgn(wxCommandEvent &event);
  void OnExportGameText(wxCommandEvent &event);
  void OnExportGameSgf(wxCommandEvent &event);
  void OnExportGameHtml(wxCommandEvent &event);
  void OnExportGameEps(wxCommandEvent &event);
  void OnExportGamePng(wxCommandEvent &event);
  void OnExportBoardEps(wxCommandEvent &event);
  void OnExportBoardBmp(wxCommandEvent &event);
  void OnExportBoardPng(wxCommandEvent &event);
  // The file the command asks for, handed to the controller's reader or writer.
  void ImportGame(int commandId, bool (OthelloProgram::*import)(const char *));
  void ExportGameFile(int commandId, bool (OthelloProgram::*write)(const char *));
  void ExportBoardPicture(int commandId, bool (OthelloProgram::*write)(const char *, int));

  // Game menu and replay navigation (OthelloWindowSessionCommands.cpp).
  void BindSessionCommands();
  void OnNewGame(wxCommandEvent &event);
  void OnNewPractice(wxCommandEvent &event);
  void OnReplay(wxCommandEvent &event);
  void OnAnalyze(wxCommandEvent &event);
  void OnRetrograde(wxCommandEvent &event);
  void OnSelfplay(wxCommandEvent &event);
  void OnProceedGame(wxCommandEvent &event);
  void OnProceedPractice(wxCommandEvent &event);
  void OnSetupBoard(wxCommandEvent &event);
  void OnStepBackwards(wxCommandEvent &event);
  void OnGotoStart(wxCommandEvent &event);
  void OnStepForward(wxCommandEvent &event);
  void OnGotoEnd(wxCommandEvent &event);
  void OnGotoMove(wxCommandEvent &event);
  void OnBreakReplay(wxCommandEvent &event);
  void OnReplayEvaluate(wxCommandEvent &event);

  // Tools menu (OthelloWindowToolCommands.cpp) and Help menu (OthelloWindowHelpCommands.cpp).
  void BindToolCommands();
  void OnEditInfo(wxCommandEvent &event);
  void OnReflectDownward(wxCommandEvent &event);
  void OnReflectUpward(wxCommandEvent &event);
  void OnRotate(wxCommandEvent &event);
  // A symmetry of the board as each thing it moves applies it.
  struct BoardSymmetry {
    void (OthelloProgram::*games)();
    void (OthelloMoveList::*moves)();
    void (OthelloBoard::*board)();
  };
  // The symmetry applied to the controller's games and to the evaluated moves of the position
  // shown.
  void TransformBoard(const BoardSymmetry &symmetry);
  void OnSwitch(wxCommandEvent &event);
  void OnHighlightStable(wxCommandEvent &event);
  void OnForce(wxCommandEvent &event);
  void BindHelpCommands();
  void OnAbout(wxCommandEvent &event);
  void OnOnlineHelp(wxCommandEvent &event);

  // The settings file (OthelloWindowSettings.cpp): read and applied at start, written when the
  // window closes.
  void InitializeSettings();
  // A failure is told as the close allows.
  void WriteInitializationFile(CloseKind close);

  // The close.
  void OnCloseWindow(wxCloseEvent &event);
  // Whether a close the user may take back goes ahead; asks once per run.
  bool CanClose();
  // The settings are written; the window then leaves the controller and is destroyed as soon as
  // nothing of it is in use.
  void AcceptClose(CloseKind close);
  void OnDestroyTimer(wxTimerEvent &event);

  wxApp *application;
  OthelloProgram *controller;
  ModalBoxWatch modalBoxes{controller};

  English english;
  Swedish swedish;
  Francais francais;
  Italian italian;
  Japanese japanese;
  Finnish finnish;
  Portuguese portuguese;
  Espanol espanol;
  const Language *currentLanguage = &english;

  ThorData *thorData = nullptr;
  OthelloStatusBar *statusBar = nullptr;
  OthelloBoardPanel *boardPanel = nullptr;
  OthelloInfoPanel *infoPanel = nullptr;
  OthelloSetupPanel *setupPanel = nullptr;
  SideToMovePanel *sideToMovePanel = nullptr;
  // Made when there is something to show, forgotten when the user closes them.
  OthelloAnalysisPanel *analysisWindow = nullptr;
  OthelloScoreGraphWindow *scoreGraphWindow = nullptr;
  OthelloThorPanel *thorWindow = nullptr;
  // Whether the controller waits for "Start game!".
  bool startButtonShown = false;

  OthelloGame displayedGame;
  // Set while a quick update shows its position: an action of the user waits, and the board does
  // not flip. A flag of its own rather than the animation option, which the user may choose from
  // the menu while the update lets events run.
  bool quickUpdate = false;
  // Counts the games shown; see SetGame.
  unsigned long long gamesShown = 0;
  // Counts the sessions entered; see EnterSession.
  unsigned long long sessionsEntered = 0;
  // The redraws of the displayed game that options ask for, which wait while a position is being
  // shown.
  RedrawDeferral redraws;
  ModeType mode = NO_MODE;
  // The readiness last shown; only its waiting for the user counts beside the engine's work.
  InterfaceStatus shownReadiness = READY;
  OthelloMoveList evaluationList;
  // The position shown when the evaluation list was given; none since a session forgot it.
  std::optional<EvaluatedPosition> evaluatedPosition;
  // The position after a previewed move.
  OthelloBoard previewBoard;

  // The menus, the tool bar and the dispatch of every command.
  CommandMenus menus;
  wxToolBar *toolBar = nullptr;
  CommandDispatcher<OthelloWindow> commands;
  // The file, number and yes-or-no questions of the commands.
  std::unique_ptr<UserQuestions> questions = std::make_unique<StandardQuestions>(this);
  // The game text last accepted in the game entry, offered again the next time: at most
  // ENTERED_GAME_TEXT_SIZE - 1 bytes.
  static constexpr int ENTERED_GAME_TEXT_SIZE = 10240;
  std::array<char, ENTERED_GAME_TEXT_SIZE> enteredGameText{};

  // Every option the menus and the settings file carry, the frame's position and size among
  // them; then those that are not kept from one run to the next.
  Settings options;
  bool fullScreen = false;
  // Hears the pointer over every window of the frame while full screen is on.
  std::unique_ptr<PointerWatch> fullScreenWatch;
  bool verboseSideToMove = false;
  bool lookUpAllPositions = false;
  // Set while the settings file is applied: no dialog opens, the information panel waits.
  bool readingSettings = false;
  // The frame has been shown and asked for its saved place.
  bool placedOnScreen = false;
  // The frame is on the screen at the size the settings gave it, and the least client size kept
  // since.
  bool sizeRestored = false;
  wxSize leastClientSize;
  // Where the client area lay on the screen at the last report of the places.
  wxPoint reportedOrigin;
  // The sizes the last size event found, and whether the settings have given the frame its size.
  FrameSizes lastSizes{};
  bool outerSizeGiven = false;

  // Set from the beginning of construction to its end: the layout waits until then.
  bool constructing = true;

  // A held arrow key moves the keyboard cursor at a steady pace instead of piling up.
  CursorKeyPace cursorKeys;
  // The menus shown now, submenus included.
  int openMenus = 0;

  // The close: asked once per run; accepted closes wait in the timer until the frame is unused.
  bool quitConfirmed = false;
  bool askingToQuit = false;
  // A notice of a forced move or pass, or the stable discs, are on the screen for a moment,
  // holding the window's input back.
  bool holdingInput = false;
  bool closing = false;
  int dispatchDepth = 0;
  // Set while a redraw is made before the user's input in the main loop: the window lets no event
  // through meanwhile.
  bool dispatchHeld = false;
  wxTimer destroyTimer;

  // Last, so that it is gone first.
  UserInputWatch inputWatch{[this] { MakeDueRedrawBeforeInput(); }};
};

// The real program started on the test's X display from a private copy of its staged home, and
// driven from outside as a user drives it: windows found by their titles, clicks and keys through
// xdotool, screenshots through ImageMagick, the close box through the window manager's message.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/types.h>

#include "support/ScratchDirectory.h"

using namespace std::chrono_literals;

// An X window id.
using WindowId = unsigned long;

// A screenshot's pixels, row by row from the top, three bytes each.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  // The colour at a point of the screen.
  const unsigned char *At(int x, int y) const { return &rgb[3 * (static_cast<size_t>(y) * width + x)]; }
};

// Polls the condition every 50 ms until it holds or the time is up; whether it held.
template <typename Condition>
bool Eventually(std::chrono::milliseconds within, Condition condition) {
  const auto end = std::chrono::steady_clock::now() + within;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end)
      return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

class RunningProgram {
 public:
  struct Start {
    // The command-line arguments after the program's name.
    std::vector<std::string> arguments;
    // The directory the program is started in, relative to the test's scratch directory.
    std::string startDirectory = ".";
    // Start the program by its bare name, found on the search path through a symbolic link in a
    // directory of the scratch directory, instead of by its path.
    bool throughLinkOnPath = false;
    // Files written before the start, by name: into the home directory (a settings file, say)
    // and into the start directory (a game to load).
    std::map<std::string, std::string> homeFiles;
    std::map<std::string, std::string> startFiles;
    // Permissions given to files of the home before the start, by name.
    std::map<std::string, std::filesystem::perms> homePermissions;
    // Files of the home replaced by pipes that nothing writes to, by name.
    std::vector<std::string> homePipes;
    // Scripts put on the search path ahead of the system's programs, by name (a stand-in for a
    // desktop helper that records how the program called it, say).
    std::map<std::string, std::string> programsOnPath;
    // Variables set in the program's environment, by name (G_FILENAME_ENCODING, say).
    std::map<std::string, std::string> environment;

    // Instead of the staged program: a command that ends by running the program in its process
    // (such as a clone's scripts/run, which builds it first), the directory the program lies in
    // once it runs, and how long its main window may take to appear.
    std::vector<std::string> command;
    // The staged program that is copied and started, when no command is given.
    std::string programName = "gvorna";
    std::filesystem::path programHome;
    std::chrono::seconds startWithin = 60s;
    // Whether the start waits for the main window; a program that fails before its window shows
    // is watched through its boxes, reports and exit status instead.
    bool waitForMainWindow = true;
    // Run the program as a user whom file permissions bind: when the tests run as root, which
    // may write any file, as the user nobody, with every directory of the scratch directory open
    // to it and the scratch directory as its HOME.
    bool asUnprivilegedUser = false;
    // Whether the program may write into its home, its own folder: where it may not, it writes
    // its files into the folders the XDG variables name.
    bool homeWritable = true;
    // A limit on the size of every file the program writes, in bytes, as "ulimit -f" sets; its
    // standard output, where its reports go, among them.
    std::optional<std::size_t> fileSizeLimit;
  };

  // Copies the staged home, starts the program and waits for its main window (unless told not to).
  explicit RunningProgram(const Start &start);
  RunningProgram() : RunningProgram(Start{}) {}
  // Kills the program if it still runs, and whatever its command started; fails the test if the
  // program failed an assertion.
  ~RunningProgram();
  RunningProgram(const RunningProgram &) = delete;
  RunningProgram &operator=(const RunningProgram &) = delete;

  // The test's own directory, where the start directory lies, and the program's private home.
  const std::filesystem::path &Scratch() const { return scratch.root(); }
  const std::filesystem::path &Home() const { return home; }
  // A file of the home directory, empty when it does not exist.
  std::string HomeFile(const std::string &name) const;

  WindowId MainWindow() const { return mainWindow; }
  // Whether the main window appears within the time, for a start that did not wait for it.
  bool WaitForMainWindow(std::chrono::seconds within = 60s);
  std::string Title(WindowId window) const;
  // The visible window whose whole title matches the extended regular expression; nullopt when
  // none appears within the time.
  std::optional<WindowId> FindWindow(const std::string &title, std::chrono::milliseconds within = 20s) const;
  // A visible window of the program other than its main window, such as a box it shows; for
  // titles that are not Latin, which the search by name cannot match.
  std::optional<WindowId> FindOtherWindow(std::chrono::milliseconds within = 20s) const;
  // A dialog or message box of the program: a window of the dialog type, other than the one given.
  std::optional<WindowId> FindDialog(std::chrono::milliseconds within, WindowId besides = 0) const;
  // The program's dialogs and message boxes shown now.
  std::vector<WindowId> ShownDialogs() const;
  // Whether the window is no longer shown, waiting up to the time for it to go.
  bool WaitForWindowToClose(WindowId window, std::chrono::milliseconds within) const;
  // Whether the main window still carries the title, waiting up to the time for it.
  bool WaitForTitle(const std::string &title, std::chrono::milliseconds within = 20s) const;

  // Keys in xdotool's names ("Return", "ctrl+n") sent to the window after focusing it, one or
  // several in a row.
  void Key(WindowId window, const std::string &key) const;
  void Keys(WindowId window, const std::vector<std::string> &keys) const;
  // Runs the sending of input (keys, clicks) while the program is held still: it finds all of it
  // waiting when it goes on, so that the handling of the first meets the rest already queued, as
  // on a machine busy elsewhere.
  void WhileHeldStill(const std::function<void()> &send) const;
  // Keys as Keys sends them, while the program is held still.
  void KeysAtOnce(WindowId window, const std::vector<std::string> &keys) const;
  // The key sent to the window itself, not to whichever window has the focus when it arrives: for
  // a key that may come as the window closes and another opens.
  void KeyToWindowOnly(WindowId window, const std::string &key) const;
  // Text typed into the window after focusing it, character by character; letters beyond ASCII
  // (the text is UTF-8) each on a key of its own.
  void Type(WindowId window, const std::string &text) const;
  // A command chosen from the menu bar by its keys (MenuPaths.h): the first opens a menu, "Right"
  // a submenu, and each key after those waits until the menu it opened is on the screen; the
  // other keys go at once, to the menu open.
  void ChooseFromMenus(WindowId window, const std::vector<std::string> &keys) const;
  // Menus opened by their keys, as above, for a picture: false unless they are all on the screen
  // and drawn.
  bool OpenMenus(WindowId window, const std::vector<std::string> &keys) const;
  // Closes the menus open, innermost first; false when one stays open.
  bool CloseMenus() const;
  // How many of the program's menus are on the screen, the open lists of drop-down lists among them.
  int MenusShown() const;
  // The key held down for the time given and released, after focusing the window: the window
  // system repeats it from 100 ms on, every 30 ms, without releasing it in between. How long it was
  // down by the test's clock, at most.
  std::chrono::milliseconds HoldKey(WindowId window, const std::string &key, std::chrono::milliseconds held) const;
  // Text typed into the focused window, character by character.
  void Type(const std::string &text) const;
  // A click at a point of the screen, or on a square of the board ("f5").
  void Click(int x, int y, int button = 1) const;
  void DoubleClick(int x, int y) const;
  // The screen position of a window's upper left corner, and a window moved to another.
  std::pair<int, int> Position(WindowId window) const;
  void Move(WindowId window, int x, int y) const;
  void Resize(WindowId window, int width, int height) const;
  // A window's outer width and height, and the screen's.
  std::pair<int, int> Size(WindowId window) const;
  // A window's width and height with the window manager's decorations around it; none until the
  // window manager has told the window what they are.
  std::optional<std::pair<int, int>> DecoratedSize(WindowId window) const;
  std::pair<int, int> ScreenSize() const;
  void ClickSquare(const std::string &square, int button = 1) const;
  // Clicks the information panel's "Start game!" button.
  void ClickStart() const;
  // Moves the pointer onto a square of the board, or to a point of the screen.
  void PointAt(const std::string &square) const;
  void PointAt(int x, int y) const;
  // Presses the button on a square and holds it until Release.
  void PressOnSquare(const std::string &square, int button) const;
  void Release(int button) const;
  // The close box of a window manager: WM_DELETE_WINDOW to the window.
  void CloseWindow(WindowId window) const;

  // The cursor the screen shows now, where the pointer is: the same number for the same cursor.
  unsigned long CursorShown() const;

  // A screenshot of the whole screen, also kept for people to look at as
  // screenshots/<test>-<name>.png in the test program's folder.
  Screenshot TakeScreenshot(const std::string &name) const;
  // A picture of the main window alone, or of another window, kept the same way.
  void TakeWindowScreenshot(const std::string &name) const;
  void TakeWindowScreenshot(const std::string &name, WindowId window) const;
  // The window's pixels as the screen shows them now.
  Screenshot CaptureWindow(WindowId window) const;
  // A picture of the window once it holds still: two captures in a row alike, so that a window
  // still drawing is not taken half drawn. Kept like the others; false when the window went on
  // changing for the whole time, which on a loaded machine, with a large window captured slowly,
  // can take more than a few seconds to tell.
  bool TakeSettledScreenshot(const std::string &name, WindowId window, std::chrono::milliseconds within = 20s) const;
  // The board as seen on the screen: 64 characters from a1 to h8 row by row, 'X' black, 'O'
  // white, '.' empty.
  std::string BoardState() const;
  // The board's squares as the screen shows them now, from a1's upper left corner to h8's lower
  // right, the screenshot kept under the name.
  Screenshot BoardPicture(const std::string &name) const;
  // Waits until the board shows the state; false if it does not within the time.
  bool WaitForBoard(const std::string &state, std::chrono::milliseconds within = 60s) const;

  // The texts the program reported on the topic (its GVORNA_AUTOMATION lines), oldest first.
  std::vector<std::string> Reports(const std::string &topic) const;
  // Every report, topic and text, in the order made.
  std::vector<std::string> AllReports() const;
  // Waits for a report on the topic that contains the text, among those after the first `after`;
  // the report, or nullopt.
  std::optional<std::string> WaitForReport(const std::string &topic, const std::string &text,
                                           std::chrono::milliseconds within = 20s, size_t after = 0) const;

  // What the program wrote on its standard error stream: the sanitizers' reports among others.
  std::string ErrorOutput() const;
  // The lines of the standard error in which GTK, GLib or the drawing library under them
  // complains: a critical or a warning, such as GTK's about a widget given less room than it needs,
  // or pixman's "*** BUG ***" about a rectangle of negative size to repaint.
  std::string GtkComplaints() const;
  // The lines of the standard error that report a failed assertion of the GUI library. The program
  // goes on after one; a test with such a line fails when its program object goes.
  std::string FailedAssertions() const;
  // The lines of the standard error in which the GUI library logs a debug message, such as its
  // complaint of a window measured on the screen before it is there.
  std::string DebugLines() const;

  // The program's exit status once it has ended, or nullopt if it still runs after the time.
  std::optional<int> WaitForExit(std::chrono::milliseconds within = 30s);
  // Closes the main window as a window manager does and answers yes to the quit question, in
  // whatever language; the exit status, or nullopt when no question came or the program runs on.
  std::optional<int> Quit();

 private:
  // Where the board lies: the centre of a1 and the distance between square centres.
  struct BoardPlace {
    int a1X;
    int a1Y;
    int step;
  };
  BoardPlace Board() const;
  // The program's last report on the topic, waiting for a first one.
  std::string LastReport(const std::string &topic) const;
  // The program's windows on the screen whose window type (_NET_WM_WINDOW_TYPE) is the one named.
  std::vector<WindowId> ShownWindowsOfType(const char *windowType) const;
  // The program's windows that are shown now.
  std::vector<WindowId> ShownWindows() const;
  // The lines of the standard error that hold any of the texts.
  std::string ErrorLinesWith(std::initializer_list<const char *> texts) const;

  ScratchDirectory scratch;
  std::filesystem::path home;
  std::filesystem::path output;
  pid_t pid = -1;
  std::optional<int> exitStatus;
  WindowId mainWindow = 0;
};

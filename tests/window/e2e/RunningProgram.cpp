// The real program driven from outside on the test's X display.
#include "RunningProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "support/UnprivilegedUser.h"
#include "window/AssertionLogger.h"

// Last: Xlib's macros would rename words of the headers above.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

#include "XProperty.h"

namespace fs = std::filesystem;

namespace {

constexpr const char *PROGRAM_NAME = "gvorna";

// Runs a helper program with its arguments (no shell); its standard output, and its exit status.
std::string Run(const std::vector<std::string> &arguments, int *status = nullptr) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0)
    throw std::runtime_error("pipe failed");
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
      argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<size_t>(n));
  close(pipeEnds[0]);
  int childStatus = 0;
  waitpid(child, &childStatus, 0);
  if (status != nullptr)
    *status = WIFEXITED(childStatus) ? WEXITSTATUS(childStatus) : -1;
  return output;
}

// Where a screenshot of the running test is kept: screenshots/<test>-<name>.png.
std::string KeptScreenshot(const std::string &name) {
  const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
  const fs::path kept =
      fs::absolute("screenshots") / (std::string(test != nullptr ? test->name() : "outside") + "-" + name + ".png");
  fs::create_directories(kept.parent_path());
  return kept.string();
}

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
    text.pop_back();
  return text;
}

// The program and the data the build staged beside it (the build's list, ":" between files).
void CopyHome(const fs::path &staged, const fs::path &home, const std::string &program) {
  fs::create_directories(home);
  std::error_code error;
  // The program never changes: a link spares copying it for every test.
  fs::create_hard_link(staged / program, home / program, error);
  if (error)
    fs::copy_file(staged / program, home / program);
  std::istringstream files(GVORNA_DATA_FILES);
  for (std::string file; std::getline(files, file, ':');) {
    fs::create_directories((home / file).parent_path());
    fs::copy_file(staged / file, home / file);
  }
}

// The side a screen colour belongs to: dark discs, light discs, anything else (the green cloth,
// the move marks) empty.
char Classify(const unsigned char *rgb) {
  const int brightness = (rgb[0] + rgb[1] + rgb[2]) / 3;
  const int spread = std::max({rgb[0], rgb[1], rgb[2]}) - std::min({rgb[0], rgb[1], rgb[2]});
  if (brightness < 70 && spread < 40)
    return 'X';
  if (brightness > 170 && spread < 40)
    return 'O';
  return '.';
}

// A connection to the test's X display on which requests about windows that have gone since, such
// as a box the program has just closed, fail quietly instead of ending the test.
class QuietDisplay {
 public:
  QuietDisplay() : display(XOpenDisplay(nullptr)) {
    if (display == nullptr)
      throw std::runtime_error("cannot open the X display");
    previous = XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
  }
  ~QuietDisplay() {
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
  }
  QuietDisplay(const QuietDisplay &) = delete;
  QuietDisplay &operator=(const QuietDisplay &) = delete;
  operator Display *() const { return display; }

 private:
  Display *display;
  XErrorHandler previous;
};

// The name of a key that types the letter (a Unicode code), which is given a spare key of its own
// for the rest of the run when the keyboard has none. xdotool puts such a letter on a spare key for
// the moment of its key press alone, and GTK, which reads the keyboard's map only as it handles
// the key, found the letter gone and dropped it; GTK's own entry of a letter by its code
// (Ctrl+Shift+U) was in its turn dropped whenever the file chooser completed a name meanwhile.
std::string KeyForLetter(unsigned code) {
  const KeySym keysym = code <= 0xFF ? code : 0x01000000 | code;
  const QuietDisplay display;
  if (XKeysymToKeycode(display, keysym) == 0) {
    int first = 0, last = 0, perKey = 0;
    XDisplayKeycodes(display, &first, &last);
    KeySym *map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perKey);
    // From the last key down: xdotool takes the first spare key it finds for its own letters.
    for (int key = last; key >= first; key--) {
      const KeySym *symbols = map + (key - first) * perKey;
      if (std::all_of(symbols, symbols + perKey, [](KeySym symbol) { return symbol == NoSymbol; })) {
        KeySym unshiftedAndShifted[] = {keysym, keysym};
        XChangeKeyboardMapping(display, key, 2, unshiftedAndShifted, 1);
        break;
      }
    }
    XFree(map);
  }
  return XKeysymToString(keysym);
}

// Whether the keyboard's focus lies in the window or in a window inside it.
bool HasFocus(Display *display, Window window) {
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  while (focus != None && focus != PointerRoot && focus != window) {
    Window root = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, focus, &root, &parent, &children, &count) == 0)
      return false;
    if (children != nullptr)
      XFree(children);
    focus = parent == root ? None : parent;
  }
  return focus == window;
}

Screenshot ReadPpm(const fs::path &file) {
  std::ifstream in(file, std::ios::binary);
  std::string magic;
  int maximum = 0;
  Screenshot shot;
  in >> magic >> shot.width >> shot.height >> maximum;
  in.get();
  if (magic != "P6" || maximum != 255)
    throw std::runtime_error("unexpected screenshot format");
  shot.rgb.resize(3 * static_cast<size_t>(shot.width) * shot.height);
  in.read(reinterpret_cast<char *>(shot.rgb.data()), static_cast<std::streamsize>(shot.rgb.size()));
  return shot;
}

}  // namespace

RunningProgram::RunningProgram(const Start &start) {
  home = start.command.empty() ? Scratch() / "home" : start.programHome;
  if (start.command.empty())
    CopyHome(GVORNA_STAGED_HOME, home, start.programName);
  for (const auto &[name, contents] : start.homeFiles)
    std::ofstream(home / name, std::ios::binary) << contents;
  for (const auto &[name, permissions] : start.homePermissions)
    fs::permissions(home / name, permissions);
  for (const std::string &name : start.homePipes) {
    fs::remove(home / name);
    if (::mkfifo((home / name).c_str(), 0600) != 0)
      ADD_FAILURE() << "cannot make the pipe " << name;
  }
  output = Scratch() / "program.out";
  const fs::path startDirectory = Scratch() / start.startDirectory;
  fs::create_directories(startDirectory);
  for (const auto &[name, contents] : start.startFiles)
    std::ofstream(startDirectory / name, std::ios::binary) << contents;
  std::vector<std::string> command = start.command;
  if (command.empty())
    command.push_back((home / start.programName).string());
  std::string searchPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin:/bin";
  const fs::path bin = Scratch() / "bin";
  if (start.throughLinkOnPath || !start.programsOnPath.empty()) {
    fs::create_directories(bin);
    searchPath = bin.string() + ":" + searchPath;
  }
  if (start.throughLinkOnPath) {
    fs::create_symlink(home / PROGRAM_NAME, bin / PROGRAM_NAME);
    command = {PROGRAM_NAME};
  }
  for (const auto &[name, script] : start.programsOnPath) {
    std::ofstream(bin / name) << script;
    fs::permissions(bin / name, fs::perms::owner_all, fs::perm_options::add);
  }
  command.insert(command.end(), start.arguments.begin(), start.arguments.end());
  const bool unprivileged = start.asUnprivilegedUser && RunsAsRoot();
  if (unprivileged)
    LetUnprivilegedUserWrite(Scratch(), true);
  if (!start.homeWritable)
    fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

  pid = fork();
  if (pid == 0) {
    // A group of its own, so that everything the command started ends with it.
    setpgid(0, 0);
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open((Scratch() / "program.err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    if (chdir(startDirectory.c_str()) != 0)
      _exit(126);
    setenv("PATH", searchPath.c_str(), 1);
    setenv("GVORNA_AUTOMATION", "1", 1);
    for (const auto &[name, value] : start.environment)
      setenv(name.c_str(), value.c_str(), 1);
    if (start.fileSizeLimit) {
      const rlimit limit{*start.fileSizeLimit, *start.fileSizeLimit};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        _exit(126);
    }
    if (unprivileged) {
      setenv("HOME", Scratch().c_str(), 1);
      if (!BecomeUnprivilegedUser())
        _exit(126);
    }
    std::vector<char *> argv;
    for (const std::string &argument : command)
      argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  setpgid(pid, pid);
  if (start.waitForMainWindow && !WaitForMainWindow(start.startWithin))
    throw std::runtime_error("the main window did not appear; see " + (Scratch() / "program.err").string());
}

bool RunningProgram::WaitForMainWindow(std::chrono::seconds within) {
  const std::string pidText = std::to_string(pid);
  return Eventually(within, [&] {
    const std::string found =
        Run({"xdotool", "search", "--all", "--onlyvisible", "--pid", pidText, "--name", "^Gvorna($|: /)"});
    if (found.empty())
      return false;
    mainWindow = std::stoul(found);
    return true;
  });
}

RunningProgram::~RunningProgram() {
  if (pid > 0 && !exitStatus) {
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  // A home the program could not write is emptied with the scratch directory.
  std::error_code ignored;
  fs::permissions(home, fs::perms::owner_all, fs::perm_options::add, ignored);
  // The program reports a failed assertion of the GUI library and goes on, as it does for users:
  // the test fails all the same.
  if (const std::string assertions = FailedAssertions(); !assertions.empty())
    ADD_FAILURE() << "the program failed assertions:\n" << assertions;
  // What the program said goes with a failure: the scratch directory goes with the object.
  if (testing::Test::HasFailure()) {
    std::ifstream errors(Scratch() / "program.err");
    std::cerr << "--- the program's standard error ---\n" << errors.rdbuf() << "\n---\n";
  }
}

std::string RunningProgram::HomeFile(const std::string &name) const {
  std::ifstream in(home / name, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

std::string RunningProgram::Title(WindowId window) const {
  return Trimmed(Run({"xdotool", "getwindowname", std::to_string(window)}));
}

std::optional<WindowId> RunningProgram::FindWindow(const std::string &title, std::chrono::milliseconds within) const {
  std::optional<WindowId> window;
  Eventually(within, [&] {
    const std::string found = Run({"xdotool", "search", "--onlyvisible", "--name", "^(" + title + ")$"});
    if (!found.empty())
      window = std::stoul(found);
    return window.has_value();
  });
  return window;
}

std::vector<WindowId> RunningProgram::ShownWindows() const {
  std::istringstream found(Run({"xdotool", "search", "--all", "--onlyvisible", "--pid", std::to_string(pid)}));
  std::vector<WindowId> windows;
  for (WindowId id; found >> id;)
    windows.push_back(id);
  return windows;
}

std::optional<WindowId> RunningProgram::FindOtherWindow(std::chrono::milliseconds within) const {
  std::optional<WindowId> window;
  Eventually(within, [&] {
    for (const WindowId id : ShownWindows())
      if (id != mainWindow && !window)
        window = id;
    return window.has_value();
  });
  return window;
}

std::vector<WindowId> RunningProgram::ShownWindowsOfType(const char *windowType) const {
  const QuietDisplay display;
  const long wanted = static_cast<long>(XInternAtom(display, windowType, False));
  std::vector<WindowId> windows;
  for (const WindowId id : ShownWindows())
    if (std::ranges::count(WindowProperty(display, id, "_NET_WM_WINDOW_TYPE", XA_ATOM, 16), wanted) > 0)
      windows.push_back(id);
  return windows;
}

std::vector<WindowId> RunningProgram::ShownDialogs() const { return ShownWindowsOfType("_NET_WM_WINDOW_TYPE_DIALOG"); }

std::optional<WindowId> RunningProgram::FindDialog(std::chrono::milliseconds within, WindowId besides) const {
  std::optional<WindowId> dialog;
  Eventually(within, [&] {
    for (const WindowId id : ShownDialogs())
      if (id != besides)
        dialog = id;
    return dialog.has_value();
  });
  return dialog;
}

bool RunningProgram::WaitForWindowToClose(WindowId window, std::chrono::milliseconds within) const {
  return Eventually(within, [&] {
    const std::vector<WindowId> shown = ShownWindows();
    return std::find(shown.begin(), shown.end(), window) == shown.end();
  });
}

bool RunningProgram::WaitForTitle(const std::string &title, std::chrono::milliseconds within) const {
  return Eventually(within, [&] { return Title(mainWindow) == title; });
}

void RunningProgram::Key(WindowId window, const std::string &key) const { Keys(window, {key}); }

void RunningProgram::Keys(WindowId window, const std::vector<std::string> &keys) const {
  // One call: when the window has just gone, focusing it fails and ends xdotool, so that the keys
  // reach no other window (such as the box the program shows next). The window takes them in
  // order, each at once; the pause between them is xdotool's typing pace.
  std::vector<std::string> command = {"xdotool", "windowfocus",      "--sync",  std::to_string(window),
                                      "key",     "--clearmodifiers", "--delay", "20"};
  command.insert(command.end(), keys.begin(), keys.end());
  Run(command);
}

void RunningProgram::WhileHeldStill(const std::function<void()> &send) const {
  // Stopped, the program reads none of the input; the X server has queued all of it for the
  // program once xdotool, which waits for the server before it ends, has returned.
  kill(-pid, SIGSTOP);
  // Let go however the sending ends: it throws when the program has not reported where the board
  // lies, say.
  struct Resume {
    pid_t group;
    ~Resume() { kill(-group, SIGCONT); }
  } resume{pid};
  send();
}

void RunningProgram::KeysAtOnce(WindowId window, const std::vector<std::string> &keys) const {
  WhileHeldStill([&] { Keys(window, keys); });
}

void RunningProgram::KeyToWindowOnly(WindowId window, const std::string &key) const {
  // xdotool types a key for the window with the focus on the keyboard itself, and the focus may
  // have moved on before the key arrives: one meant for a closing chooser reached the box opened
  // after it. With the server held, the key is typed only while the window has the focus. (The
  // chooser ignores keys sent to it as events.)
  const QuietDisplay display;
  XGrabServer(display);
  if (HasFocus(display, window)) {
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(key.c_str()));
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
  }
  XUngrabServer(display);
}

void RunningProgram::Type(WindowId window, const std::string &text) const {
  Run({"xdotool", "windowfocus", "--sync", std::to_string(window)});
  const auto beyondAscii = [](unsigned char byte) { return byte >= 0x80; };
  for (auto at = text.begin(); at != text.end();) {
    const auto letter = std::find_if(at, text.end(), beyondAscii);
    // The pause between characters is xdotool's typing pace, at which GTK takes every key.
    if (letter != at)
      Run({"xdotool", "type", "--delay", "20", "--clearmodifiers", "--", std::string(at, letter)});
    if (letter == text.end())
      break;
    // A letter beyond ASCII is typed on a key of its own. Its UTF-8 bytes give its code.
    const auto lead = static_cast<unsigned char>(*letter);
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    unsigned code = lead & (0x7F >> length);
    for (int i = 1; i < length && letter + i != text.end(); i++)
      code = (code << 6) | (static_cast<unsigned char>(letter[i]) & 0x3F);
    Run({"xdotool", "key", "--clearmodifiers", KeyForLetter(code)});
    at = letter + std::min<std::ptrdiff_t>(length, text.end() - letter);
  }
}

void RunningProgram::ChooseFromMenus(WindowId window, const std::vector<std::string> &keys) const {
  // A menu still closing from the last command would pass for the one the first key opens.
  Eventually(5s, [&] { return MenusShown() == 0; });
  Run({"xdotool", "windowfocus", "--sync", std::to_string(window)});
  int menus = 0;
  std::vector<std::string> pending = {"xdotool", "key", "--clearmodifiers"};
  const auto send = [&] {
    if (pending.size() > 3)
      Run(pending);
    pending.resize(3);
  };
  for (std::size_t i = 0; i < keys.size(); i++) {
    pending.push_back(keys[i]);
    if (i == 0 || keys[i] == "Right") {
      send();
      ++menus;
      Eventually(5s, [&] { return MenusShown() >= menus; });
    }
  }
  send();
}

bool RunningProgram::OpenMenus(WindowId window, const std::vector<std::string> &keys) const {
  // A menu comes up before it has painted itself, showing what lay under it: it is drawn once its
  // pixels differ from the screen's before the keys.
  WindowId root = 0;
  {
    const QuietDisplay display;
    root = DefaultRootWindow(static_cast<Display *>(display));
  }
  const Screenshot before = CaptureWindow(root);
  ChooseFromMenus(window, keys);
  const auto drawn = [&](WindowId menu) {
    const auto [left, top] = Position(menu);
    const Screenshot now = CaptureWindow(menu);
    for (int y = 0; y < now.height; y++)
      for (int x = 0; x < now.width; x++)
        if (left + x < before.width && top + y < before.height &&
            !std::equal(now.At(x, y), now.At(x, y) + 3, before.At(left + x, top + y)))
          return true;
    return false;
  };
  return Eventually(5s, [&] {
    const std::vector<WindowId> menus = ShownWindowsOfType("_NET_WM_WINDOW_TYPE_POPUP_MENU");
    return !menus.empty() && std::all_of(menus.begin(), menus.end(), drawn);
  });
}

bool RunningProgram::CloseMenus() const {
  // The open menus hold the keyboard: each Escape closes the innermost, and the next goes once it
  // has closed.
  for (int shown = MenusShown(); shown > 0; shown = MenusShown()) {
    Run({"xdotool", "key", "--clearmodifiers", "Escape"});
    if (!Eventually(5s, [&] { return MenusShown() < shown; }))
      return false;
  }
  return true;
}

int RunningProgram::MenusShown() const {
  // The list of a drop-down list is a menu of its own type.
  return static_cast<int>(ShownWindowsOfType("_NET_WM_WINDOW_TYPE_POPUP_MENU").size() +
                          ShownWindowsOfType("_NET_WM_WINDOW_TYPE_COMBO").size());
}

std::chrono::milliseconds RunningProgram::HoldKey(WindowId window, const std::string &key,
                                                  std::chrono::milliseconds held) const {
  Run({"xdotool", "windowfocus", "--sync", std::to_string(window)});
  // A quick repeat while the key is down: the server's own waits 660 ms before the first.
  const QuietDisplay display;
  unsigned int delay = 0, interval = 0;
  XkbGetAutoRepeatRate(display, XkbUseCoreKbd, &delay, &interval);
  XkbSetAutoRepeatRate(display, XkbUseCoreKbd, 100, 30);
  XSync(display, False);
  const auto down = std::chrono::steady_clock::now();
  Run({"xdotool", "keydown", key});
  // The time the key is down is the input itself, not a wait for the program.
  std::this_thread::sleep_for(held);
  Run({"xdotool", "keyup", key});
  const auto up = std::chrono::steady_clock::now();
  XkbSetAutoRepeatRate(display, XkbUseCoreKbd, delay, interval);
  return std::chrono::duration_cast<std::chrono::milliseconds>(up - down);
}

void RunningProgram::Type(const std::string &text) const { Run({"xdotool", "type", "--delay", "20", "--", text}); }

void RunningProgram::Click(int x, int y, int button) const {
  Run({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", std::to_string(button)});
}

void RunningProgram::DoubleClick(int x, int y) const {
  // The pause between the clicks is the gesture's own, within GTK's double-click time.
  Run({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "--repeat", "2", "--delay",
       "80", "1"});
}

std::pair<int, int> RunningProgram::Position(WindowId window) const {
  std::istringstream shell(Run({"xdotool", "getwindowgeometry", "--shell", std::to_string(window)}));
  std::pair<int, int> position;
  for (std::string line; std::getline(shell, line);) {
    if (line.rfind("X=", 0) == 0)
      position.first = std::stoi(line.substr(2));
    if (line.rfind("Y=", 0) == 0)
      position.second = std::stoi(line.substr(2));
  }
  return position;
}

void RunningProgram::Move(WindowId window, int x, int y) const {
  Run({"xdotool", "windowmove", "--sync", std::to_string(window), std::to_string(x), std::to_string(y)});
}

void RunningProgram::Resize(WindowId window, int width, int height) const {
  Run({"xdotool", "windowsize", "--sync", std::to_string(window), std::to_string(width), std::to_string(height)});
}

std::pair<int, int> RunningProgram::Size(WindowId window) const {
  const QuietDisplay display;
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  return {attributes.width, attributes.height};
}

std::optional<std::pair<int, int>> RunningProgram::DecoratedSize(WindowId window) const {
  const QuietDisplay display;
  // Left, right, top and bottom.
  const std::vector<long> sides = WindowProperty(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
  if (sides.size() != 4)
    return std::nullopt;
  const auto [width, height] = Size(window);
  return std::pair(width + static_cast<int>(sides[0] + sides[1]), height + static_cast<int>(sides[2] + sides[3]));
}

std::pair<int, int> RunningProgram::ScreenSize() const {
  const QuietDisplay display;
  return {DisplayWidth(static_cast<Display *>(display), DefaultScreen(static_cast<Display *>(display))),
          DisplayHeight(static_cast<Display *>(display), DefaultScreen(static_cast<Display *>(display)))};
}

std::string RunningProgram::LastReport(const std::string &topic) const {
  std::vector<std::string> reports;
  if (!Eventually(20s, [&] { return !(reports = Reports(topic)).empty(); }))
    throw std::runtime_error("the program has not reported its " + topic);
  return reports.back();
}

RunningProgram::BoardPlace RunningProgram::Board() const {
  BoardPlace place{};
  std::istringstream(LastReport("board")) >> place.a1X >> place.a1Y >> place.step;
  return place;
}

void RunningProgram::ClickStart() const {
  int x = 0, y = 0;
  std::istringstream(LastReport("start")) >> x >> y;
  Click(x, y);
}

void RunningProgram::PointAt(const std::string &square) const {
  const BoardPlace board = Board();
  const int x = board.a1X + (square[0] - 'a') * board.step;
  const int y = board.a1Y + (square[1] - '1') * board.step;
  PointAt(x, y);
}

void RunningProgram::PointAt(int x, int y) const {
  Run({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
}

void RunningProgram::ClickSquare(const std::string &square, int button) const {
  PointAt(square);
  Run({"xdotool", "click", std::to_string(button)});
}

void RunningProgram::PressOnSquare(const std::string &square, int button) const {
  PointAt(square);
  Run({"xdotool", "mousedown", std::to_string(button)});
}

void RunningProgram::Release(int button) const { Run({"xdotool", "mouseup", std::to_string(button)}); }

void RunningProgram::CloseWindow(WindowId window) const {
  const QuietDisplay display;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
}

unsigned long RunningProgram::CursorShown() const {
  const QuietDisplay display;
  XFixesCursorImage *image = XFixesGetCursorImage(display);
  if (image == nullptr)
    return 0;
  const unsigned long serial = image->cursor_serial;
  XFree(image);
  return serial;
}

Screenshot RunningProgram::TakeScreenshot(const std::string &name) const {
  const fs::path pixels = Scratch() / "screen.ppm";
  Run({"/usr/bin/import", "-silent", "-window", "root", "-depth", "8", "ppm:" + pixels.string()});
  Run({"/usr/bin/convert", pixels.string(), KeptScreenshot(name)});
  return ReadPpm(pixels);
}

void RunningProgram::TakeWindowScreenshot(const std::string &name) const { TakeWindowScreenshot(name, mainWindow); }

void RunningProgram::TakeWindowScreenshot(const std::string &name, WindowId window) const {
  Run({"/usr/bin/import", "-silent", "-window", std::to_string(window), KeptScreenshot(name)});
}

Screenshot RunningProgram::CaptureWindow(WindowId window) const {
  const QuietDisplay display;
  Screenshot shot;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable)
    return shot;
  XImage *image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr)
    return shot;
  shot.width = attributes.width;
  shot.height = attributes.height;
  shot.rgb.reserve(3 * static_cast<size_t>(shot.width) * shot.height);
  // A true-colour visual: each channel's mask says where it lies in the pixel.
  const auto channel = [](unsigned long pixel, unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
      mask >>= 1;
      shift++;
    }
    return static_cast<unsigned char>(((pixel >> shift) & mask) * 255 / (mask == 0 ? 1 : mask));
  };
  for (int y = 0; y < shot.height; y++)
    for (int x = 0; x < shot.width; x++) {
      const unsigned long pixel = XGetPixel(image, x, y);
      shot.rgb.push_back(channel(pixel, image->red_mask));
      shot.rgb.push_back(channel(pixel, image->green_mask));
      shot.rgb.push_back(channel(pixel, image->blue_mask));
    }
  XDestroyImage(image);
  return shot;
}

bool RunningProgram::TakeSettledScreenshot(const std::string &name, WindowId window,
                                           std::chrono::milliseconds within) const {
  Screenshot last = CaptureWindow(window);
  Screenshot now;
  const bool settled = Eventually(within, [&] {
    now = CaptureWindow(window);
    const bool alike = now.width > 0 && now.width == last.width && now.height == last.height && now.rgb == last.rgb;
    last = now;
    return alike;
  });
  const fs::path pixels = Scratch() / "window.ppm";
  {
    std::ofstream out(pixels, std::ios::binary);
    out << "P6\n" << now.width << " " << now.height << "\n255\n";
    out.write(reinterpret_cast<const char *>(now.rgb.data()), static_cast<std::streamsize>(now.rgb.size()));
  }
  Run({"/usr/bin/convert", pixels.string(), KeptScreenshot(name)});
  return settled;
}

std::string RunningProgram::BoardState() const {
  const BoardPlace board = Board();
  const Screenshot shot = TakeScreenshot("board");
  std::string state;
  // Three tenths of a square above the centre: on the disc, but clear of the legal moves' crosses,
  // the last move's mark and the scores and shares written across a square's middle, whose dark
  // shadows read as a black disc.
  const int offset = board.step * 3 / 10;
  for (int row = 0; row < 8; row++)
    for (int column = 0; column < 8; column++)
      state += Classify(shot.At(board.a1X + column * board.step, board.a1Y + row * board.step - offset));
  return state;
}

Screenshot RunningProgram::BoardPicture(const std::string &name) const {
  const BoardPlace board = Board();
  const Screenshot shot = TakeScreenshot(name);
  Screenshot picture;
  picture.width = picture.height = 8 * board.step;
  const int left = board.a1X - board.step / 2;
  const int top = board.a1Y - board.step / 2;
  for (int y = 0; y < picture.height; y++)
    picture.rgb.insert(picture.rgb.end(), shot.At(left, top + y), shot.At(left + picture.width, top + y));
  return picture;
}

bool RunningProgram::WaitForBoard(const std::string &state, std::chrono::milliseconds within) const {
  return Eventually(within, [&] { return BoardState() == state; });
}

std::vector<std::string> RunningProgram::Reports(const std::string &topic) const {
  std::vector<std::string> found;
  const std::string prefix = topic + " ";
  for (const std::string &line : AllReports())
    if (line.rfind(prefix, 0) == 0)
      found.push_back(line.substr(prefix.size()));
  return found;
}

std::vector<std::string> RunningProgram::AllReports() const {
  std::ifstream in(output);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

std::optional<std::string> RunningProgram::WaitForReport(const std::string &topic, const std::string &text,
                                                         std::chrono::milliseconds within, size_t after) const {
  std::optional<std::string> report;
  Eventually(within, [&] {
    const std::vector<std::string> reports = Reports(topic);
    for (size_t i = after; i < reports.size() && !report; i++)
      if (reports[i].find(text) != std::string::npos)
        report = reports[i];
    return report.has_value();
  });
  return report;
}

std::string RunningProgram::ErrorOutput() const {
  std::ifstream in(Scratch() / "program.err", std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

std::string RunningProgram::GtkComplaints() const {
  return ErrorLinesWith({"-CRITICAL **", "-WARNING **", "*** BUG ***", "In pixman_"});
}

std::string RunningProgram::DebugLines() const { return ErrorLinesWith({": Debug: "}); }

std::string RunningProgram::ErrorLinesWith(std::initializer_list<const char *> texts) const {
  std::istringstream lines(ErrorOutput());
  std::string found;
  for (std::string line; std::getline(lines, line);)
    if (std::any_of(texts.begin(), texts.end(), [&](const char *text) { return line.find(text) != std::string::npos; }))
      found += line + "\n";
  return found;
}

std::string RunningProgram::FailedAssertions() const {
  std::istringstream lines(ErrorOutput());
  std::string assertions;
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(ASSERTION_REPORT))
      assertions += line + "\n";
  return assertions;
}

std::optional<int> RunningProgram::WaitForExit(std::chrono::milliseconds within) {
  Eventually(within, [&] {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid)
      return false;
    exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
  });
  return exitStatus;
}

std::optional<int> RunningProgram::Quit() {
  CloseWindow(mainWindow);
  const std::optional<WindowId> question = FindOtherWindow();
  if (!question)
    return std::nullopt;
  Key(*question, "Return");
  return WaitForExit();
}

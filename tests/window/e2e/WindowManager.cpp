// Openbox on the test's display.
#include "WindowManager.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "RunningProgram.h"

// Last: Xlib's macros would rename words of the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "XProperty.h"

namespace {

// Asks the window manager, on the root window as the desktop standards say, what decorations it
// would give the window.
void AskForDecorations(Display *display, Window window) {
  XEvent question{};
  question.xclient.type = ClientMessage;
  question.xclient.window = window;
  question.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  question.xclient.format = 32;
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureNotifyMask | SubstructureRedirectMask, &question);
  XFlush(display);
}

bool DecorationsTold(Display *display, Window window) {
  return WindowProperty(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4).size() == 4;
}

// Whether a window manager answers, within the time, a window's question about its decorations:
// once it does, it has started and serves the windows (its announcement on the root window comes
// earlier, while it is still setting itself up).
bool Answers(std::chrono::milliseconds within) {
  Display *display = XOpenDisplay(nullptr);
  if (display == nullptr)
    return false;
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  const bool answered = Eventually(within, [&] {
    if (DecorationsTold(display, window))
      return true;
    // Asked again until it listens: a question sent before it did is lost.
    AskForDecorations(display, window);
    return false;
  });
  XDestroyWindow(display, window);
  XCloseDisplay(display);
  return answered;
}

// In the holding process: the window manager stopped until a new frame has asked it for its
// decorations and the program, left without an answer (the GUI library waits a second for it),
// has shown the frame all the same, which sets the frame's hints for the window manager; a minute
// at most. Writes a byte on `watching` once it watches and the window manager is stopped.
void HoldWhileAFrameWaits(pid_t manager, int watching) {
  // A frame gone before it is watched is no reason to end the holding.
  XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
  Display *display = XOpenDisplay(nullptr);
  if (display == nullptr)
    return;
  const Atom question = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  // The question goes to the root window, where whoever watches it sees it too.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  kill(manager, SIGSTOP);
  if (write(watching, "", 1) != 1)
    return;
  Window frame = None;
  bool shown = false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (!shown && std::chrono::steady_clock::now() < end) {
    if (XPending(display) == 0) {
      poll(&connection, 1, 100);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == ClientMessage && event.xclient.message_type == question && frame == None) {
      frame = event.xclient.window;
      XSelectInput(display, frame, PropertyChangeMask);
    } else if (event.type == PropertyNotify && event.xproperty.window == frame) {
      shown = true;
    }
  }
  kill(manager, SIGCONT);
  XCloseDisplay(display);
}

}  // namespace

WindowManager::WindowManager(Pace pace) {
  pid = fork();
  if (pid == 0) {
    // Quiet: it says which menu files it misses.
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execlp("openbox", "openbox", "--sm-disable", static_cast<char *>(nullptr));
    _exit(127);
  }
  if (!Answers(20s))
    throw std::runtime_error("openbox did not start (scripts/install-deps installs it)");
  if (pace == Pace::Sluggish)
    holder = std::thread(&WindowManager::HoldBack, this);
  if (pace == Pace::TooLate)
    HoldUntilAFrameIsShownUnanswered();
}

void WindowManager::HoldUntilAFrameIsShownUnanswered() {
  int watching[2];
  if (pipe(watching) != 0)
    throw std::runtime_error("cannot hold the window manager back");
  tooLateHolder = fork();
  if (tooLateHolder == 0) {
    close(watching[0]);
    HoldWhileAFrameWaits(pid, watching[1]);
    _exit(0);
  }
  close(watching[1]);
  char byte;
  const bool held = read(watching[0], &byte, 1) == 1;
  close(watching[0]);
  if (!held)
    throw std::runtime_error("cannot hold the window manager back");
}

void WindowManager::HoldBack() {
  // Stopped for 100 ms, running for 20: a request waits up to a tenth of a second for an answer.
  while (!ending) {
    kill(pid, SIGSTOP);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(pid, SIGCONT);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

WindowManager::~WindowManager() {
  ending = true;
  if (holder.joinable())
    holder.join();
  if (tooLateHolder > 0) {
    kill(tooLateHolder, SIGTERM);
    waitpid(tooLateHolder, nullptr, 0);
    kill(pid, SIGCONT);
  }
  if (pid > 0) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
}

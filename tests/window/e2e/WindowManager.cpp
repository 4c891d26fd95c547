// Openbox on the test's display.
#include "WindowManager.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "RunningProgram.h"

// Last: Xlib's macros would rename words of the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Whether a window manager has announced itself on the root window, as the desktop standards ask.
bool Managed() {
  Display *display = XOpenDisplay(nullptr);
  if (display == nullptr)
    return false;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char *data = nullptr;
  const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &after, &data) == Success &&
                     data != nullptr && count == 1;
  if (data != nullptr)
    XFree(data);
  XCloseDisplay(display);
  return found;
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
  if (!Eventually(20s, Managed))
    throw std::runtime_error("openbox did not start (scripts/install-deps installs it)");
  if (pace == Pace::Sluggish)
    holder = std::thread(&WindowManager::HoldBack, this);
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
  if (pid > 0) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
}

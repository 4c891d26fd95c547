// The holding process: a pipe tells the test that it holds, another tells it to let go.
#include "support/HoldingProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

HoldingProcess::HoldingProcess(const std::function<void(const Hold &)> &work) {
  // If a pipe cannot be made, no child starts: process stays -1 and the answer false.
  int ready[2] = {-1, -1};
  if (::pipe(ready) != 0 || ::pipe(finish) != 0)
    return;
  process = ::fork();
  if (process == 0) {
    bool held = false;
    work([&](bool workAnswer) {
      held = true;
      const char said = workAnswer ? 'y' : 'n';
      (void)!::write(ready[1], &said, 1);
      char ignored;
      (void)!::read(finish[0], &ignored, 1);
    });
    // A work that returns without calling Hold still writes 'n', so the parent's read below ends.
    if (!held)
      (void)!::write(ready[1], "n", 1);
    ::_exit(0);
  }
  char said = 'n';
  // True only if the fork worked and the child wrote 'y'.
  answer = process > 0 && ::read(ready[0], &said, 1) == 1 && said == 'y';
  ::close(ready[0]);
  ::close(ready[1]);
}

HoldingProcess::~HoldingProcess() { LetGo(); }

void HoldingProcess::Stop(bool kill) {
  if (process <= 0)
    return;
  if (kill)
    ::kill(process, SIGKILL);
  (void)!::write(finish[1], "f", 1);
  ::waitpid(process, nullptr, 0);
  ::close(finish[0]);
  ::close(finish[1]);
  // Marking the process gone makes the destructor's later LetGo do nothing.
  process = -1;
}

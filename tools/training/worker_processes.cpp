// Forked workers.
#include "worker_processes.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

int available_processors() {
  cpu_set_t allowed;
  // Counts only the processors in the affinity mask. If that query fails, the hardware count is
  // used, and since it can be 0, the result is raised to 1.
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
    return std::max(1, CPU_COUNT(&allowed));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

bool run_worker_processes(int count, const std::function<bool(int worker)> &work) {
  // Flushing before fork keeps buffered output from being written once by the parent and again by
  // each child.
  std::fflush(nullptr);
  std::vector<pid_t> children;
  bool started = true;
  for (int worker = 0; worker < count; worker++) {
    const pid_t child = fork();
    if (child == 0) {
      const bool done = work(worker);
      std::fflush(nullptr);
      // _exit skips the exit handlers and static destructors of the inherited copy; the exit
      // status carries the result.
      _exit(done ? 0 : 1);
    }
    // After a failed fork no more children are started, but the ones already running are still
    // waited for.
    if (child < 0) {
      std::perror("fork");
      started = false;
      break;
    }
    children.push_back(child);
  }
  bool succeeded = started;
  for (pid_t child : children) {
    int status = 0;
    // A child that was killed by a signal, or that exited with a nonzero status, makes the whole
    // run fail.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      succeeded = false;
  }
  return succeeded;
}

// Parallel work in child processes: the engine keeps its state in globals, so each worker that
// searches needs an address space of its own.
#pragma once

#include <functional>

// The processors this process may run on, as its affinity mask (and nproc) counts them; at least
// 1. A machine's processor count overstates what a process confined to some of them can use.
int available_processors();

// Runs work(0) .. work(count - 1) in count child processes at once and waits for all of them;
// true when every child returned true. The children inherit the caller's memory as it is.
bool run_worker_processes(int count, const std::function<bool(int worker)> &work);

// Work done in a child process that then holds what it took (an open file, a lock) until the test
// tells it to let go, or kills it: another copy of the program in the middle of its work.
#pragma once

#include <sys/types.h>

#include <functional>

class HoldingProcess {
 public:
  // Called by the work once it holds what it took, with its answer: waits until the process is
  // told to let go.
  using Hold = std::function<void(bool answer)>;

  // Starts the work in a child process and waits until it holds; a work that returns without
  // holding answers false.
  explicit HoldingProcess(const std::function<void(const Hold &)> &work);
  // Lets go, unless the process was killed.
  ~HoldingProcess();
  HoldingProcess(const HoldingProcess &) = delete;
  HoldingProcess &operator=(const HoldingProcess &) = delete;

  bool Answer() const { return answer; }
  pid_t Process() const { return process; }
  // Lets the work end, or kills the process in the middle of it.
  void LetGo() { Stop(false); }
  void Kill() { Stop(true); }

 private:
  void Stop(bool kill);

  int finish[2] = {-1, -1};
  pid_t process = -1;
  bool answer = false;
};

// Worker processes: as many as the processors this process may run on.
#include "tools/training/worker_processes.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <vector>

namespace {

TEST(WorkerProcesses, CountTheProcessorsOfTheAffinityMask) {
  cpu_set_t original;
  ASSERT_EQ(sched_getaffinity(0, sizeof original, &original), 0);
  EXPECT_EQ(available_processors(), CPU_COUNT(&original));
  // The first one, then the first two, of the processors allowed now.
  std::vector<int> allowed;
  for (int cpu = 0; cpu < CPU_SETSIZE; cpu++)
    if (CPU_ISSET(cpu, &original))
      allowed.push_back(cpu);
  cpu_set_t confined;
  CPU_ZERO(&confined);
  for (int count = 1; count <= 2 && count <= static_cast<int>(allowed.size()); count++) {
    CPU_SET(allowed[count - 1], &confined);
    ASSERT_EQ(sched_setaffinity(0, sizeof confined, &confined), 0);
    EXPECT_EQ(available_processors(), count);
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof original, &original), 0);
}

}  // namespace

// Node counters and safe allocation.
#include "engine/counter.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>

#include "engine/safemem.h"

// Lets the allocator refuse impossible requests in the sanitizer build instead of aborting, so
// that the refusal path of safe_malloc is reached.
extern "C" const char *__asan_default_options() { return "allocator_may_return_null=1"; }

namespace {

TEST(NodeCounter, ReadingNormalises) {
  NodeCounter counter{1, 250000123};
  EXPECT_EQ(counter_value(&counter), 350000123.0);
  EXPECT_EQ(counter.hi, 3u);
  EXPECT_EQ(counter.lo, 50000123u);
  reset_counter(&counter);
  EXPECT_EQ(counter_value(&counter), 0.0);
}

TEST(NodeCounter, AddingCarries) {
  NodeCounter sum{2, 70000000};
  add_counter(&sum, NodeCounter{0, 60000000});
  EXPECT_EQ(sum.hi, 3u);
  EXPECT_EQ(sum.lo, 30000000u);
}

TEST(SafeAllocationDeathTest, RefusedRequestEndsTheProgramWithItsSize) {
  const std::size_t impossible = std::numeric_limits<std::size_t>::max() / 2;
  EXPECT_EXIT(safe_malloc(impossible), ::testing::ExitedWithCode(1), "Memory allocation failure when allocating");
  EXPECT_EXIT(safe_realloc(nullptr, impossible), ::testing::ExitedWithCode(1),
              "Memory allocation failure when allocating 9223372036854775807");
}

}  // namespace

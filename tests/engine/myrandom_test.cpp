// The engine's generator must reproduce the classic sequences exactly: book keys depend on them.
#include "engine/myrandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Reseeds the shared generator before drawing, so the result depends only on seed and count and
// never on earlier draws; first_draws(1, 5) always starts with 2078917053.
std::vector<long> first_draws(std::uint32_t seed, int count) {
  my_srandom(seed);
  std::vector<long> draws;
  for (int i = 0; i < count; i++)
    draws.push_back(my_random());
  return draws;
}

TEST(RandomGenerator, ReproducesKnownSequences) {
  EXPECT_EQ(first_draws(0, 5), (std::vector<long>{1990395451, 1950343301, 404384196, 1972190027, 2046836396}));
  EXPECT_EQ(first_draws(1, 5), (std::vector<long>{2078917053, 143302914, 1027100827, 1953210302, 755253631}));
}

TEST(RandomGenerator, ReseedingRepeatsAndStaysBelowTwoToThe31) {
  // 2000 draws are taken twice from the same seed, which checks both that reseeding repeats the
  // sequence and, over many values, that each lies in [0, 2^31).
  const std::vector<long> first = first_draws(12345, 2000);
  EXPECT_EQ(first, first_draws(12345, 2000));
  for (long value : first) {
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 1L << 31);
  }
}

TEST(RandomGenerator, CallerStateAreasKeepTheirOwnSequence) {
  // 32 words of four bytes make the 128-byte area that the message on the final check relates to
  // the default generator type.
  std::uint32_t area[1 + 31] = {};
  // my_initstate hands back the state that was active before, kept here so the default generator
  // can be restored.
  std::uint32_t *previous = my_initstate(1, area, sizeof area);
  ASSERT_NE(previous, nullptr);
  const long in_area = my_random();
  // Back on the default state, reseeding with 1 must give the same first draw as the area seeded
  // with 1.
  my_setstate(previous);
  my_srandom(1);
  EXPECT_EQ(my_random(), in_area) << "a 128-byte area is the default type, seeded alike";

  std::uint32_t small[2] = {};
  EXPECT_EQ(my_initstate(7, small, 4), nullptr) << "areas under 8 bytes are refused";
}

TEST(RandomGenerator, SetStateResumesWhereTheAreaStopped) {
  std::uint32_t area[1 + 31] = {};
  std::uint32_t *original = my_initstate(99, area, sizeof area);
  my_random();
  // my_setstate returns the state it leaves, so switching back to the default state yields the
  // caller's area.
  std::uint32_t *saved = my_setstate(original);  // back to the default area, area remembered
  EXPECT_EQ(saved, area);
  my_setstate(area);
  // One draw was already taken from the area, so this is the second draw of seed 99.
  const long resumed = my_random();

  // A fresh area seeded alike, with one draw thrown away, must give that same second draw, which
  // shows my_setstate resumed where the area stopped.
  std::uint32_t fresh[1 + 31] = {};
  my_initstate(99, fresh, sizeof fresh);
  my_random();
  EXPECT_EQ(my_random(), resumed);
  // Switches back to the default state so that later draws do not read this stack array once it is
  // gone.
  my_setstate(original);
}

}  // namespace

// What the option commands pass on: levels, time limits, randomness, table sizes, animation,
// the computer's role and the language.
#include "window/commands/OptionTables.h"

#include <gtest/gtest.h>

#include "window/commands/CommandId.h"

namespace {

// The user's own level, returned unchanged by id 55 and used as the base for ids 57 and 58.
constexpr SearchLevel USER = {8, 16, 18};

TEST(OptionTables, SearchDepths) {
  struct Case {
    int id;
    SearchLevel level;
    LevelInfo info;
  };
  // Each case is a command id, the level passed to the engine and the level reported. Id 56
  // reports true in the last field. Ids 57 and 58 keep the user's first depth, 8, in the level but
  // report 0 for it.
  const Case cases[] = {
      {43, {1, 1, 0}, {1, 0, 0, false}},     {47, {4, 12, 0}, {4, 12, 0, false}},
      {49, {6, 14, 16}, {6, 14, 16, false}}, {54, {24, 26, 28}, {24, 26, 28, false}},
      {55, {8, 16, 18}, {8, 16, 18, false}}, {56, {64, 64, 64}, {64, 64, 64, true}},
      {57, {8, 0, 60}, {0, 0, 60, false}},   {58, {8, 60, 60}, {0, 60, 0, false}},
  };
  for (const Case &c : cases) {
    const auto choice = DepthChoiceOf(c.id, USER);
    ASSERT_TRUE(choice) << c.id;
    EXPECT_EQ(choice->level, c.level) << c.id;
    EXPECT_EQ(choice->info, c.info) << c.id;
  }
  // 42 and 59 lie just outside the depth ids 43 to 58, so neither gives a choice.
  EXPECT_FALSE(DepthChoiceOf(42, USER));
  EXPECT_FALSE(DepthChoiceOf(59, USER));
}

TEST(OptionTables, UserDefinedLevelIsBroughtWithinTheEnginesDepths) {
  // Each depth is clamped: 0 becomes 1, 99 becomes 60 and -5 becomes 1.
  const auto choice = DepthChoiceOf(ID_DEPTH_USER_DEFINED, {0, 99, -5});
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->level, (SearchLevel{1, 60, 1}));
  EXPECT_EQ(choice->info, (LevelInfo{1, 60, 1, false}));
}

TEST(OptionTables, TimeLimitsAndTheRefusedChoice) {
  const TimeLimits user = {600, 1200};
  // Id 59 gives no limit, 60 to 62 give fixed limits, 63 the user's, and 64 lies outside the time
  // ids.
  EXPECT_EQ(TimeLimitsOf(59, user), (TimeLimits{0, 0}));
  EXPECT_EQ(TimeLimitsOf(60, user), (TimeLimits{300, 300}));
  EXPECT_EQ(TimeLimitsOf(61, user), (TimeLimits{900, 900}));
  EXPECT_EQ(TimeLimitsOf(62, user), (TimeLimits{1800, 1800}));
  EXPECT_EQ(TimeLimitsOf(63, user), user);
  EXPECT_FALSE(TimeLimitsOf(64, user));
  // Refused only for the pair of no time limit and time-dependent depth.
  EXPECT_TRUE(TimeChoiceRefused(ID_TIME_NONE, ID_DEPTH_TIME_DEPENDENT));
  EXPECT_FALSE(TimeChoiceRefused(ID_TIME_BLITZ, ID_DEPTH_TIME_DEPENDENT));
  EXPECT_FALSE(TimeChoiceRefused(ID_TIME_NONE, ID_DEPTH_FIRST));
}

TEST(OptionTables, RandomnessTableSizesAnimationRoleAndLanguage) {
  // Each table covers a run of ids and gives nothing outside it. Hash bits are id minus 64, so 79
  // gives 15 and 88 gives 24.
  EXPECT_EQ(BookRandomnessOf(68), 0);
  EXPECT_EQ(BookRandomnessOf(70), 512);
  EXPECT_EQ(BookRandomnessOf(72), 1280);
  EXPECT_FALSE(BookRandomnessOf(73));
  EXPECT_EQ(MidgameRandomnessOf(75), 128);
  EXPECT_EQ(MidgameRandomnessOf(78), 2048);
  EXPECT_FALSE(MidgameRandomnessOf(79));
  EXPECT_EQ(HashBitsOf(79), 15);
  EXPECT_EQ(HashBitsOf(82), 18);
  EXPECT_EQ(HashBitsOf(88), 24);
  EXPECT_FALSE(HashBitsOf(89));
  EXPECT_EQ(AnimationMillisecondsOf(111), 0);
  EXPECT_EQ(AnimationMillisecondsOf(112), 15);
  EXPECT_EQ(AnimationMillisecondsOf(113), 30);
  EXPECT_FALSE(AnimationMillisecondsOf(110));
  EXPECT_EQ(ComputerFunctionOf(37), RANDOM_COLOR_FUNCTION);
  EXPECT_EQ(ComputerFunctionOf(39), PLAYS_WHITE_FUNCTION);
  EXPECT_EQ(ComputerFunctionOf(41), INACTIVE_FUNCTION);
  EXPECT_FALSE(ComputerFunctionOf(42));
  EXPECT_EQ(LanguageOf(103), InterfaceLanguage::English);
  EXPECT_EQ(LanguageOf(105), InterfaceLanguage::Japanese);
  EXPECT_EQ(LanguageOf(110), InterfaceLanguage::Spanish);
  EXPECT_FALSE(LanguageOf(102));
}

}  // namespace

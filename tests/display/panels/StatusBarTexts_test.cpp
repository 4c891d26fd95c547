// The status bar's field texts: two leading blanks, capacities, switches and clock times.
#include "display/panels/StatusBarTexts.h"

#include <gtest/gtest.h>

#include <string>

#include "model/OthelloClock.h"

TEST(StatusBarTexts, FieldWidths) {
  // Index 0 is the opening name, the only field without a fixed width; the other nine widths are
  // fixed.
  const std::array<int, STATUS_FIELD_COUNT> widths = {-1, 130, 100, 25, 60, 60, 17, 17, 55, 55};
  EXPECT_EQ(STATUS_FIELD_WIDTHS, widths);
}

TEST(StatusBarTexts, TextsKeepTwoLeadingBlanksAndFitTheirFields) {
  StatusBarTexts texts;
  texts.SetText(FIELD_OPENING_NAME, "Tiger");
  EXPECT_EQ(texts.FieldText(FIELD_OPENING_NAME), "  Tiger");
  // A null text clears the field down to its two blanks; it is not rejected.
  texts.SetText(FIELD_OPENING_NAME, nullptr);
  EXPECT_EQ(texts.FieldText(FIELD_OPENING_NAME), "  ");

  // Each capacity counts the two blanks and the terminating zero along with the text.
  const struct {
    StatusField field;
    int capacity;
  } cases[] = {{FIELD_OPENING_NAME, 128}, {FIELD_PRINCIPAL_VARIATION, 64}, {FIELD_SCORE, 64},
               {FIELD_SEARCH_DEPTH, 32},  {FIELD_NODES_SEARCHED, 64},      {FIELD_SEARCH_SPEED, 32}};
  // The variation and the statistics are hidden at first, and a hidden field reads as "", so these
  // are switched on before the cut is checked.
  texts.ShowPrincipalVariation(true);
  texts.ShowStatistics(true);
  for (const auto &c : cases) {
    // Two blanks, the text and the terminating zero fill the capacity exactly.
    const std::string fits(c.capacity - 3, 'x');
    texts.SetText(c.field, fits.c_str());
    EXPECT_EQ(texts.FieldText(c.field), "  " + fits) << c.field;
    // Two bytes too many are cut off silently; the field keeps the part that fits.
    texts.SetText(c.field, (fits + "yz").c_str());
    EXPECT_EQ(texts.FieldText(c.field), "  " + fits) << c.field;
  }
  // A cut never splits a character: "é" is two bytes.
  texts.SetText(FIELD_SEARCH_SPEED, (std::string(28, 'x') + "\xc3\xa9").c_str());
  // 28 'x' plus the two bytes of the character need 33 bytes in a 32-byte field. Cutting one byte
  // would leave half a character, so both bytes go.
  EXPECT_EQ(texts.FieldText(FIELD_SEARCH_SPEED), "  " + std::string(28, 'x'));
}

TEST(StatusBarTexts, SwitchesHideTextsWithoutForgettingThem) {
  StatusBarTexts texts;
  texts.SetText(FIELD_OPENING_NAME, "Rose");
  texts.SetText(FIELD_PRINCIPAL_VARIATION, "f5 d6 c3");
  texts.SetText(FIELD_SCORE, "+1.25");
  texts.SetText(FIELD_SEARCH_DEPTH, "12");
  texts.SetText(FIELD_NODES_SEARCHED, "1234 kN");
  texts.SetText(FIELD_SEARCH_SPEED, "800 kN/s");
  // At first only the opening name and the score are shown.
  EXPECT_EQ(texts.FieldText(FIELD_OPENING_NAME), "  Rose");
  // A hidden field reads as an empty string, without the two blanks.
  EXPECT_EQ(texts.FieldText(FIELD_PRINCIPAL_VARIATION), "");
  EXPECT_EQ(texts.FieldText(FIELD_SCORE), "  +1.25");
  for (StatusField field : {FIELD_SEARCH_DEPTH, FIELD_NODES_SEARCHED, FIELD_SEARCH_SPEED})
    EXPECT_EQ(texts.FieldText(field), "");

  texts.ShowStatistics(true);
  texts.ShowPrincipalVariation(true);
  // Texts set while a field was hidden appear once it is switched on, and hiding the score keeps
  // its text for later.
  texts.ShowScore(false);
  EXPECT_EQ(texts.FieldText(FIELD_SEARCH_DEPTH), "  12");
  EXPECT_EQ(texts.FieldText(FIELD_NODES_SEARCHED), "  1234 kN");
  EXPECT_EQ(texts.FieldText(FIELD_SEARCH_SPEED), "  800 kN/s");
  EXPECT_EQ(texts.FieldText(FIELD_PRINCIPAL_VARIATION), "  f5 d6 c3");
  EXPECT_EQ(texts.FieldText(FIELD_SCORE), "");
  EXPECT_EQ(texts.FieldText(FIELD_OPENING_NAME), "  Rose");
}

namespace {

// The clock reads its time from this variable, so the test moves time by assigning to it.
double now = 0;

}  // namespace

TEST(StatusBarTexts, ClockTimesBehindTwoBlanks) {
  // The lambda needs no capture because now is a namespace-scope variable.
  OthelloClock::SetTimeSource([] { return now; });
  now = 5000;
  EXPECT_EQ(ClockFieldTexts(nullptr), (std::array<std::string, 2>{"  ", "  "}));
  OthelloClock clock;
  EXPECT_EQ(ClockFieldTexts(&clock), (std::array<std::string, 2>{"  ", "  "})) << "no time limit";

  // Black gets 300 s and white 3725 s. 3725 = 3600 + 120 + 5 reads as 1:02:05, and black's 300 −
  // 65 = 235 s reads as 3:55, with three blanks before it.
  clock.ResetClock(300, 3725);
  clock.StartBlackClock();
  now += 65;
  EXPECT_EQ(ClockFieldTexts(&clock), (std::array<std::string, 2>{"   3:55", "  1:02:05"}));
  // Reading the clock notices an overrun: the side is given two more minutes.
  now += 240;
  EXPECT_EQ(ClockFieldTexts(&clock)[0], "   1:55");
  EXPECT_TRUE(clock.BlackTimedOut());
  // The time source is reset so the clock stops reading this file's variable.
  OthelloClock::SetTimeSource(nullptr);
}

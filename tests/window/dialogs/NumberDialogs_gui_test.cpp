// The dialogs that take numbers: user-defined level, learning parameters, time limits and years.
#include <gtest/gtest.h>

#include <array>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/spinctrl.h>

#include "DialogDriver.h"
#include "model/ThorData.h"
#include "support/ScratchDirectory.h"
#include "support/gui/Screenshot.h"
#include "texts/English.h"
#include "texts/Japanese.h"
#include "window/dialogs/CustomLevelDialog.h"
#include "window/dialogs/LearnLevelDialog.h"
#include "window/dialogs/TimeLimitDialog.h"
#include "window/dialogs/YearSelectionDialog.h"

namespace {

// Both text sets are shared by every test below.
const English english;
const Japanese japanese;

// The values are read in the order ChildrenOf lists the spin controls. The tests index that order
// as first, second and third field.
std::vector<int> Values(const wxDialog &dialog) {
  std::vector<int> values;
  for (const wxSpinCtrl *spin : ChildrenOf<wxSpinCtrl>(dialog))
    values.push_back(spin->GetValue());
  return values;
}

// Three depths a level dialog edits, in its order.
using Depths = std::array<int, 3>;

// Raising the first depth to 11 lifts the second from 10 to 11. Raising it to 14 lifts both
// others. Lowering the second to 9 drags the first down but leaves the third at 14. OK then writes
// the shown values through the three pointers.
TEST(CustomLevelDialog, RaisingTheMidgameDepthRaisesTheOthersAndOkHandsThemBack) {
  Depths depths = {4, 10, 12};
  CustomLevelDialog dialog(TestFrame(), english, &depths[0], &depths[1], &depths[2]);
  EXPECT_EQ(dialog.GetTitle(), "Gvorna: Level customization");
  // RunModal runs the script inside the dialog's event loop and returns the dialog's ShowModal
  // result.
  const int result = RunModal(dialog, [&dialog] {
    EXPECT_EQ(Values(dialog), (std::vector<int>{4, 10, 12}));
    SaveScreenshot(&dialog, "level-english");
    const auto spins = ChildrenOf<wxSpinCtrl>(dialog);
    SpinTo(spins[0], 11);
    EXPECT_EQ(Values(dialog), (std::vector<int>{11, 11, 12}));
    SpinTo(spins[0], 14);
    EXPECT_EQ(Values(dialog), (std::vector<int>{14, 14, 14}));
    SpinTo(spins[1], 9);
    EXPECT_EQ(Values(dialog), (std::vector<int>{9, 9, 14}));
    Click(ButtonLabelled(dialog, "OK"));
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(depths, (Depths{9, 9, 14}));
}

// Text typed into a spin control sends no spin event. The dialog must still take the number at
// Return, at Tab, or when OK is clicked with the text unconfirmed.
TEST(CustomLevelDialog, ATypedNumberIsTakenInOrderAtReturnOrWhenTheFieldIsLeft) {
  // Return, Tab, or nothing before the click on OK.
  for (const std::vector<int> &keys : {std::vector<int>{WXK_RETURN}, {WXK_TAB}, {}}) {
    SCOPED_TRACE(keys.empty() ? "OK clicked" : keys[0] == WXK_TAB ? "Tab" : "Return");
    Depths depths = {4, 10, 12};
    CustomLevelDialog dialog(TestFrame(), english, &depths[0], &depths[1], &depths[2]);
    const int result = RunModal(dialog, [&dialog, &keys] {
      wxSpinCtrl *midgame = ChildrenOf<wxSpinCtrl>(dialog)[0];
      EXPECT_EQ(wxWindow::FindFocus(), midgame);
      // The midgame field already has the keyboard, and TypeInto does not refocus it. Selecting
      // all the text first makes "30" replace the 4 instead of being appended to it.
      midgame->SetSelection(-1, -1);
      TypeInto(midgame, "30");
      if (!keys.empty()) {
        PressKeys(&dialog, keys);
        // A value of 30 exceeds both other depths, so the ordering rule pushes them to 30 before
        // OK is clicked.
        EXPECT_EQ(Values(dialog), (std::vector<int>{30, 30, 30}));
      }
      Click(ButtonLabelled(dialog, "OK"));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(depths, (Depths{30, 30, 30}));
  }
}

// The depths are read at construction and written only by OK, so clearing them here shows that OK
// stores what is displayed. The out-of-order {20, 10, 12} is shown as given, since nothing
// changed.
TEST(CustomLevelDialog, OpeningValuesStayAsGivenUntilAChange) {
  Depths depths = {20, 10, 12};
  CustomLevelDialog dialog(TestFrame(), english, &depths[0], &depths[1], &depths[2]);
  depths = {};
  EXPECT_EQ(RunModal(dialog, [&dialog] { Click(ButtonLabelled(dialog, "OK")); }), wxID_OK);
  EXPECT_EQ(depths, (Depths{20, 10, 12})) << "OK stores the depths shown";

  // Values outside the spin range are held at its ends: 0 shows as 1 and 99 as 60. The resulting
  // order is not mended either.
  Depths outside = {0, 99, 30};
  CustomLevelDialog clamped(TestFrame(), english, &outside[0], &outside[1], &outside[2]);
  RunModal(clamped, [&clamped] { EXPECT_EQ(Values(clamped), (std::vector<int>{1, 60, 30})); });
}

TEST(CustomLevelDialog, CancelEscapeAndCloseChangeNothing) {
  // Way 0 clicks Cancel, way 1 presses Escape and way 2 closes the window. Each follows a change
  // of the third depth to 3, which would have pulled all three depths to 3.
  for (const int way : {0, 1, 2}) {
    Depths depths = {4, 10, 12};
    CustomLevelDialog dialog(TestFrame(), english, &depths[0], &depths[1], &depths[2]);
    const int result = RunModal(dialog, [&dialog, way] {
      SpinTo(ChildrenOf<wxSpinCtrl>(dialog)[2], 3);
      if (way == 0)
        Click(ButtonLabelled(dialog, "Cancel"));
      else if (way == 1)
        PressKey(&dialog, WXK_ESCAPE);
      else
        dialog.Close();
    });
    EXPECT_EQ(result, wxID_CANCEL) << "way " << way;
    EXPECT_EQ(depths, (Depths{4, 10, 12})) << "way " << way;
  }
}

// The learning dialog applies the same ordering rule. Here it runs with the Japanese texts, so its
// OK button and title are found by their Japanese text entries.
TEST(LearnLevelDialog, LoweringTheLastDepthLowersTheOthers) {
  Depths parameters = {4, 10, 12};
  LearnLevelDialog dialog(TestFrame(), japanese, &parameters[0], &parameters[1], &parameters[2]);
  const int result = RunModal(dialog, [&dialog] {
    SaveScreenshot(&dialog, "learning-japanese");
    SpinTo(ChildrenOf<wxSpinCtrl>(dialog)[2], 3);
    // Lowering the last depth to 3 pulls both others down. Raising the first to 5 then pushes both
    // back up.
    EXPECT_EQ(Values(dialog), (std::vector<int>{3, 3, 3}));
    SpinTo(ChildrenOf<wxSpinCtrl>(dialog)[0], 5);
    EXPECT_EQ(Values(dialog), (std::vector<int>{5, 5, 5}));
    Click(ButtonLabelled(dialog, japanese.Text(158)));
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(parameters, (Depths{5, 5, 5}));
  EXPECT_EQ(dialog.GetTitle(), "Gvorna: " + japanese.Text(312));
}

// This dialog's OK yields 1 rather than wxID_OK. Allowances in seconds are shown as minutes (300
// as 5, 90 as 1) and written back as minutes times 60, so 90 returns as 60.
TEST(TimeLimitDialog, AllowancesShowAsMinutesAndComeBackAsSeconds) {
  int black = 300;
  int white = 90;
  TimeLimitDialog dialog(TestFrame(), english, &black, &white);
  EXPECT_EQ(dialog.GetTitle(), "Gvorna: Time limits");
  const int result = RunModal(dialog, [&dialog] {
    EXPECT_EQ(Values(dialog), (std::vector<int>{5, 1}));
    SaveScreenshot(&dialog, "time-english");
    Click(ButtonLabelled(dialog, "OK"));
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(black, 300);
  EXPECT_EQ(white, 60);

  // Both 0 and 59 seconds show as 1 minute, so OK writes 60 to each.
  black = 0;
  white = 59;
  TimeLimitDialog none(TestFrame(), english, &black, &white);
  EXPECT_EQ(RunModal(none, [&none] { Click(ButtonLabelled(none, "OK")); }), 1);
  EXPECT_EQ(black, 60);
  EXPECT_EQ(white, 60);
}

// The fair-game box starts checked, yet the unequal 5 and 10 stay until a change. While the box is
// checked, a change to either field copies into the other. Once unchecked, the fields move
// independently. Checking the box again copies black's allowance to white.
TEST(TimeLimitDialog, TheFairGameBoxKeepsBothAllowancesEqual) {
  int black = 300;
  int white = 600;
  TimeLimitDialog dialog(TestFrame(), english, &black, &white);
  const int result = RunModal(dialog, [&dialog] {
    EXPECT_EQ(Values(dialog), (std::vector<int>{5, 10})) << "different allowances stay until a change";
    const auto spins = ChildrenOf<wxSpinCtrl>(dialog);
    wxCheckBox *fair = ChildrenOf<wxCheckBox>(dialog).at(0);
    EXPECT_TRUE(fair->GetValue());
    SpinTo(spins[0], 7);
    EXPECT_EQ(Values(dialog), (std::vector<int>{7, 7}));
    SpinTo(spins[1], 9);
    EXPECT_EQ(Values(dialog), (std::vector<int>{9, 9}));
    Click(fair);
    EXPECT_FALSE(fair->GetValue());
    SpinTo(spins[0], 3);
    EXPECT_EQ(Values(dialog), (std::vector<int>{3, 9}));
    Click(fair);
    EXPECT_EQ(Values(dialog), (std::vector<int>{3, 3})) << "checking copies black's allowance";
    // 1001 is above the 1000-minute limit and shows as 1000 in both fields. OK then writes 60000
    // seconds for each player.
    SpinTo(spins[1], 1001);
    EXPECT_EQ(Values(dialog), (std::vector<int>{1000, 1000}));
    Click(ButtonLabelled(dialog, "OK"));
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(black, 60000);
  EXPECT_EQ(white, 60000);
}

TEST(TimeLimitDialog, CancelAndCloseEndWithZero) {
  // The Cancel button and the close box both end this dialog with 0 and write nothing back. The
  // screenshot is taken only on the Cancel pass.
  for (const bool close : {false, true}) {
    int black = 300;
    int white = 300;
    TimeLimitDialog dialog(TestFrame(), japanese, &black, &white);
    const int result = RunModal(dialog, [&dialog, close] {
      if (!close)
        SaveScreenshot(&dialog, "time-japanese");
      SpinTo(ChildrenOf<wxSpinCtrl>(dialog)[0], 8);
      if (close)
        dialog.Close();
      else
        Click(ButtonLabelled(dialog, japanese.Text(159)));
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(black, 300);
    EXPECT_EQ(white, 300);
  }
}

// Each test starts with the data's year filter at 1970 to 2010. Years reads the filter back from
// the data, which is where the dialog stores the range on OK.
class YearSelectionDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data.SetFirstYearFilter(1970);
    data.SetLastYearFilter(2010);
  }

  YearRange Years() const { return {data.GetFirstYearFilter(), data.GetLastYearFilter()}; }

  ScratchDirectory folder{ScratchDirectory::WorkIn::Yes};
  ThorData data{nullptr};
};

// The first year goes to 1990 and back, so the range equals the starting one. OK then ends with 0
// instead of 1 and changes nothing.
TEST_F(YearSelectionDialogTest, OkWithoutAChangeEndsWithZero) {
  YearSelectionDialog dialog(TestFrame(), english, &data);
  EXPECT_EQ(dialog.GetTitle(), "Gvorna: Year restrictions");
  const int result = RunModal(dialog, [&dialog] {
    EXPECT_EQ(Values(dialog), (std::vector<int>{1970, 2010}));
    SaveScreenshot(&dialog, "years-english");
    const auto spins = ChildrenOf<wxSpinCtrl>(dialog);
    SpinTo(spins[0], 1990);
    SpinTo(spins[0], 1970);
    Click(ButtonLabelled(dialog, "OK"));
  });
  EXPECT_EQ(result, 0) << "changed and changed back";
  EXPECT_EQ(Years(), (YearRange{1970, 2010}));
}

// A first year of 2015 drags the last year up with it. Setting the last year to 1980 after that
// drags the first year down. Entries of 1900 and 12000 are held at 1970 and 9999.
TEST_F(YearSelectionDialogTest, EachYearPushesTheOtherAndOkHandsBothBack) {
  YearSelectionDialog dialog(TestFrame(), japanese, &data);
  const int result = RunModal(dialog, [&dialog] {
    SaveScreenshot(&dialog, "years-japanese");
    const auto spins = ChildrenOf<wxSpinCtrl>(dialog);
    SpinTo(spins[0], 2015);
    EXPECT_EQ(Values(dialog), (std::vector<int>{2015, 2015}));
    SpinTo(spins[0], 1990);
    SpinTo(spins[1], 1980);
    EXPECT_EQ(Values(dialog), (std::vector<int>{1980, 1980}));
    SpinTo(spins[0], 1900);
    SpinTo(spins[1], 12000);
    EXPECT_EQ(Values(dialog), (std::vector<int>{1970, 9999})) << "years stay within 1970 to 9999";
    Click(ButtonLabelled(dialog, japanese.Text(158)));
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Years(), (YearRange{1970, 9999}));
}

// A change to the last year alone still makes OK end with 1 and store the range. Cancel ends with
// 0 and leaves the stored filter as it was.
TEST_F(YearSelectionDialogTest, ChangingOnlyTheLastYearChangesTheRange) {
  data.SetFirstYearFilter(1980);
  YearSelectionDialog dialog(TestFrame(), english, &data);
  EXPECT_EQ(RunModal(dialog,
                     [&dialog] {
                       SpinTo(ChildrenOf<wxSpinCtrl>(dialog)[1], 2024);
                       Click(ButtonLabelled(dialog, "OK"));
                     }),
            1);
  EXPECT_EQ(Years(), (YearRange{1980, 2024}));

  YearSelectionDialog cancelled(TestFrame(), english, &data);
  EXPECT_EQ(RunModal(cancelled,
                     [&cancelled] {
                       SpinTo(ChildrenOf<wxSpinCtrl>(cancelled)[1], 2000);
                       Click(ButtonLabelled(cancelled, "Cancel"));
                     }),
            0);
  EXPECT_EQ(Years(), (YearRange{1980, 2024}));
}

}  // namespace

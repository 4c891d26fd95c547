// The language record: empty when new, safe lookup by slot, and English texts other code relies on.
#include "texts/Language.h"

#include "AssertCounter.h"
#include "texts/English.h"
#include "texts/TextSlot.h"

#include <gtest/gtest.h>

namespace {

// The last slot must sit exactly one below text_count, so the enum and the record's size cannot
// drift apart.
static_assert(TXT_INTERNAL_ERROR + 1 == Language::text_count, "every slot has a name");
// Pins the numbers of these slots, so renumbering them fails the build.
static_assert(TXT_YOU_HAVE_TO_PASS == 184 && TXT_FATAL_ERROR == 379 && TXT_WARNING == 380);

// A default-constructed record must hold an empty text in every slot.
TEST(Language, NewRecordHasOnlyEmptyTexts) {
  const Language record;
  for (int slot = 0; slot < Language::text_count; slot++)
    EXPECT_TRUE(record.Text(slot).empty()) << "slot " << slot;
}

// The three slots tried are one below the range, exactly text_count (one past the last slot), and
// far above it.
TEST(Language, SlotOutOfRangeAssertsAndGivesEmptyText) {
  const English english;
  for (int slot : {-1, Language::text_count, 100000}) {
    // A fresh counter for each slot resets the shared static count to zero, so exactly one
    // assertion per bad lookup is expected. The English record is built before the counter exists,
    // so anything it asserts is not counted.
    const AssertCounter asserts;
    EXPECT_TRUE(english.Text(slot).empty()) << "slot " << slot;
    EXPECT_EQ(asserts.count(), 1) << "slot " << slot;
  }
}

// Texts whose exact form is easy to "correct" by accident although callers depend on it: the
// blanks at their edges, line ends, markup, file names, odd spellings and menu letters shared with
// a neighbour.
TEST(English, KeepsTextsExactlyAsCallersUseThem) {
  // Each case pairs a slot with its exact English text, including blanks at the edges, doubled
  // spaces, line ends and printf placeholders.
  const struct {
    TextSlot slot;
    const char *text;
  } cases[] = {
      {TXT_MENU_FILE, "&File"},
      {TXT_EXIT, "E&xit"},
      {TXT_EXPORT, "Export"},
      {TXT_ENTER_GAME_AS_TRANSCRIPT, "&Enter game as transcript"},
      {TXT_DISPLAY_WIN_RATES, "&Display win rates on board"},
      {TXT_COMMENT_OWN_SIZE, "Hey! Kick on somebody your own size!"},
      {TXT_ASK_JAVA_APPLET, "Create compact page using Java applet?\n(Alternative is one diagram per position.)."},
      {TXT_FRAME_LOWERCASE, "Frame with lowercase letter"},
      {TXT_LEARNING_IN_PROGRESS, "Learning in progress.  Please wait!"},
      {TXT_OLD_FORMAT_CONVERTED,
       "This file was in the old format.\nIf you save the game it will be converted\ninto the new format.\n"},
      {TXT_FILE_NO_MOVES, "No moves found in %s."},
      {TXT_HISTORY_HEADER, "History: <move> [<eval> <analysis> <eval> <lookahead>]\n"},
      {TXT_PAGE_GAME_ENDED, "<STRONG>The game ended %d - %d.</STRONG>"},
      {TXT_SORT_OLDEST_FIRST, " By year (oldest first)"},
      {TXT_SORT_WHITE_SCORE, " By white score"},
      {TXT_SAVE_GRAPH_EPS, "Save graph as EPS "},
      {TXT_MORE_MATCHING_GAMES, " %d more matching games"},
      {TXT_BLACK_WIN_RATE, "%.1f%% black wins"},
      {TXT_UNIT_KILONODES_PER_SECOND, "kn/s"},
      {TXT_FATAL_ERROR, "Fatal error"},
      {TXT_WARNING, "Warning"},
      {TXT_NO_TIME_LEVEL_IN_PRACTICE,
       "Time dependent search depths not applicable\nin practice mode.  I will use\nparameters 8,12,16 instead."},
      {TXT_SETTINGS_FILE_CORRUPT, "The file kvorna.ini was corrupt.\nDefault values will be used.\n"},
      {TXT_INTERNAL_ERROR, "Internal error"},
  };
  // One record serves every case. The slot is streamed as its number so that a failure names it.
  const English english;
  for (const auto &c : cases)
    EXPECT_EQ(english.Text(c.slot), wxString(c.text)) << "slot " << c.slot;
}

}  // namespace

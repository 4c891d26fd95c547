// Rules that every language record keeps whatever its wording: the same placeholders as English,
// the shared slots, mnemonics, blanks at the edges, and texts safe to embed in exported pages.
#include "AssertCounter.h"
#include "texts/English.h"
#include "texts/Espanol.h"
#include "texts/Finnish.h"
#include "texts/Francais.h"
#include "texts/Italian.h"
#include "texts/Japanese.h"
#include "texts/Portuguese.h"
#include "texts/Swedish.h"
#include "texts/TextSlot.h"

#include <gtest/gtest.h>
#include <wx/string.h>
#include <wx/wxcrt.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

template <class Record>
const Language &Instance() {
  static const Record record;
  return record;
}

const Language &english() { return Instance<English>(); }

// In the order of the language names, slots TXT_LANGUAGE_ENGLISH to TXT_LANGUAGE_SPANISH.
struct LanguageCase {
  const char *name;
  const Language &(*record)();
  const char *own_name;  // UTF-8
};

const LanguageCase languages[] = {
    {"English", &Instance<English>, "English"},         {"French", &Instance<Francais>, "Français"},
    {"Japanese", &Instance<Japanese>, "日本語"},        {"Italian", &Instance<Italian>, "Italiano"},
    {"Swedish", &Instance<Swedish>, "Svenska"},         {"Finnish", &Instance<Finnish>, "Suomi"},
    {"Portuguese", &Instance<Portuguese>, "Português"}, {"Spanish", &Instance<Espanol>, "Español"},
};
constexpr int english_index = 0;
constexpr int japanese_index = 2;

std::vector<int> SlotRange(int first, int last) {
  std::vector<int> slots;
  for (int slot = first; slot <= last; slot++)
    slots.push_back(slot);
  return slots;
}

// The printf conversions of a text in order, "%%" included.
std::vector<wxString> Placeholders(const wxString &text) {
  std::vector<wxString> found;
  for (size_t i = 0; i < text.length(); i++) {
    if (text[i] != '%')
      continue;
    size_t end = i + 1;
    while (end < text.length() && wxString("-+ #0.123456789").Find(text[end]) != wxNOT_FOUND)
      end++;
    found.push_back(text.Mid(i, end - i + 1));
    i = end;
  }
  return found;
}

wxString Joined(const std::vector<wxString> &pieces) {
  wxString joined;
  for (const wxString &piece : pieces)
    joined += (joined.empty() ? "" : " ") + piece;
  return joined;
}

// The menu letter after the ampersand, in lower case; empty when the text has none.
wxString Mnemonic(const wxString &text) {
  const int amp = text.Find('&');
  return amp == wxNOT_FOUND ? wxString() : text.Mid(amp + 1, 1).Lower();
}

// Texts that share one menu, so their mnemonics should differ.
const std::vector<std::vector<int>> menus = {
    SlotRange(TXT_MENU_FILE, TXT_MENU_HELP),
    SlotRange(TXT_LOAD_GAME, TXT_EXIT),
    SlotRange(TXT_VORNA_COLOR_RANDOM, TXT_SPY_ON_REPLAY),
    SlotRange(TXT_LEVEL_1_MOVE, TXT_LEVEL_SOLVE_EXACT),
    SlotRange(TXT_TIME_NO_LIMIT, TXT_TIME_USER_DEFINED),
    SlotRange(TXT_USE_OPENING_BOOK, TXT_PRACTICE_BOOK_ONLY),
    SlotRange(TXT_MIDGAME_RANDOM_NONE, TXT_MIDGAME_RANDOM_HUGE),
    SlotRange(TXT_VIEW_MOVES, TXT_PAUSE_BEFORE_RESPONDING),
    SlotRange(TXT_LOAD_GAME_DATABASE, TXT_LIST_FIRST_1000),
    SlotRange(TXT_LEARN_GAME, TXT_SET_LEARNING_PARAMETERS),
    SlotRange(TXT_ABOUT, TXT_ONLINE_HELP),
};

int ClashingMnemonics(const Language &record, const std::vector<int> &menu) {
  std::set<wxString> letters;
  int with_letter = 0;
  for (int slot : menu) {
    const wxString letter = Mnemonic(record.Text(slot));
    if (!letter.empty()) {
      letters.insert(letter);
      with_letter++;
    }
  }
  return with_letter - static_cast<int>(letters.size());
}

// The format slots, the arguments their callers pass, and what the output must show in order.
struct FormatCase {
  std::vector<int> slots;
  const char *english_placeholders;
  std::function<wxString(const wxString &)> format;
  std::vector<wxString> shown;
};

const wxString path = "/home/ann/games/f5d6.txt";
const wxString side = "SIDE";

const std::vector<FormatCase> format_cases = {
    {{170, 171, 172, 173, 251}, "%d %d", [](const wxString &f) { return wxString::Format(f, 37, 27); }, {"37", "27"}},
    {{227, 228, 229, 257, 258, 259, 260, 261, 262, 263, 381, 382},
     "%s",
     [](const wxString &f) { return wxString::Format(f, path); },
     {path}},
    {{267, 268}, "%c %c", [](const wxString &f) { return wxString::Format(f, 'C', '7'); }, {"C7"}},
    {{269}, "%c %c %c %c", [](const wxString &f) { return wxString::Format(f, 'C', '4', 'F', '5'); }, {"C4", "F5"}},
    {{270}, "%d %d", [](const wxString &f) { return wxString::Format(f, 41, 39); }, {"41", "39"}},
    {{272}, "%d", [](const wxString &f) { return wxString::Format(f, 23); }, {"23"}},
    {{329, 330}, "%s", [](const wxString &f) { return wxString::Format(f, side); }, {side}},
    {{331, 332}, "%s %d", [](const wxString &f) { return wxString::Format(f, side, 5); }, {side, "5"}},
    {{343, 344}, "%d", [](const wxString &f) { return wxString::Format(f, 1234); }, {"1234"}},
    {{346, 347, 348}, "%.1f %%", [](const wxString &f) { return wxString::Format(f, 62.5); }, {"62.5%"}},
};

TEST(FormatSlots, CoverEveryEnglishTextWithAPercentSign) {
  std::set<int> listed;
  for (const FormatCase &c : format_cases) {
    for (int slot : c.slots) {
      listed.insert(slot);
      EXPECT_EQ(Joined(Placeholders(english().Text(slot))), c.english_placeholders) << "slot " << slot;
    }
  }
  std::set<int> with_percent;
  for (int slot = 0; slot < Language::text_count; slot++)
    if (english().Text(slot).Contains("%"))
      with_percent.insert(slot);
  EXPECT_EQ(listed, with_percent);
}

class LanguageRules : public testing::TestWithParam<int> {
 protected:
  const Language &record() const { return languages[GetParam()].record(); }
  bool japanese() const { return GetParam() == japanese_index; }
  // The European translations choose their mnemonics; English's are fixed and Japanese takes them.
  bool chooses_its_letters() const { return GetParam() != english_index && !japanese(); }
};

// An invalid UTF-8 literal shows up here too: it converts to an empty text.
TEST_P(LanguageRules, EverySlotHasText) {
  for (int slot = 0; slot < Language::text_count; slot++)
    EXPECT_FALSE(record().Text(slot).empty()) << "slot " << slot;
}

TEST_P(LanguageRules, PlaceholdersAndPercentSignsAreThoseOfEnglish) {
  for (int slot = 0; slot < Language::text_count; slot++) {
    const wxString &text = record().Text(slot);
    const wxString &original = english().Text(slot);
    EXPECT_EQ(Placeholders(text), Placeholders(original)) << "slot " << slot;
    EXPECT_EQ(text.Freq('%'), original.Freq('%')) << "slot " << slot;
  }
}

TEST_P(LanguageRules, FormatSlotsShowTheirArgumentsInEnglishOrder) {
  for (const FormatCase &c : format_cases) {
    for (int slot : c.slots) {
      // Formatting with other placeholders than the arguments' is undefined; the test above
      // reports those texts.
      if (Placeholders(record().Text(slot)) != Placeholders(english().Text(slot))) {
        ADD_FAILURE() << "slot " << slot << " not formatted: its placeholders differ from English";
        continue;
      }
      const AssertCounter asserts;
      const wxString output = c.format(record().Text(slot));
      EXPECT_EQ(asserts.count(), 0) << "argument types rejected by slot " << slot;
      size_t from = 0;
      for (const wxString &piece : c.shown) {
        const size_t at = output.find(piece, from);
        ASSERT_NE(at, wxString::npos) << "slot " << slot << " shows \"" << output << "\", lacking " << piece;
        from = at + piece.length();
      }
    }
  }
}

// The search statistics and the hash-size menu rely on these never changing.
TEST_P(LanguageRules, SharedSlotsAreThoseOfEnglish) {
  std::vector<int> shared = SlotRange(TXT_HASH_0_5MB, TXT_HASH_256MB);
  shared.push_back(TXT_OK);
  for (int slot : SlotRange(TXT_UNIT_NODES, TXT_UNIT_KILONODES_PER_SECOND))
    shared.push_back(slot);
  for (int slot : shared)
    EXPECT_EQ(record().Text(slot), english().Text(slot)) << "slot " << slot;
  EXPECT_TRUE(record().Text(TXT_SETTINGS_FILE_CORRUPT).Contains("kvorna.ini"));
}

// List items, appended fragments and log lines rely on the blanks and line ends at the edges.
TEST_P(LanguageRules, BlanksAndLineEndsAtTheEdgesAreThoseOfEnglish) {
  const auto leading_blanks = [](const wxString &text) {
    return text.length() - text.Strip(wxString::leading).length();
  };
  for (int slot = 0; slot < Language::text_count; slot++) {
    const wxString &text = record().Text(slot);
    const wxString &original = english().Text(slot);
    EXPECT_EQ(leading_blanks(text), leading_blanks(original)) << "slot " << slot;
    EXPECT_EQ(text.EndsWith(" "), original.EndsWith(" ")) << "slot " << slot;
    EXPECT_EQ(text.EndsWith("\n"), original.EndsWith("\n")) << "slot " << slot;
  }
}

// European records mark a letter of the word itself; the Japanese one appends the English
// letter in parentheses, as in "(&F)".
TEST_P(LanguageRules, MnemonicsFollowTheLanguageConvention) {
  for (int slot = 0; slot < Language::text_count; slot++) {
    const wxString &text = record().Text(slot);
    const wxString english_letter = Mnemonic(english().Text(slot));
    if (english_letter.empty()) {
      EXPECT_FALSE(text.Contains("&")) << "slot " << slot;
      continue;
    }
    EXPECT_EQ(text.Freq('&'), 1) << "slot " << slot;
    if (japanese()) {
      EXPECT_TRUE(text.EndsWith("(&" + english_letter.Upper() + ")")) << "slot " << slot;
    } else {
      const wxString letter = Mnemonic(text);
      EXPECT_TRUE(letter.IsAscii() && std::isalnum(static_cast<unsigned char>(letter[0].GetValue())))
          << "slot " << slot;
    }
  }
}

// A record that chooses its letters gives no two items of one menu the same one. English shares a
// letter in a few menus, and Japanese, which takes English's letters, shares them there too.
TEST_P(LanguageRules, MenusHaveNoClashingMnemonicsBeyondEnglishs) {
  for (const std::vector<int> &menu : menus) {
    const int allowed = chooses_its_letters() ? 0 : ClashingMnemonics(english(), menu);
    EXPECT_LE(ClashingMnemonics(record(), menu), allowed) << "menu from slot " << menu[0];
  }
}

TEST_P(LanguageRules, NamesAllLanguagesDistinctlyAndItsOwnNatively) {
  std::set<wxString> names;
  for (int slot = TXT_LANGUAGE_ENGLISH; slot <= TXT_LANGUAGE_SPANISH; slot++)
    names.insert(record().Text(slot));
  EXPECT_EQ(names.size(), 8u);
  EXPECT_EQ(record().Text(TXT_LANGUAGE_ENGLISH + GetParam()), wxString::FromUTF8(languages[GetParam()].own_name));
}

// Exported pages put texts inside JavaScript string literals and HTML; only the two texts that
// carry markup may hold angle brackets.
TEST_P(LanguageRules, TextsCanBeEmbeddedInExportedPages) {
  for (int slot = 0; slot < Language::text_count; slot++) {
    const wxString &text = record().Text(slot);
    EXPECT_FALSE(text.Contains("\"") || text.Contains("\\")) << "slot " << slot;
    if (slot != TXT_HISTORY_HEADER && slot != TXT_PAGE_GAME_ENDED) {
      EXPECT_FALSE(text.Contains("<") || text.Contains(">")) << "slot " << slot;
    }
  }
  const wxString &ended = record().Text(TXT_PAGE_GAME_ENDED);
  EXPECT_TRUE(ended.StartsWith("<STRONG>") && ended.EndsWith("</STRONG>")) << ended;
}

// The text export finds a book entry by looking for the book word in an evaluation text.
TEST_P(LanguageRules, BookWordIsNotPartOfAnotherEvaluationWord) {
  const wxString &book = record().Text(TXT_BOOK);
  for (int slot = TXT_EVAL_WIN; slot <= TXT_INCOMPLETE_SEARCH; slot++)
    if (slot != TXT_BOOK) {
      EXPECT_FALSE(record().Text(slot).Contains(book)) << "slot " << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(EightLanguages, LanguageRules, testing::Range(0, 8),
                         [](const testing::TestParamInfo<int> &param) {
                           return std::string(languages[param.param].name);
                         });

TEST(Translations, FrenchCallsEnglishAnglais) { EXPECT_EQ(Instance<Francais>().Text(TXT_LANGUAGE_ENGLISH), "Anglais"); }

// A file's name is never run into a word: no letter follows the "%s" that stands for it.
TEST_P(LanguageRules, FileNamesStandApartFromTheWords) {
  for (const int slot : format_cases[1].slots) {
    const wxString &text = record().Text(slot);
    const size_t at = text.find("%s");
    ASSERT_NE(at, wxString::npos) << "slot " << slot;
    if (at + 2 < text.length()) {
      EXPECT_FALSE(wxIsalpha(static_cast<wxChar>(text[at + 2]))) << "slot " << slot << ": " << text;
    }
  }
}

TEST(Translations, JapaneseKeepsEnglishInListedSlotsOnly) {
  std::set<int> kept;
  for (const std::vector<int> &range :
       {SlotRange(85, 94), SlotRange(158, 158), SlotRange(161, 161), SlotRange(183, 188), SlotRange(200, 201),
        SlotRange(215, 215), SlotRange(217, 217), SlotRange(239, 239), SlotRange(277, 279), SlotRange(281, 281),
        SlotRange(284, 290), SlotRange(292, 298), SlotRange(300, 305), SlotRange(307, 308), SlotRange(310, 311),
        SlotRange(313, 325), SlotRange(327, 336), SlotRange(338, 340), SlotRange(342, 378)})
    kept.insert(range.begin(), range.end());
  ASSERT_EQ(kept.size(), 114u);
  const Language &japanese = Instance<Japanese>();
  for (int slot = 0; slot < Language::text_count; slot++) {
    const wxString &text = japanese.Text(slot);
    if (kept.count(slot)) {
      EXPECT_EQ(text, english().Text(slot)) << "slot " << slot;
    } else {
      EXPECT_FALSE(text.IsAscii()) << "slot " << slot << " is not Japanese: " << text;
    }
  }
}

}  // namespace

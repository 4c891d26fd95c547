// The settings file's text: the lines of a first start, round trips, line ends, and a table of
// damaged files, which give every default and keep only the ranges read before the damage.
#include "window/settings/SettingsText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The defaults depend on this context. The home folder fills all four directories, the year ends
// the year range ("1970 2025" in the first-start text), and the screen rectangle bounds the
// window, as the damaged-file test with a smaller screen shows.
const SettingsContext CONTEXT = {"/home/user", 2025, {{0, 0, 1920, 1080}}};

// Settings that differ from the defaults in every value.
Settings Chosen() {
  Settings s = DefaultSettings(CONTEXT);
  s.forcedOpening = "F5d6C3";
  s.gameDirectory = "/games";
  s.exportDirectory = "/exports with blanks";
  s.importDirectory = "/imports/日本";
  s.databaseDirectory = "/thor";
  s.geometry = {40, 60, 900, 700};
  s.searchDepthId = 55;
  s.bookRandomnessId = 72;
  s.midgameRandomnessId = 74;
  s.positionTableId = 88;
  s.timeId = 63;
  s.computerFunctionId = 41;
  s.deviationLevel = 60;
  s.exactCorrection = 1;
  s.wldCorrection = 30;
  s.viewMoves = s.viewScores = s.markLastMove = s.showStatistics = s.showMoveCount = false;
  s.evaluationsOnBoard = s.analysisWindow = s.scoreGraphWindow = false;
  s.showPrincipalVariation = s.automaticForcedMoves = s.pause = true;
  s.languageId = 105;
  s.animationId = 113;
  s.useBook = s.humanOpenings = false;
  s.thorMatchOpenings = s.specifyOpening = s.spyOnReplay = s.bookOnlyInPractice = true;
  s.displayFrequencies = true;
  s.humanHumanGames = s.humanProgramGames = s.programProgramGames = false;
  s.listFirstId = 146;
  s.playerFilter = 3;
  s.sortOrder = {6, 5, 4, 3, 2, 1, 0};
  s.firstYear = 1980;
  s.lastYear = 2019;
  s.blackTimeLimit = 600;
  s.whiteTimeLimit = 1200;
  s.userMidgameDepth = 10;
  s.userExactDepth = 20;
  s.userWldDepth = 22;
  s.playerRanges = {{0, 4}, {7, 7}, {10, 99}};
  s.tournamentRanges = {{3, 5}};
  return s;
}

// getline drops each '\n' and adds no empty entry after a final one, so lines[n - 1] is line n.
// Joined gives the text back with every line ended by '\n', and the empty first line of a first
// start stays as entry 0.
std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);)
    lines.push_back(line);
  return lines;
}

std::string Joined(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &line : lines)
    text += line + "\n";
  return text;
}

TEST(SettingsText, FirstStartWritesTheDefaultsLineByLine) {
  const std::string expected =
      "\n/home/user\n/home/user\n/home/user\n/home/user\n"
      "100\n100\n760\n590\n43\n70\n75\n82\n59\n39\n4\n10\n12\n"
      "1\n1\n1\n0\n1\n1\n1\n1\n1\n0\n0\n103\n111\n"
      "1\n1\n0\n0\n0\n0\n0\n0\n1\n1\n1\n145\n0\n"
      "2 3 1 4 5 6 0\n1970 2025\n300\n300\n8\n16\n18\n"
      "1\n0 100000\n1\n0 100000\n";
  EXPECT_EQ(FormatSettings(DefaultSettings(CONTEXT)), expected);
}

// Chosen differs from the defaults in every value, so a value written on one line and read from
// another would break one of the two round trips.
TEST(SettingsText, RoundTripKeepsEveryValue) {
  for (const Settings &settings : {DefaultSettings(CONTEXT), Chosen()}) {
    const SettingsReading reading = ParseSettings(FormatSettings(settings), CONTEXT);
    EXPECT_FALSE(reading.damaged);
    EXPECT_EQ(reading.settings, settings);
  }
}

// The same text is read three ways: with '\n' ends, with each '\n' made "\r\n", and with its final
// '\n' cut off. The 10001-character directory checks that a long line is read whole.
TEST(SettingsText, LineEndsAndLongLines) {
  Settings chosen = Chosen();
  chosen.gameDirectory = "/" + std::string(10000, 'd');
  const std::string text = FormatSettings(chosen);
  std::string crlf;
  for (char c : text)
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const std::string unterminated = text.substr(0, text.size() - 1);
  for (const std::string &variant : {text, crlf, unterminated}) {
    const SettingsReading reading = ParseSettings(variant, CONTEXT);
    EXPECT_FALSE(reading.damaged);
    EXPECT_EQ(reading.settings, chosen);
  }
}

TEST(SettingsText, FlagsAreOnForAnyNonZeroValueAndTheUserLevelIsAnyNumber) {
  std::vector<std::string> lines = Lines(FormatSettings(DefaultSettings(CONTEXT)));
  lines[22 - 1] = "2";     // show principal variation
  lines[36 - 1] = "-7";    // spy on replay
  lines[47 - 1] = "+600";  // black's time limit, signed as "%d" reads it
  lines[49 - 1] = "0";     // the user-defined level: brought within range when applied
  lines[50 - 1] = "99";
  const SettingsReading reading = ParseSettings(Joined(lines), CONTEXT);
  EXPECT_FALSE(reading.damaged);
  EXPECT_TRUE(reading.settings.showPrincipalVariation);
  EXPECT_TRUE(reading.settings.spyOnReplay);
  EXPECT_EQ(reading.settings.userMidgameDepth, 0);
  EXPECT_EQ(reading.settings.userExactDepth, 99);
  EXPECT_EQ(reading.settings.blackTimeLimit, 600);
  EXPECT_EQ(Lines(FormatSettings(reading.settings))[22 - 1], "1");
}

// Values whose check is none, or which the checks allow, are read and kept as they stand: what
// they do is decided where they are used.
TEST(SettingsText, ValuesOutsideWhatTheProgramWritesAreKept) {
  // expect turns Chosen into the settings that the changed text should read as.
  struct Case {
    const char *name;
    int line;
    const char *replacement;
    void (*expect)(Settings &);
  };
  const Case cases[] = {
      {"an opening that is no legal game", 1, "f5f5", [](Settings &s) { s.forcedOpening = "f5f5"; }},
      {"half a move", 1, "f5d", [](Settings &s) { s.forcedOpening = "f5d"; }},
      {"no squares", 1, "z9 and more", [](Settings &s) { s.forcedOpening = "z9 and more"; }},
      {"one sort key seven times", 45, "0 0 0 0 0 0 0", [](Settings &s) { s.sortOrder = {0, 0, 0, 0, 0, 0, 0}; }},
      {"a repeated sort key", 45, "6 6 4 3 2 1 0", [](Settings &s) { s.sortOrder = {6, 6, 4, 3, 2, 1, 0}; }},
      {"a range from a negative index", 53, "-5 3",
       [](Settings &s) {
         s.playerRanges = {{-5, 3}, {7, 7}, {10, 99}};
       }},
      {"a range that ends before it starts", 54, "9 7",
       [](Settings &s) {
         s.playerRanges = {{0, 4}, {9, 7}, {10, 99}};
       }},
      {"a range of negative indexes", 57, "-20 -30",
       [](Settings &s) {
         s.tournamentRanges = {{-20, -30}};
       }},
  };
  const std::vector<std::string> lines = Lines(FormatSettings(Chosen()));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> changed = lines;
    changed[c.line - 1] = c.replacement;
    const SettingsReading reading = ParseSettings(Joined(changed), CONTEXT);
    Settings expected = Chosen();
    c.expect(expected);
    EXPECT_FALSE(reading.damaged);
    EXPECT_EQ(reading.settings, expected);
    // Written back as read.
    EXPECT_EQ(Lines(FormatSettings(reading.settings)), changed);
  }
}

TEST(SettingsText, EmptyPlayerSelectionIsValid) {
  std::vector<std::string> lines = Lines(FormatSettings(Chosen()));
  // Line 52 is the player count: 3 ranges follow it.
  lines.erase(lines.begin() + 52, lines.begin() + 55);
  lines[52 - 1] = "0";
  const SettingsReading reading = ParseSettings(Joined(lines), CONTEXT);
  EXPECT_FALSE(reading.damaged);
  EXPECT_TRUE(reading.settings.playerRanges.empty());
  EXPECT_EQ(reading.settings.tournamentRanges, Chosen().tournamentRanges);
}

// The defaults, with the ranges read before the damage beside the default ranges.
Settings DefaultsKeeping(const SelectionRanges &players, const SelectionRanges &tournaments) {
  // insert adds beside the range 0 100000 that the defaults already hold, so a damaged reading
  // holds both the default range and the ranges read before the damage.
  Settings settings = DefaultSettings(CONTEXT);
  settings.playerRanges.insert(players.begin(), players.end());
  settings.tournamentRanges.insert(tournaments.begin(), tournaments.end());
  return settings;
}

// One line of Chosen's text is replaced, together with the ranges that the damaged reading still
// keeps.
struct DamagedCase {
  const char *name;
  int line;                 // 1-based line of the chosen settings' text to replace
  const char *replacement;  // its new text
  SelectionRanges players;  // the chosen ranges read before the damage
  SelectionRanges tournaments;
};

TEST(SettingsText, AnyBadValueGivesEveryDefault) {
  const SelectionRanges players = Chosen().playerRanges;  // lines 53 to 55
  // A checked value is refused while a neighbouring value the defaults or Chosen use is read, for
  // example depth 42 against the default 43, or book randomness 73 against Chosen's 72.
  const SelectionRanges tournaments = Chosen().tournamentRanges;
  // A value outside its check is found once the whole file is read: every range stays.
  const std::vector<DamagedCase> checked = {
      {"language 102", 30, "102", players, tournaments},
      {"language 111", 30, "111", players, tournaments},
      {"deviation 0", 16, "0", players, tournaments},
      {"wld correction 61", 18, "61", players, tournaments},
      {"depth 42", 10, "42", players, tournaments},
      {"book randomness 73", 11, "73", players, tournaments},
      {"midgame 79", 12, "79", players, tournaments},
      {"table 78", 13, "78", players, tournaments},
      {"time 64", 14, "64", players, tournaments},
      {"function 36", 15, "36", players, tournaments},
      {"animation 114", 31, "114", players, tournaments},
      {"list first 147", 43, "147", players, tournaments},
      {"player filter 4", 44, "4", players, tournaments},
      {"sort key 7", 45, "7 5 4 3 2 1 0", players, tournaments},
      {"sort key -1", 45, "6 5 4 3 2 1 -1", players, tournaments},
      {"years before 1970", 46, "1969 2000", players, tournaments},
      {"years reversed", 46, "2000 1990", players, tournaments},
      {"year 10000", 46, "1980 10000", players, tournaments},
      {"black time -1", 47, "-1", players, tournaments},
      {"white time huge", 48, "99999999", players, tournaments},
  };
  // An item that cannot be read ends the reading: the ranges after it are never read.
  const std::vector<DamagedCase> unread = {
      {"a word", 20, "yes", {}, {}},
      {"too large for an int", 6, "99999999999", {}, {}},
      {"sort key a word", 45, "6 5 x 3 2 1 0", {}, {}},
      {"last year a word", 46, "1980 soon", {}, {}},
      {"range past the last index", 55, "10 100001", {{0, 4}, {7, 7}}, {}},
      {"tournament range a word", 57, "3 five", players, {}},
  };
  const std::vector<std::string> lines = Lines(FormatSettings(Chosen()));
  // Both tables go through the same steps: one line replaced, the reading marked damaged, and
  // every value at its default except the ranges the case names.
  for (const auto *table : {&checked, &unread}) {
    for (const DamagedCase &c : *table) {
      SCOPED_TRACE(c.name);
      std::vector<std::string> damaged = lines;
      damaged[c.line - 1] = c.replacement;
      const SettingsReading reading = ParseSettings(Joined(damaged), CONTEXT);
      EXPECT_TRUE(reading.damaged);
      EXPECT_EQ(reading.settings, DefaultsKeeping(c.players, c.tournaments));
    }
  }
}

TEST(SettingsText, MissingValuesGiveEveryDefault) {
  const std::vector<std::string> lines = Lines(FormatSettings(Chosen()));
  // Cut after line 20: the values of lines 21 on are missing.
  const SettingsReading cut = ParseSettings(Joined({lines.begin(), lines.begin() + 20}), CONTEXT);
  EXPECT_TRUE(cut.damaged);
  EXPECT_EQ(cut.settings, DefaultSettings(CONTEXT));

  // Cut inside the player ranges: the two pairs before the cut stay.
  const SettingsReading inRanges = ParseSettings(Joined({lines.begin(), lines.begin() + 54}), CONTEXT);
  EXPECT_TRUE(inRanges.damaged);
  EXPECT_EQ(inRanges.settings, DefaultsKeeping({{0, 4}, {7, 7}}, {}));

  // A count below 1 has no ranges, as 0 has.
  std::vector<std::string> noPlayers = lines;
  // A count of -1, with the three ranges removed, reads like 0: no player ranges, no damage, and
  // the tournament lines are still read.
  noPlayers[52 - 1] = "-1";
  noPlayers.erase(noPlayers.begin() + 52, noPlayers.begin() + 55);
  const SettingsReading negative = ParseSettings(Joined(noPlayers), CONTEXT);
  EXPECT_FALSE(negative.damaged);
  EXPECT_TRUE(negative.settings.playerRanges.empty());
  EXPECT_EQ(negative.settings.tournamentRanges, Chosen().tournamentRanges);

  // What follows the tournament ranges is never read.
  const SettingsReading extra = ParseSettings(FormatSettings(Chosen()) + "7\nx\n", CONTEXT);
  EXPECT_FALSE(extra.damaged);
  EXPECT_EQ(extra.settings, Chosen());

  // An empty text, a single empty line and a three-line start all stop before any range, so no
  // range is kept.
  for (const char *text : {"", "\n", "f5\n/a\n/b\n"}) {
    const SettingsReading reading = ParseSettings(text, CONTEXT);
    EXPECT_TRUE(reading.damaged) << text;
    EXPECT_EQ(reading.settings, DefaultSettings(CONTEXT)) << text;
  }
}

TEST(SettingsText, DamagedFileKeepsTheDefaultWindowOnTheScreen) {
  std::vector<std::string> lines = Lines(FormatSettings(Chosen()));
  lines[30 - 1] = "102";
  // Under CONTEXT the default window is 100, 100, 760, 590. On a 640 by 480 screen, the damaged
  // reading's default window is the whole screen.
  const SettingsContext small = {"/home/user", 2025, {{0, 0, 640, 480}}};
  const SettingsReading reading = ParseSettings(Joined(lines), small);
  EXPECT_TRUE(reading.damaged);
  EXPECT_EQ(reading.settings.geometry, (ScreenRect{0, 0, 640, 480}));
}

TEST(SettingsText, TextLinesWithLineEndsAreWrittenEmpty) {
  Settings settings = DefaultSettings(CONTEXT);
  // A line end inside a directory is written as an empty line, so the lines after it keep their
  // places and the import directory on the next line reads back unchanged.
  settings.exportDirectory = "/odd\nname";
  const SettingsReading reading = ParseSettings(FormatSettings(settings), CONTEXT);
  EXPECT_FALSE(reading.damaged);
  EXPECT_EQ(reading.settings.exportDirectory, "");
  EXPECT_EQ(reading.settings.importDirectory, settings.importDirectory);
}

}  // namespace

// Everything the main window keeps from one run to the next, with the defaults of a first start.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/ThorData.h"

// A frame's outer position and size, or a screen's work area, in pixels.
struct ScreenRect {
  int x;
  int y;
  int width;
  int height;
  bool operator==(const ScreenRect &) const = default;
};

// What the defaults and the checks depend on outside the file.
struct SettingsContext {
  std::string currentDirectory;     // the directories' default
  int currentYear = 2025;           // the year filter's default end
  std::vector<ScreenRect> screens;  // the window is kept on one of them; none: left as it is
};

// The persisted options, by the command ids that choose them; flags as bools.
struct Settings {
  std::string forcedOpening;  // moves of the opening the engine follows, as "f5d6c3"
  std::string gameDirectory;
  std::string exportDirectory;
  std::string importDirectory;
  std::string databaseDirectory;
  ScreenRect geometry = {100, 100, 760, 590};

  int searchDepthId = 43;
  int bookRandomnessId = 70;
  int midgameRandomnessId = 75;
  int positionTableId = 82;
  int timeId = 59;
  int computerFunctionId = 39;
  int deviationLevel = 4;
  int exactCorrection = 10;
  int wldCorrection = 12;

  bool viewMoves = true;
  bool viewScores = true;
  bool markLastMove = true;
  bool showPrincipalVariation = false;
  bool showStatistics = true;
  bool showMoveCount = true;
  bool evaluationsOnBoard = true;
  bool analysisWindow = true;
  bool scoreGraphWindow = true;
  bool automaticForcedMoves = false;
  bool pause = false;
  int languageId = 103;
  int animationId = 111;
  bool useBook = true;
  bool humanOpenings = true;
  bool thorMatchOpenings = false;
  bool specifyOpening = false;
  bool spyOnReplay = false;
  bool bookOnlyInPractice = false;

  bool displayFrequencies = false;
  bool displayWinRates = false;
  bool humanHumanGames = true;
  bool humanProgramGames = true;
  bool programProgramGames = true;
  int listFirstId = 145;
  int playerFilter = 0;
  std::array<int, ThorData::sort_key_count> sortOrder = std::to_array(ThorData::default_sort_order);
  int firstYear = ThorData::default_first_year;
  int lastYear = 2025;  // the current year, from the context

  int blackTimeLimit = 300;  // seconds
  int whiteTimeLimit = 300;
  int userMidgameDepth = 8;
  int userExactDepth = 16;
  int userWldDepth = 18;

  SelectionRanges playerRanges = {{0, 100000}};
  SelectionRanges tournamentRanges = {{0, 100000}};

  bool operator==(const Settings &) const = default;
};

// The settings of a first start: the directories the current one, the years up to the current
// one, the window on a screen.
Settings DefaultSettings(const SettingsContext &context);

// The geometry moved and shrunk as little as needed to lie on the screen it overlaps most (the
// first screen when it overlaps none); unchanged without screens. A coordinate of -1 stays, for
// the library to choose.
ScreenRect KeptOnScreen(ScreenRect geometry, const std::vector<ScreenRect> &screens);

// The runs of consecutive selected indexes, as the file stores a selection.
SelectionRanges RangesOfSelection(const std::vector<bool> &selected);

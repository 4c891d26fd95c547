// The kinds of session the controller runs.
#pragma once

// Stored in the settings file and compared with by the main window, hence the fixed numbers.
enum ModeType : int {
  NO_MODE = 0,  // the main window's mode before its first session
  GAME_MODE = 1,
  PRACTICE_MODE = 2,
  REPLAY_MODE = 3,
  ANALYSIS_MODE = 4,
  RETROGRADE_MODE = 5,
  SELF_PLAY_MODE = 6,
  SETUP_MODE = 7,
};

// A replay, an analysis and a retrograde analysis walk through the replayed game: the game shown
// is its beginning, and the replayed game goes on past it.
constexpr bool WalksReplayedGame(ModeType mode) {
  return mode == REPLAY_MODE || mode == ANALYSIS_MODE || mode == RETROGRADE_MODE;
}

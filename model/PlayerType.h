// Who plays a side, and the menu's choice of the computer's role.
#pragma once

enum PlayerType : int { COMPUTER_PLAYER = 0, HUMAN_PLAYER = 1 };

// The computer's role as the main window's menu offers it.
enum ComputerFunction : int {
  RANDOM_COLOR_FUNCTION = 0,  // a colour drawn at random for every new game
  PLAYS_BLACK_FUNCTION = 1,
  PLAYS_WHITE_FUNCTION = 2,
  OBSERVE_FUNCTION = 3,   // two humans play, the engine evaluates every position
  INACTIVE_FUNCTION = 4,  // two humans play
};

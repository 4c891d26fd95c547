// The two sides of a game.
#pragma once

// A side; stored as its number in game files.
enum ColorType : int { BLACK_COLOR = 0, WHITE_COLOR = 1 };

// The side that moves after the given one.
constexpr ColorType OpponentOf(ColorType color) {
  return color == WHITE_COLOR ? BLACK_COLOR : WHITE_COLOR;
}

// The ordering rule of the three search depths entered in the level and learning dialogs.
#pragma once

// Three depths that should stay ordered first <= second <= third: midgame, exact score and
// win/loss/draw depths, or the book learning's deviation level and its two corrections.
struct DepthTriple {
  int first = 1;
  int second = 1;
  int third = 1;

  friend bool operator==(const DepthTriple &, const DepthTriple &) = default;
};

// Which of the three depths the user has just changed.
enum class DepthSlot { First, Second, Third };

// After a change of one depth, moves the others so that the order holds again; the changed one
// keeps its value. Equal depths are allowed.
void KeepDepthsOrdered(DepthTriple &depths, DepthSlot changed);

// An ordered list of moves owned by value.
#pragma once

#include "OthelloMove.h"

// A small growable array: 128 places at first, 32 more whenever it is full.
class OthelloMoveList {
 public:
  OthelloMoveList();
  OthelloMoveList(const OthelloMoveList &other);
  OthelloMoveList &operator=(const OthelloMoveList &other);
  ~OthelloMoveList();

  // The move at 0 <= index < Size(), changeable through the reference; any other index ends the
  // program with an assertion.
  OthelloMove &operator[](int index) const;
  void Append(const OthelloMove &move);
  // Empties the list; the places stay.
  void Clear() { nElements = 0; }
  int Size() const { return nElements; }
  int Capacity() const { return capacity; }

  // The move transforms, applied to every move.
  void TransposeInDownDiagonal();
  void TransposeInUpDiagonal();
  void Rotate90Degrees();

 private:
  static constexpr int INITIAL_CAPACITY = 128;
  static constexpr int GROWTH = 32;

  OthelloMove *moves;
  int nElements = 0;
  int capacity;
};

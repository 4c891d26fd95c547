// The move list's array, its growth and its transforms.
#include "OthelloMoveList.h"

#include <algorithm>

#include "ProgramAssert.h"

OthelloMoveList::OthelloMoveList()
    : moves(new OthelloMove[INITIAL_CAPACITY]), capacity(INITIAL_CAPACITY) {}

// Only the used places are copied, but the other's capacity is kept, so the copy grows at the same
// sizes.
OthelloMoveList::OthelloMoveList(const OthelloMoveList &other)
    : moves(new OthelloMove[other.capacity]), nElements(other.nElements), capacity(other.capacity) {
  std::copy(other.moves, other.moves + other.nElements, moves);
}

OthelloMoveList &OthelloMoveList::operator=(const OthelloMoveList &other) {
  if (this == &other)
    return *this;
  // The array is replaced only when the capacities differ; places beyond nElements keep whatever
  // they held before.
  if (capacity != other.capacity) {
    delete[] moves;
    moves = new OthelloMove[other.capacity];
    capacity = other.capacity;
  }
  std::copy(other.moves, other.moves + other.nElements, moves);
  nElements = other.nElements;
  return *this;
}

OthelloMoveList::~OthelloMoveList() { delete[] moves; }

OthelloMove &OthelloMoveList::operator[](int index) const {
  PROGRAM_ASSERT((index >= 0) && (index < nElements), "OthelloMoveList");
  return moves[index];
}

void OthelloMoveList::Append(const OthelloMove &move) {
  // A full list gains GROWTH places, for example 128 to 160 on the 129th move. The moves are
  // copied over before the old array is freed.
  if (nElements == capacity) {
    auto *grown = new OthelloMove[capacity + GROWTH];
    std::copy(moves, moves + nElements, grown);
    delete[] moves;
    moves = grown;
    capacity += GROWTH;
  }
  moves[nElements++] = move;
}

void OthelloMoveList::TransposeInDownDiagonal() {
  // Only the first nElements moves are transformed; unused places are left alone.
  std::for_each(moves, moves + nElements,
                [](OthelloMove &move) { move.TransposeInDownDiagonal(); });
}

void OthelloMoveList::TransposeInUpDiagonal() {
  std::for_each(moves, moves + nElements, [](OthelloMove &move) { move.TransposeInUpDiagonal(); });
}

void OthelloMoveList::Rotate90Degrees() {
  std::for_each(moves, moves + nElements, [](OthelloMove &move) { move.Rotate90Degrees(); });
}

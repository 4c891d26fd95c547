// Test helper: the whole engine set up in a scratch directory with coefficients made by the test,
// so that searches and their node counts do not depend on the shipped coefficient file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "coeff_files.h"

// The coefficients the engine reads: small varied values, all zero, or the shipped data/coeffs2.bin
// (copied from the source tree named by GVORNA_SOURCE_DIR).
enum class Coefficients { varied, zero, shipped };

class EngineSetUp {
 public:
  // Sets the engine up (log file as given, seeded with 1, no root noise); the working directory is
  // a fresh scratch directory until the object goes.
  explicit EngineSetUp(Coefficients coefficients = Coefficients::varied, bool log = false);
  ~EngineSetUp();
  EngineSetUp(const EngineSetUp &) = delete;
  EngineSetUp &operator=(const EngineSetUp &) = delete;

 private:
  ScratchDirectory scratch_{ScratchDirectory::WorkIn::Yes};
};

// The book and the Thor databases answer the engine's opening questions while the object lives.
class BookOpenings {
 public:
  BookOpenings();
  ~BookOpenings();
  BookOpenings(const BookOpenings &) = delete;
  BookOpenings &operator=(const BookOpenings &) = delete;
};

// Positions of random games (fixed seed) with min_discs to max_discs discs and a legal move for
// the side to move, as (64 squares, side).
std::vector<std::pair<std::string, int>> random_game_positions(int count, int min_discs, int max_discs, unsigned seed);

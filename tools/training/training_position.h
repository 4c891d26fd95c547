// Training positions of the coefficient trainer: a position as the discs of the side to move and
// of its opponent, its symmetric images, and files of positions and of their labels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One position with the side to move's discs in own (bit 0 a1, bit 7 h1, ..., bit 63 h8).
struct TrainingPosition {
  std::uint64_t own = 0;
  std::uint64_t opp = 0;

  friend bool operator==(const TrainingPosition &, const TrainingPosition &) = default;
};

struct TrainingPositionHash {
  std::size_t operator()(const TrainingPosition &position) const {
    return std::hash<std::uint64_t>()(position.own * 0x9E3779B97F4A7C15ULL ^ position.opp);
  }
};

// Discs on the board minus 4: the engine's disks_played of the position.
int discs_played(const TrainingPosition &position);

// The image of the position under symmetry 0 to 7 (0 the identity; reflections and rotations).
TrainingPosition symmetric_image(const TrainingPosition &position, int symmetry);

// The smallest of the eight images: one representative for the positions the evaluation cannot
// tell apart.
TrainingPosition canonical_form(const TrainingPosition &position);

// The start position, black to move.
TrainingPosition start_position();

// The position after the side to move plays square (10 * row + column), seen by the opponent,
// who moves next; false, leaving after alone, when the move is illegal.
bool play_move(const TrainingPosition &position, int square, TrainingPosition &after);

// True when the side to move has a legal move.
bool has_legal_move(const TrainingPosition &position);

// The same discs with the other side to move.
inline TrainingPosition passed(const TrainingPosition &position) { return {position.opp, position.own}; }

// The position of a 100-cell engine board (cell codes) with side (0 black, 2 white) to move.
TrainingPosition position_of_board(const int *board, int side);

// Writes the position on a 100-cell engine board with the side to move as black; cells outside
// the 64 squares are left alone.
void put_on_board(const TrainingPosition &position, int *board);

// Files of positions: a check word, the count and the records. The readers refuse files that are
// damaged or of another kind, with a message in error.
bool write_positions(const std::string &path, const std::vector<TrainingPosition> &positions, std::string &error);
bool read_positions(const std::string &path, std::vector<TrainingPosition> &positions, std::string &error);

// Files of labels: scores in 1/128 disc from the side to move's view, one per position.
bool write_labels(const std::string &path, const std::vector<std::int16_t> &labels, std::string &error);
bool read_labels(const std::string &path, std::vector<std::int16_t> &labels, std::string &error);

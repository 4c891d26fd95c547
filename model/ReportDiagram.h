// The numbered start diagram of the text report: how the text export writes it, and the reader
// that finds one in a text. The diagram is the whole game: the start position, and every move but
// the passes numbered on its square in the order played.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "CellBoard.h"

// The line above and below the eight rows.
inline constexpr char DIAGRAM_COLUMNS[] = "   A  B  C  D  E  F  G  H";
// The most moves a diagram numbers: one on every square that is empty at the start.
inline constexpr int DIAGRAM_MOST_MOVES = 60;
// A black and a white disc of the start position.
inline constexpr char DIAGRAM_BLACK[] = "##";
inline constexpr char DIAGRAM_WHITE[] = "()";

// A game read from a diagram.
struct DiagramGame {
  CellBoard start{};
  int side = SIDE_BLACK;     // the side that moved first
  std::vector<int> squares;  // the cells of the numbered moves in their order
};

// Reads the lines of a text until it has found the first whole diagram: its column line, eight
// rows and the column line again, each cell a disc, a move number or empty, and the numbers 1 to
// the count of numbered cells each once. The side that moved first is the mark that ends the last
// line before the diagram that is not empty (the report's "First move: ##"); black without one.
class ReportDiagramReader {
 public:
  // Takes the next line, with or without its line end.
  void Line(std::string_view line);
  // The game of the diagram found; false while none was.
  bool Game(DiagramGame &game) const;
  bool Found() const { return state == State::Found; }

 private:
  enum class State { Seeking, Rows, Closing, Found };

  // Reads one row into cells and numbers; false when the line is not that row.
  bool ReadRow(std::string_view line, int row);

  State state = State::Seeking;
  int firstSide = SIDE_BLACK;
  int sideBefore = SIDE_BLACK;  // the mark of the last line that was not empty, while seeking
  int rowsRead = 0;
  CellBoard cells{};
  std::array<int, DIAGRAM_MOST_MOVES> numberedCells{};  // the cell of move n at n - 1, 0 if none
  int numbers = 0;
};

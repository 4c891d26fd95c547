// How wide the information panel is, decided from the widths of its texts in the current
// language: every section fits, whichever the session shows, so that the panel keeps its width
// from one session to the next and the board keeps its size.
#pragma once

// Widths in pixels, measured in the panel's fonts.
struct InfoPanelMeasures {
  int sectionBorder = 0;  // around each section
  int cellBorder = 0;     // around each cell of a label-and-value grid
  int cellGap = 0;        // between a grid's two columns
  int countLabel = 0;     // the wider of the two colours' labels
  int countValue = 0;     // the widest count ("64 discs, 33 moves")
  int levelLabel = 0;     // the widest of the three level labels
  int levelValue = 0;     // the widest level value (the deepest level, or "Time dependent")
  int caption = 0;        // the widest section caption
  int list = 0;           // the lists' width
  int startButton = 0;    // the Start button's best width
};

// The width of a grid of labels and values side by side, borders and gap included.
int GridWidth(const InfoPanelMeasures &measures, int label, int value);

// The width the widest section needs, its borders included.
int InfoPanelWidth(const InfoPanelMeasures &measures);

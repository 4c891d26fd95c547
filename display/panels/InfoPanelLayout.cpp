// The information panel's width.
#include "display/panels/InfoPanelLayout.h"

#include <algorithm>

int GridWidth(const InfoPanelMeasures &measures, int label, int value) {
  // There are two cells, each with a border on both sides: a label of 50, a value of 70, a border
  // of 2 and a gap of 6 give 50 + 70 + 8 + 6 = 134.
  return label + value + 4 * measures.cellBorder + measures.cellGap;
}

int InfoPanelWidth(const InfoPanelMeasures &m) {
  return 2 * m.sectionBorder +
         std::max({GridWidth(m, m.countLabel, m.countValue),
                   GridWidth(m, m.levelLabel, m.levelValue), m.caption, m.list, m.startButton});
}

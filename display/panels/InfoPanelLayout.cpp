// The information panel's width and the standing of its level rows.
#include "display/panels/InfoPanelLayout.h"

#include <algorithm>

int GridWidth(const InfoPanelMeasures &measures, int label, int value) {
  return label + value + 3 * measures.cellBorder + measures.cellGap;
}

int StackedIndent(const InfoPanelMeasures &measures) { return 2 * measures.cellBorder; }

InfoPanelShape ShapeInfoPanel(const InfoPanelMeasures &m) {
  const int border = 2 * m.sectionBorder;
  const int others = border + std::max({GridWidth(m, m.countLabel, m.countValue), m.caption, m.list,
                                        m.startButton});
  // Beside their labels the levels read best; they may widen the panel by a tenth for that.
  const int beside = border + GridWidth(m, m.levelLabel, m.levelValue);
  if (10 * beside <= 11 * others)
    return {std::max(others, beside), false};
  const int stacked = border + std::max(m.levelLabel + m.cellBorder,
                                        StackedIndent(m) + m.levelValue + 2 * m.cellBorder);
  return {std::max(others, stacked), true};
}

// Fixed window ids of the analysis, score graph and database matches windows and their controls.
#pragma once

enum SideWindowId {
  ID_THOR_FRAME = 176,
  ID_THOR_LIST = 177,
  ID_ANALYSIS_FRAME = 178,
  ID_ANALYSIS_LIST = 179,
  ID_SCORE_GRAPH_FRAME = 180,
  ID_SAVE_GRAPH_PNG = 181,
  ID_SAVE_GRAPH_EPS = 182,
};

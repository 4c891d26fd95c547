// Which game the information panel's history lists in each session.
#include "model/SessionHistory.h"

#include "model/OthelloGame.h"

SessionHistory HistoryOfSession(ModeType mode, const OthelloGame &shown,
                                const OthelloGame &replayed, int mainLineLength) {
  if (mode == REPLAY_MODE || mode == ANALYSIS_MODE || mode == RETROGRADE_MODE)
    return {replayed, shown.GetNumberOfMoves(), true};
  return {shown, mainLineLength, false};
}

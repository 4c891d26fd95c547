// Which game the information panel's history lists in each session.
#include "model/SessionHistory.h"

#include "model/OthelloGame.h"

SessionHistory HistoryOfSession(ModeType mode, const OthelloGame &shown,
                                const OthelloGame &replayed, int mainLineLength) {
  if (WalksReplayedGame(mode))
    return {replayed, shown.GetNumberOfMoves(), true};
  return {shown, mainLineLength, false};
}

// What the information panel shows of a session: the disc and move counts of the position on the
// board, and the history of the game the session walks through, the moves up to that position
// counted as played.
#pragma once

#include "model/ModeType.h"

class OthelloGame;

struct SessionHistory {
  // The game whose moves the history lists; the position's counts always come from the game shown.
  const OthelloGame &history;
  // How many of its moves were played before the position shown (the others are a branch).
  int played;
  // The history is the replayed game's, whose moves after the position shown are still to come
  // rather than taken back.
  bool replayed;
};

// A replay or an analysis lists the whole replayed game up to the position shown; a game, practice
// or self-play lists the game shown, its main line counted as played.
SessionHistory HistoryOfSession(ModeType mode, const OthelloGame &shown,
                                const OthelloGame &replayed, int mainLineLength);

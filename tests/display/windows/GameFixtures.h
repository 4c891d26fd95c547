// Games the window tests replay: legal games typed as move text, with evaluations set by hand.
#pragma once

#include <string>

#include "model/MoveEvaluationType.h"
#include "model/OthelloGame.h"

namespace window_test {

// Black wipes white out in nine moves.
inline const char *const WIPEOUT = "d3c3b3d2e1d6d7e3f4";
// A whole game in which black has to pass twice, at moves 59 and 61.
inline const char *const TWO_PASSES =
    "d3c3b3e3f3c5f6g2b5c6f4a5h1f5d6e7d7e6d8c4c7b7a8b6a4f8g4b4e8a3a7g5g8c2h4g3a2h3c1d1d2e1f1f7a6h6"
    "e2b8g7c8h5g6h2h7h8g1b2f2a1b1";

// The game of the move text, passes made where they must be.
inline OthelloGame GameOf(const std::string &moves) {
  OthelloGame game;
  game.EnterTextGame(moves.c_str());
  return game;
}

// Gives move n of the game an evaluation of the kind with the score (1/128 disc) and the
// principal variation.
inline void Evaluate(OthelloGame &game, int n, int kind, int score, const char *variation = "", int depth = 0) {
  MoveEvaluationType evaluation;
  evaluation.type = kind;
  evaluation.score = score;
  evaluation.depth = depth;
  OthelloMove &move = game.GetMove(n);
  move.SetEvalInfo(evaluation);
  move.SetEvalDepth(depth);
  move.SetPrincipalVariationString(variation);
}

}  // namespace window_test

// The engine adapter's evaluations: every legal move or the book's moves, the partial list while
// they run, and the stable discs.
#include "Vorna.h"

#include "ErrorReport.h"
#include "OthelloProgram.h"
#include "engine/constants.h"
#include "engine/evaluate_all.h"
#include "engine/game.h"
#include "engine/globals.h"
#include "engine/stable.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

// The depths an evaluation of all moves uses instead of a time-dependent level.
constexpr int PRACTICE_MIDGAME_DEPTH = 8;
constexpr int PRACTICE_EXACT_DEPTH = 12;
constexpr int PRACTICE_WLD_DEPTH = 16;
// Parts of the signature of the partial list, per scored move.
constexpr int SIGNATURE_PER_MOVE = 100000;
constexpr int SIGNATURE_PER_KIND = 1000;

}  // namespace

// A depth level passes through unchanged. A timed level has no depths to give, so the user is
// warned and the practice depths 8, 12 and 16 are used instead. The warning uses the program's
// language when it has one, otherwise the current language.
Vorna::Depths Vorna::EvaluationDepths() const {
  if (!timedLevel)
    return {midgameDepth, exactDepth, wldDepth};
  const Language *language = program->GetLanguage();
  const Language &texts = language != nullptr ? *language : CurrentLanguage();
  warning_message("%s", texts.Text(TXT_NO_TIME_LEVEL_IN_PRACTICE).utf8_str().data());
  return {PRACTICE_MIDGAME_DEPTH, PRACTICE_EXACT_DEPTH, PRACTICE_WLD_DEPTH};
}

// Reads the engine's evaluated moves in the engine's order, each with its own variation text;
// depth and moveTime are set the same on every move.
OthelloMoveList Vorna::ScoredMoves(ColorType side, int depth, int moveTime) const {
  OthelloMoveList list;
  const int count = get_evaluated_count();
  for (int i = 0; i < count; i++) {
    const ScoredMoveType scored = get_evaluated(i);
    const std::string variation = VariationText(scored.pv, scored.pv_depth, false);
    list.Append(OthelloMove(SquareType(scored.move), side, ConvertEvaluation(scored.eval),
                            variation.c_str(), "", depth, moveTime));
  }
  return list;
}

// Always runs with plain openings, and uses the book only when the user's setting allows it. The
// statistics are stopped and read before the list is built, so each move carries this run's depth
// and move time.
OthelloMoveList Vorna::GetAllMoves(const OthelloBoard &position, ColorType side) {
  const OneSearch search(work, EngineWork::ALL_MOVES);
  UpdateBoard(position, side);
  statistics.StartMove();
  PlainOpenings();
  const Depths depths = EvaluationDepths();
  extended_compute_move(ConvertColor(side), 0, useBook ? 1 : 0, depths.midgame, depths.exact,
                        depths.wld);
  statistics.StopMove();
  int depth;
  double nodes;
  get_search_statistics(&depth, &nodes);
  statistics.UpdateStatistics(depth, nodes);
  const OthelloMoveList list = ScoredMoves(side, depth, statistics.GetMoveTime());
  principalVariation = EngineVariationText(false);
  return list;
}

// Unlike GetAllMoves, the book is always on and the statistics are reset rather than timed, so
// every move carries depth 0 and time 0.
OthelloMoveList Vorna::GetBookMoves(const OthelloBoard &position, ColorType side) {
  const OneSearch search(work, EngineWork::ALL_MOVES);
  UpdateBoard(position, side);
  PlainOpenings();
  const Depths depths = EvaluationDepths();
  extended_compute_move(ConvertColor(side), 1, 1, depths.midgame, depths.exact, depths.wld);
  statistics.Reset();
  const OthelloMoveList list = ScoredMoves(side, 0, 0);
  principalVariation = EngineVariationText(false);
  return list;
}

// Each scored move adds 100000 + 1000 × kind + depth. Two moves of kind 2 at depths 10 and 12 give
// 200000 + 4000 + 22 = 204022, so an added move, another kind or a deeper search changes the sum.
// Moves are listed as black's, without variations.
OthelloMoveList Vorna::GetCurrentMoveList(int *signature) {
  OthelloMoveList list;
  *signature = 0;
  const int count = get_evaluated_count();
  for (int i = 0; i < count; i++) {
    const ScoredMoveType scored = get_evaluated(i);
    const MoveEvaluationType evaluation = ConvertEvaluation(scored.eval);
    list.Append(
        OthelloMove(SquareType(scored.move), BLACK_COLOR, evaluation, "", "", evaluation.depth, 0));
    *signature += SIGNATURE_PER_MOVE + SIGNATURE_PER_KIND * evaluation.type + evaluation.depth;
  }
  return list;
}

// The engine marks the stable discs in a 100-cell array indexed like SquareType::GetIndex. Each of
// the 64 squares whose mark stays 0 is emptied on the copy, so discs that can still be flipped and
// empty squares both end up empty.
OthelloBoard Vorna::GetStabilityBoard(const OthelloBoard &position, ColorType side) const {
  OthelloBoard stable = position;
  int cells[100];
  WriteEngineCells(position, cells);
  int marks[100] = {};
  get_stable(cells, ConvertColor(side), marks);
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++) {
      const SquareType square(row, column);
      if (marks[square.GetIndex()] == 0)
        stable.SetPiece(EMPTY_PIECE, square);
    }
  return stable;
}

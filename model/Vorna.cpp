// The engine adapter: set-up, translation of positions and evaluations, the computer's move and
// the settings.
#include "Vorna.h"

#include <algorithm>
#include <string>

#include <wx/filefn.h>

#include "CellBoard.h"
#include "ErrorReport.h"
#include "OthelloClock.h"
#include "OthelloProgram.h"
#include "ProgramAssert.h"
#include "ProgramGlobals.h"
#include "book/book_file.h"
#include "book/book_opening_source.h"
#include "book/book_settings.h"
#include "engine/constants.h"
#include "engine/eval_info.h"
#include "engine/eval_text.h"
#include "engine/game.h"
#include "engine/getcoeff.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/midgame.h"
#include "engine/setup.h"
#include "engine/timer.h"
#include "storage/ReplacementLeftovers.h"

namespace {

// The book's file name, joined to a directory by both LearntBookPath and BookPath, so the book is
// read and written under the same name wherever it lives.
constexpr const char *BOOK_FILE_NAME = "book.bin";
// Longest principal variation the engine keeps.
constexpr int ENGINE_VARIATION_CAPACITY = 64;
// Book deviation values of a new game: plies where the bonus starts to shrink and ends, and the
// bonus itself.
constexpr int NEW_GAME_DEVIATION_LOW = 16;
constexpr int NEW_GAME_DEVIATION_HIGH = 32;
// The book's game mode for play against a user, and the draw mode in which no side avoids draws.
constexpr int BOOK_GAME_MODE = 1;

// Counts the discs on the engine's global 100-cell board, which includes the border cells. It
// therefore reflects only what TranslateBoard last wrote there. UpdateBoard derives the ply from
// it: 4 discs at the start give 0 discs played, and 20 discs give 16.
int DiscsOnEngineBoard() {
  int discs = 0;
  for (int cell = 0; cell < 100; cell++)
    if (board[cell] == BLACK_SQUARE || board[cell] == WHITE_SQUARE)
      discs++;
  return discs;
}

}  // namespace

// An empty learning directory falls back to the home directory, so with none set the book is read
// from and written to the same home path.
wxString Vorna::LearntBookPath() {
  const wxString &directory =
      globalLearningDirectory.empty() ? globalHomeDirectory : globalLearningDirectory;
  return directory + "/" + BOOK_FILE_NAME;
}

// Prefers the learnt copy only when it exists on disk; before anything has been written to the
// learning directory, the home directory's book is read.
wxString Vorna::BookPath() {
  const wxString learnt = LearntBookPath();
  return wxFileExists(learnt) ? learnt : globalHomeDirectory + "/" + BOOK_FILE_NAME;
}

// The book is read from BookPath, but book_file_name is then pointed at LearntBookPath. A book
// read from the home directory is therefore saved by later learning or negamax as a copy in the
// learning directory.
Vorna::Vorna(OthelloProgram *program_) : program(program_), statistics(program_->GetLanguage()) {
  // The engine plays with the book and the Thor databases.
  install_book_opening_source();
  set_coeff_directory(globalHomeDirectory.utf8_string());
  const wxString bookPath = BookPath();
  init_learn(bookPath.utf8_str().data(), 1);
  if (book_nodes_forgotten > 0)
    note_in_error_log(
        "The opening book %s holds %d positions with impossible values; they count as "
        "unknown until the next negamax or learning.",
        bookPath.utf8_str().data(), book_nodes_forgotten);
  // Learning writes where the user may write, which need not be where the book was read.
  book_file_name = LearntBookPath().utf8_string();
  // A copy of the program killed while it wrote the book left megabytes beside it.
  RemoveLeftoverReplacements(book_file_name);
  // The hash is sized with hashBits as it stands at construction (15 by default); a later
  // SetHashKeySize takes effect only through the pending resize in UpdateBoard.
  global_setup(1, hashBits);
  setup_hash(1);
}

Vorna::~Vorna() { global_terminate(); }

// Returns the engine to the start position with a fresh hash, no book slack and both sides' 60
// recorded moves set to passes, then applies new-game deviation, draw and game modes. The search
// settings held in the adapter's fields are left as they are.
void Vorna::Reset() {
  int ignoredSide;
  game_init(nullptr, &ignoredSide);
  setup_hash(1);
  set_slack(0);
  reset_book_search();
  for (int i = 0; i < 60; i++) {
    black_moves[i] = PASS_MOVE;
    white_moves[i] = PASS_MOVE;
  }
  set_deviation_value(NEW_GAME_DEVIATION_LOW, NEW_GAME_DEVIATION_HIGH, 0.0);
  set_draw_mode(DRAWS_NEUTRAL);
  set_game_mode(BOOK_GAME_MODE);
}

// Only BLACK_COLOR maps to BLACK_SQUARE; any other colour value gives WHITE_SQUARE.
int Vorna::ConvertColor(ColorType color) const {
  return color == BLACK_COLOR ? BLACK_SQUARE : WHITE_SQUARE;
}

int Vorna::ConvertDisc(PieceType piece) const { return CellOfPiece(piece); }

MoveEvaluationType Vorna::ConvertEvaluation(const EvaluationType &evaluation) const {
  MoveEvaluationType converted;
  converted.type = evaluation.kind;
  converted.result = evaluation.result;
  converted.score = evaluation.score;
  converted.probability = evaluation.confidence;
  converted.depth = evaluation.search_depth;
  converted.book = evaluation.is_book != 0;
  return converted;
}

// The static_assert lets the CellBoard be copied cell for cell without recoding; the build stops
// if the engine's codes ever differ from the cell codes. cells must hold as many ints as a
// CellBoard.
void Vorna::WriteEngineCells(const OthelloBoard &position, int *cells) const {
  static_assert(BLACK_SQUARE == static_cast<int>(CELL_BLACK) &&
                    EMPTY_SQUARE == static_cast<int>(CELL_EMPTY) &&
                    WHITE_SQUARE == static_cast<int>(CELL_WHITE) &&
                    OUTSIDE_SQUARE == static_cast<int>(CELL_OUTSIDE),
                "the engine's square codes are the cell codes");
  const CellBoard positionCells = position.Cells();
  std::copy(positionCells.begin(), positionCells.end(), cells);
}

void Vorna::TranslateBoard(const OthelloBoard &position) { WriteEngineCells(position, board); }

// game_init first clears the engine's game state, and the position then overwrites its board. The
// ply is recomputed from the discs: 30 discs give disks_played 26, which remove_coeffs receives. A
// resize requested by SetHashKeySize is applied before the hash values are computed for the side
// to move.
void Vorna::UpdateBoard(const OthelloBoard &position, ColorType side) {
  int ignoredSide;
  game_init(nullptr, &ignoredSide);
  TranslateBoard(position);
  disks_played = DiscsOnEngineBoard() - 4;
  remove_coeffs(disks_played);
  if (hashResizePending) {
    resize_hash(hashBits);
    hashResizePending = false;
  }
  determine_hash_values(ConvertColor(side), board);
}

// Stops at count or at SHOWN_VARIATION_MOVES, whichever comes first, so a 20-move line yields 8
// moves separated by single spaces. With quietPass set, a PASS_MOVE becomes a default SquareType.
std::string Vorna::VariationText(const int *moves, int count, bool quietPass) {
  std::string text;
  for (int i = 0; i < count && i < SHOWN_VARIATION_MOVES; i++) {
    if (!text.empty())
      text += ' ';
    const SquareType square =
        quietPass && moves[i] == PASS_MOVE ? SquareType() : SquareType(moves[i]);
    text += OthelloMove(square, BLACK_COLOR).GetMoveString();
  }
  return text;
}

// get_pv fills at most ENGINE_VARIATION_CAPACITY codes and returns how many; only the first
// SHOWN_VARIATION_MOVES of them reach the text.
std::string Vorna::EngineVariationText(bool quietPass) {
  int moves[ENGINE_VARIATION_CAPACITY];
  const int count = get_pv(moves, ENGINE_VARIATION_CAPACITY);
  return VariationText(moves, count, quietPass);
}

// An active clock gives the side's own remaining seconds. Otherwise an exact depth of 64 gets the
// whole-game budget UNCLOCKED_TIMED_SECONDS, and any other level gets UNLIMITED_SECONDS, so depth
// alone ends the search.
int Vorna::SecondsForSearch(ColorType side, OthelloClock &clock) const {
  if (clock.IsActive())
    return side == BLACK_COLOR ? clock.BlackSecondsLeft() : clock.WhiteSecondsLeft();
  return exactDepth == 64 ? UNCLOCKED_TIMED_SECONDS : UNLIMITED_SECONDS;
}

void Vorna::PlainOpenings() {
  set_slack(0);
  toggle_human_openings(0);
  toggle_thor_match_openings(0);
  set_forced_opening(nullptr);
}

Vorna::OneSearch::OneSearch(EngineWork &current_, EngineWork kind) : current(current_) {
  PROGRAM_ASSERT(current == EngineWork::IDLE, "Vorna");
  current = kind;
  force_return = 0;
}

Vorna::OneSearch::~OneSearch() {
  // A request to stop concerns the search it was made in, never a later one.
  force_return = 0;
  current = EngineWork::IDLE;
}

// The steps run in order: the guard, the position, the opening settings (plain or the user's), the
// timer start with the disc count, and then the search. A PASS_MOVE result becomes a move on a
// default square, and the variation is read after the search with passes shown quietly.
OthelloMove Vorna::GetComputerMove(const OthelloBoard &position, ColorType side,
                                   OthelloClock &clock, bool plain) {
  const OneSearch search(work, EngineWork::MOVE);
  UpdateBoard(position, side);
  const int engineSide = ConvertColor(side);
  if (plain) {
    PlainOpenings();
  } else {
    set_slack(bookRandomness);
    toggle_human_openings(humanOpenings ? 1 : 0);
    toggle_thor_match_openings(thorMatchOpenings ? 1 : 0);
    set_forced_opening(hasForcedOpening ? forcedOpening.c_str() : nullptr);
  }
  const int timeLeft = SecondsForSearch(side, clock);
  start_move(timeLeft, 0.0, DiscsOnEngineBoard());
  statistics.StartMove();
  EvaluationType evaluation{};
  const bool timed = exactDepth == 64;
  const int move = compute_move(engineSide, 1, timeLeft, 0, timed ? 1 : 0, useBook ? 1 : 0,
                                midgameDepth, exactDepth, wldDepth, 0, &evaluation);
  statistics.StopMove();
  int depth;
  double nodes;
  get_search_statistics(&depth, &nodes);
  statistics.UpdateStatistics(depth, nodes);
  // Stored in the member so that GetPrincipalVariation returns this move's line after the request
  // ends.
  principalVariation = EngineVariationText(true);
  const SquareType square = move == PASS_MOVE ? SquareType() : SquareType(move);
  return OthelloMove(square, side, ConvertEvaluation(evaluation), principalVariation.c_str(), "",
                     depth, statistics.GetMoveTime());
}

// Sets pondering before the engine starts, and only StopPondering clears it, so IsPondering stays
// true after ponder_move returns. The guard marks the work as MOVE only for the length of the
// call.
void Vorna::PonderMove(const OthelloBoard &position, ColorType &side) {
  const OneSearch search(work, EngineWork::MOVE);
  UpdateBoard(position, side);
  pondering = true;
  ponder_move(ConvertColor(side), useBook ? 1 : 0, midgameDepth, exactDepth, wldDepth);
}

// Only all three depths at 64 mark a timed level: (64, 64, 64) sets timedLevel, while (64, 20, 24)
// does not.
void Vorna::SetSearchLevel(int midgame, int exact, int wld) {
  midgameDepth = midgame;
  exactDepth = exact;
  wldDepth = wld;
  timedLevel = midgame == 64 && exact == 64 && wld == 64;
}

// A size equal to the current one does nothing. A new size is only recorded, and the table is
// resized by the next UpdateBoard, when a request loads its position.
void Vorna::SetHashKeySize(int bits) {
  if (bits == hashBits)
    return;
  hashBits = bits;
  hashResizePending = true;
}

void Vorna::SetForcedOpening(const char *moves) {
  hasForcedOpening = moves != nullptr;
  forcedOpening = hasForcedOpening ? moves : "";
}

void Vorna::SetMidgameRandomness(int amplitude) { set_perturbation(amplitude); }

// Reads the engine's state as it stands, without a OneSearch guard. Passes are shown in the
// variation, and the score text comes from the engine's current evaluation.
void Vorna::UpdateStatistics() {
  int depth;
  double nodes;
  get_search_statistics(&depth, &nodes);
  statistics.UpdateStatistics(depth, nodes);
  principalVariation = EngineVariationText(false);
  currentScore = produce_eval_text(get_current_eval(), 1);
}

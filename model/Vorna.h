// The engine adapter: the one object through which the front-end reaches the playing engine.
#pragma once

#include <functional>
#include <string>

#include <wx/string.h>

#include "ColorType.h"
#include "ComputerStats.h"
#include "EngineWork.h"
#include "MoveEvaluationType.h"
#include "OthelloBoard.h"
#include "OthelloMove.h"
#include "OthelloMoveList.h"
#include "PieceType.h"

class OthelloClock;
class OthelloGame;
class OthelloProgram;
struct EvaluationType;

// Owns the engine's settings as the user chose them, loads each request's position into the
// engine's global board and turns the engine's answers into front-end values. Only the
// controller uses it, on the one thread; the engine calls back into the controller while it
// searches.
class Vorna {
 public:
  // Search seconds the engine is given when the clock does not limit the game, so that depth
  // levels never run out of time.
  static constexpr int UNLIMITED_SECONDS = 10000000;
  // The same for a time-dependent level: the whole game's budget that paces the engine's moves
  // when no clock gives it one.
  static constexpr int UNCLOCKED_TIMED_SECONDS = 300;
  // Moves of the engine's principal variation shown as text.
  static constexpr int SHOWN_VARIATION_MOVES = 8;

  // Loads the opening book from the home directory and sets the engine up.
  explicit Vorna(OthelloProgram *program);
  ~Vorna();
  Vorna(const Vorna &) = delete;
  Vorna &operator=(const Vorna &) = delete;

  // Prepares the engine for a new game.
  void Reset();

  // What the engine is doing: a request of the adapter's is on the stack while this is not IDLE.
  // The controller and the window ask it before anything that would start another request.
  EngineWork CurrentWork() const { return work; }

  // Translations between the front-end's values and the engine's codes.
  int ConvertColor(ColorType color) const;
  int ConvertDisc(PieceType piece) const;
  MoveEvaluationType ConvertEvaluation(const EvaluationType &evaluation) const;
  // Writes the 100 cells of the engine's board.
  void TranslateBoard(const OthelloBoard &board);
  // Loads the position into the engine: board, ply, coefficient stages, hash keys.
  void UpdateBoard(const OthelloBoard &board, ColorType side);

  // The engine's move for the side. The clock gives the time left when it is active; plain asks
  // for the engine's own judgement: no book randomness, no opening sources beyond the book.
  OthelloMove GetComputerMove(const OthelloBoard &board, ColorType side, OthelloClock &clock,
                              bool plain);

  // Evaluated moves: every legal move, or the book's moves only, in the engine's order.
  OthelloMoveList GetAllMoves(const OthelloBoard &board, ColorType side);
  OthelloMoveList GetBookMoves(const OthelloBoard &board, ColorType side);
  // The moves the running evaluation has scored so far, and a signature of them that changes
  // when a move is added, searched deeper or evaluated another way.
  OthelloMoveList GetCurrentMoveList(int *signature);

  // The opening book: learn a finished game, negamax and validate the whole book; both rewrite
  // the book file, and warn when it cannot be written (the book in memory keeps the work). Copies
  // of the program that share the book file take turns, and each starts from what the others
  // wrote, so that no copy's learning is lost.
  void LearnGame(OthelloGame &game);
  void NegamaxBook();

  // A copy of the board on which only the discs that can never be flipped remain.
  OthelloBoard GetStabilityBoard(const OthelloBoard &board, ColorType side) const;
  // Names the game's current position when it is a known opening.
  void SetOpeningName(OthelloGame &game);

  // Settings.
  void SetSearchLevel(int midgame, int exact, int wld);
  void SetTimedLevel(bool timed) { timedLevel = timed; }
  void SetHashKeySize(int bits);
  void SetRandomness(int randomness) { bookRandomness = randomness; }
  void SetMidgameRandomness(int amplitude);
  void SetBookUse(bool use) { useBook = use; }
  void SetHumanOpenings(bool use) { humanOpenings = use; }
  void SetThorMatchOpenings(bool use) { thorMatchOpenings = use; }
  // The move text is copied; null for none.
  void SetForcedOpening(const char *moves);
  void SetDeviationLevel(int depth) { deviationLevel = depth; }
  void SetExactCorrection(int depth) { exactCorrection = depth; }
  void SetWldCorrection(int depth) { wldCorrection = depth; }

  // Seconds the engine may think for the side: the side's time left on an active clock.
  int SecondsForSearch(ColorType side, OthelloClock &clock) const;
  // A line of engine move codes as text, first moves only; codes that are not squares are
  // reported and shown as passes, except a pass itself when quietPass is set.
  static std::string VariationText(const int *moves, int count, bool quietPass);

  // What the window shows while the engine thinks.
  ComputerStats &GetComputerStats() { return statistics; }
  void UpdateStatistics();
  std::string GetPrincipalVariation() const { return principalVariation; }
  std::string GetCurrentScore() const { return currentScore; }

  // Thinking on the opponent's time: side is the opponent, about to move in the position; the
  // engine thinks about its answer to each of its replies. The flag stays until StopPondering.
  void PonderMove(const OthelloBoard &board, ColorType &side);
  void StopPondering() { pondering = false; }
  bool IsPondering() const { return pondering; }

 private:
  // The engine's principal variation as a variation text.
  static std::string EngineVariationText(bool quietPass);
  // The opening book's file as learning last wrote it, else the one in the home directory.
  static wxString BookPath();
  // Where learning and negamax write the book: the learning directory, else the home directory.
  static wxString LearntBookPath();
  // The position's 100 cells in the engine's codes.
  void WriteEngineCells(const OthelloBoard &position, int *cells) const;
  // Runs change, which changes the book and writes it to the path it is given, as this copy's
  // turn at the book file: waits (the window's events running) while another copy of the program
  // works on it, reads it again when another copy has changed it, and warns when change could not
  // write.
  void WorkOnBookFile(const std::function<bool(const char *path)> &change);
  // Switches book randomness and every opening source but the book off for one request.
  static void PlainOpenings();
  // The three depths an evaluation of all moves uses, after the warning for a timed level.
  struct Depths {
    int midgame, exact, wld;
  };
  Depths EvaluationDepths() const;
  OthelloMoveList ScoredMoves(ColorType side, int depth, int moveTime) const;

  // Marks a search, learning or negamax of the engine as running while it lives, and clears the
  // engine's stop request when it begins and when it ends. The engine's state is one for the
  // whole program: callers ask CurrentWork first, so a second request started inside the first,
  // from an event dispatched in the call-back, is a fault that ends the program.
  class OneSearch {
   public:
    OneSearch(EngineWork &current_, EngineWork kind);
    ~OneSearch();
    OneSearch(const OneSearch &) = delete;
    OneSearch &operator=(const OneSearch &) = delete;

   private:
    EngineWork &current;
  };

  OthelloProgram *program;
  EngineWork work = EngineWork::IDLE;
  ComputerStats statistics;
  std::string principalVariation;
  std::string currentScore;
  // The forced opening's moves, kept here so that the caller's text may go.
  std::string forcedOpening;
  bool hasForcedOpening = false;
  bool useBook = true;
  bool humanOpenings = false;
  bool thorMatchOpenings = false;
  bool timedLevel = false;
  int midgameDepth = 2;
  int wldDepth = 12;
  int exactDepth = 10;
  int hashBits = 15;
  int bookRandomness = 0;
  int deviationLevel = 4;
  int exactCorrection = 10;
  int wldCorrection = 12;
  bool hashResizePending = false;
  bool pondering = false;
};

// The engine adapter's requests to the opening book: learning a game, negamaxing the book and
// naming the opening of a position.
#include "Vorna.h"

#include <functional>

#include <wx/utils.h>

#include "ErrorReport.h"
#include "OthelloGame.h"
#include "OthelloProgram.h"
#include "book/book_evaluation.h"
#include "book/book_file.h"
#include "book/book_learning.h"
#include "book/book_negamax.h"
#include "book/book_settings.h"
#include "book/opening_names.h"
#include "storage/FileLock.h"
#include "texts/TextSlot.h"

namespace {

// A game places at most this many discs.
constexpr int MOST_PLACED_DISCS = 60;
// How often a copy of the program that waits for another's work on the book looks again.
constexpr unsigned long BOOK_TURN_POLL_MILLISECONDS = 50;

}  // namespace

void Vorna::WorkOnBookFile(const std::function<bool(const char *path)> &change) {
  const OneSearch search(work, EngineWork::BOOK);
  const wxString path = LearntBookPath();
  bool written = false;
  {
    FileLock lock(path.utf8_string());
    // The wait for another copy looks to the user like the book work itself: the window stays
    // alive.
    while (!lock.TryLock()) {
      program->IdleAction();
      wxMilliSleep(BOOK_TURN_POLL_MILLISECONDS);
    }
    reread_changed_book(path.utf8_str().data());
    written = change(path.utf8_str().data());
  }
  // Told once the lock is released: another copy must not wait for the box to be closed.
  if (!written)
    warn_about_file(TXT_CANNOT_OPEN_FOR_WRITING, path.utf8_str().data());
}

void Vorna::LearnGame(OthelloGame &game) {
  const OthelloMoveList moves = game.GetAllMoves();
  int codes[MOST_PLACED_DISCS];
  int count = 0;
  for (int i = 0; i < moves.Size() && count < MOST_PLACED_DISCS; i++)
    if (!moves[i].IsPass())
      codes[count++] = moves[i].GetSquare().GetIndex();
  // Learning writes the book where the adapter's set-up pointed it: the same path.
  WorkOnBookFile([&](const char *) {
    return full_learn_public_game(count, codes, 0, deviationLevel, exactCorrection, wldCorrection);
  });
}

void Vorna::NegamaxBook() {
  WorkOnBookFile([&](const char *path) {
    minimax_tree();
    set_search_depth(deviationLevel);
    if (validate_tree() > 0)
      minimax_tree();
    return write_binary_database(path);
  });
}

void Vorna::SetOpeningName(OthelloGame &game) {
  UpdateBoard(game.GetBoard(), game.GetAtMove());
  if (const char *name = find_opening_name())
    game.SetOpeningName(name);
}

// The engine adapter's requests to the opening book: learning a game, negamaxing the book and
// naming the opening of a position.
#include "Vorna.h"

#include "OthelloGame.h"
#include "book/book_evaluation.h"
#include "book/book_file.h"
#include "book/book_learning.h"
#include "book/book_negamax.h"
#include "book/book_settings.h"
#include "book/opening_names.h"

namespace {

// A game places at most this many discs.
constexpr int MOST_PLACED_DISCS = 60;

}  // namespace

void Vorna::LearnGame(OthelloGame &game) {
  const OneSearch search(work, EngineWork::BOOK);
  const OthelloMoveList moves = game.GetAllMoves();
  int codes[MOST_PLACED_DISCS];
  int count = 0;
  for (int i = 0; i < moves.Size() && count < MOST_PLACED_DISCS; i++)
    if (!moves[i].IsPass())
      codes[count++] = moves[i].GetSquare().GetIndex();
  full_learn_public_game(count, codes, 0, deviationLevel, exactCorrection, wldCorrection);
}

void Vorna::NegamaxBook() {
  const OneSearch search(work, EngineWork::BOOK);
  minimax_tree();
  set_search_depth(deviationLevel);
  if (validate_tree() > 0)
    minimax_tree();
  write_binary_database(LearntBookPath().utf8_str().data());
}

void Vorna::SetOpeningName(OthelloGame &game) {
  UpdateBoard(game.GetBoard(), game.GetAtMove());
  if (const char *name = find_opening_name())
    game.SetOpeningName(name);
}

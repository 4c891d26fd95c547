// What the opening dialog offers.
#include "window/dialogs/OpeningChoices.h"

#include <algorithm>

#include "book/opname.h"
#include "model/OthelloGame.h"

std::vector<std::string> SortedOpeningNames() {
  std::vector<std::string> names;
  for (const OpeningDescriptor &opening : opening_list)
    names.emplace_back(opening.name);
  // std::string compares bytes as unsigned characters, as strcmp does.
  std::sort(names.begin(), names.end());
  return names;
}

std::string OpeningSequence(const std::string &name) {
  const auto named = [&name](const OpeningDescriptor &opening) { return name == opening.name; };
  const auto found = std::find_if(std::begin(opening_list), std::end(opening_list), named);
  return found != std::end(opening_list) ? found->sequence : std::string();
}

bool OffersCurrentOpening(const OthelloGame &game) {
  return game.GetStartBoard().IsInitialBoard() && game.GetStartColor() == BLACK_COLOR &&
         game.GetNumberOfMoves() > 0;
}

std::string CurrentOpeningMoves(const OthelloGame &game) {
  std::string moves;
  for (int n = 1; n <= game.GetNumberOfMoves() && !game.GetMove(n).IsPass(); n++)
    moves += game.GetMove(n).GetMoveString();
  return moves;
}

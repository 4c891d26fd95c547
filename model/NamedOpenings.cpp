// The named openings, read from the book's table.
#include "NamedOpenings.h"

#include <algorithm>

#include "OthelloGame.h"
#include "TextGameImport.h"
#include "book/opname.h"

std::vector<std::string> SortedOpeningNames() {
  std::vector<std::string> names;
  for (const OpeningDescriptor &opening : opening_list)
    names.emplace_back(opening.name);
  // std::string compares bytes as unsigned characters, as strcmp does.
  std::sort(names.begin(), names.end());
  // std::unique removes only adjacent repeats, which the sort has brought together, so a name
  // listed twice in the table appears once.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::string OpeningSequence(const std::string &name) {
  const auto named = [&name](const OpeningDescriptor &opening) { return name == opening.name; };
  // For a name listed twice, the first entry's sequence is used.
  const auto found = std::find_if(std::begin(opening_list), std::end(opening_list), named);
  return found != std::end(opening_list) ? found->sequence : std::string();
}

bool ReplayOpening(const std::string &name, OthelloGame &game) {
  const std::string sequence = OpeningSequence(name);
  CellBoard start;
  int side;
  SetupImportStartPosition(start, side);
  ImportedGame replayed;
  // An empty sequence, which covers an unknown name, is refused before any replay; a non-zero
  // result from sequence_corrupt means the moves do not replay from the start position.
  if (sequence.empty() || sequence_corrupt(sequence, start, side, replayed) != 0)
    return false;
  // The game is built in a local and assigned only on success, so a failure leaves the caller's
  // game as it was.
  OthelloGame opening;
  opening.FinalizeGameImport(replayed.start, replayed.start_side, replayed);
  game = opening;
  return true;
}

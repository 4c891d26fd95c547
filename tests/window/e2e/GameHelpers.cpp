// Games for the end-to-end tests.
#include "GameHelpers.h"

#include <fstream>
#include <random>
#include <sstream>

#include "model/BoardDiagram.h"
#include "support/ScratchDirectory.h"
#include "window/commands/CommandId.h"
#include "window/settings/SettingsText.h"

const std::string START_POSITION =
    "........"
    "........"
    "........"
    "...OX..."
    "...XO..."
    "........"
    "........"
    "........";

std::string StateOf(const OthelloBoard &board) {
  std::string state;
  for (const std::string &row : DiagramOf(board))
    state += row;
  return state;
}

std::string FileOf(const OthelloGame &game) {
  ScratchDirectory directory;
  const std::string path = directory.path("game.kvn");
  if (!game.SaveGame(path.c_str()))
    return "";
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<OthelloMove> LegalMoves(const OthelloGame &game) {
  std::vector<OthelloMove> moves;
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++) {
      const OthelloMove move(SquareType(row, column), game.GetAtMove());
      if (game.ValidMove(move))
        moves.push_back(move);
    }
  return moves;
}

OthelloGame RandomGameUntil(const std::function<bool(const OthelloGame &)> &accepts) {
  for (unsigned seed = 1;; seed++) {
    std::mt19937 random(seed);
    OthelloGame game;
    while (!game.IsGameOver()) {
      if (accepts(game))
        return game;
      std::vector<OthelloMove> moves = LegalMoves(game);
      if (moves.empty())
        moves.emplace_back(SquareType(), game.GetAtMove());
      game.MakeMove(moves[random() % moves.size()], false);
    }
  }
}

std::string DeepSearchSettings() {
  Settings deep = DefaultSettings({"/", 2025, {}});
  deep.searchDepthId = ID_DEPTH_LAST;
  deep.useBook = false;
  return FormatSettings(deep);
}

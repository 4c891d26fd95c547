// Games for the end-to-end tests.
#include "GameHelpers.h"

#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "model/BoardDiagram.h"
#include "support/ScratchDirectory.h"
#include "window/commands/CommandId.h"
#include "window/settings/SettingsText.h"

// In the alphabet BoardOf reads, 'X' is black and 'O' is white, so d4 and e5 hold white discs and
// e4 and d5 hold black ones.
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

// Saves the game into a scratch directory and reads the file back in binary so its bytes are
// returned unchanged; a failed save gives an empty string.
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

// The saved game goes into the start files as game.kvn, and that name is the only argument; if
// saving failed, the program is given an empty file.
RunningProgram::Start StartWith(const OthelloGame &game) {
  RunningProgram::Start start;
  start.startFiles["game.kvn"] = FileOf(game);
  start.arguments = {"game.kvn"};
  return start;
}

// The settings come by value, so the caller's copy is untouched; whatever they hold,
// computerFunctionId is forced to ID_FUNCTION_INACTIVE before they are written into the home files
// as kvorna.ini.
RunningProgram::Start StartWithHumans(const OthelloGame &game, Settings settings) {
  settings.computerFunctionId = ID_FUNCTION_INACTIVE;
  RunningProgram::Start start = StartWith(game);
  start.homeFiles["kvorna.ini"] = FormatSettings(settings);
  return start;
}

RunningProgram::Start StartWithHumans(const OthelloGame &game) {
  return StartWithHumans(game, DefaultSettings({"/", 2025, {}}));
}

// Depths count up from ID_DEPTH_FIRST, so 0 gives ID_DEPTH_FIRST and 3 gives ID_DEPTH_FIRST + 3;
// the value is not range-checked.
RunningProgram::Start StartWithHumans(const OthelloGame &game, int searchDepth) {
  Settings settings = DefaultSettings({"/", 2025, {}});
  settings.searchDepthId = ID_DEPTH_FIRST + searchDepth;
  return StartWithHumans(game, settings);
}

OthelloBoard BoardOf(const std::string &state) {
  OthelloBoard board;
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++) {
      // The state is read row by row, so row 4, column 5 is index 8*3+4 = 28; at() throws if the
      // string is shorter than 64 characters.
      const char disc = state.at(static_cast<std::size_t>(8 * (row - 1) + column - 1));
      // Any character other than 'X' or 'O' leaves the square empty.
      board.SetPiece(disc == 'X' ? BLACK_PIECE : disc == 'O' ? WHITE_PIECE : EMPTY_PIECE, SquareType(row, column));
    }
  return board;
}

std::vector<std::string> LegalSquares(const std::string &state, ColorType color) {
  const OthelloBoard board = BoardOf(state);
  std::vector<std::string> squares;
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++)
      if (board.ValidMove(OthelloMove(SquareType(row, column), color)))
        squares.push_back(std::string{static_cast<char>('a' + column - 1), static_cast<char>('0' + row)});
  return squares;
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
  // Seeds run from 1 upward, so the result is the same on every run; if no seed ever yields an
  // accepted game, the loop never ends.
  for (unsigned seed = 1;; seed++) {
    std::mt19937 random(seed);
    OthelloGame game;
    while (!game.IsGameOver()) {
      // The check comes before each move, so the empty starting game can be accepted, but a
      // finished game is never offered.
      if (accepts(game))
        return game;
      std::vector<OthelloMove> moves = LegalMoves(game);
      if (moves.empty())
        moves.emplace_back(SquareType(), game.GetAtMove());
      game.MakeMove(moves[random() % moves.size()], false);
    }
  }
}

OthelloGame GameWithoutPasses(int moves) {
  // A game containing any pass is rejected, and one is accepted as soon as it reaches exactly the
  // given number of moves.
  return RandomGameUntil([moves](const OthelloGame &game) {
    for (int number = 1; number <= game.GetNumberOfMoves(); ++number)
      if (game.GetMove(number).IsPass())
        return false;
    return game.GetNumberOfMoves() == moves;
  });
}

std::string DeepSearchSettings() {
  Settings deep = DefaultSettings({"/", 2025, {}});
  deep.searchDepthId = ID_DEPTH_LAST;
  deep.useBook = false;
  return FormatSettings(deep);
}

bool InputHandled(const RunningProgram &program) {
  // Only a refusal reported after this count is taken as the answer to the key pressed below.
  const std::size_t seen = program.Reports("command").size();
  program.Key(program.MainWindow(), "ctrl+i");
  return program.WaitForReport("command", std::to_string(ID_FORCE_MOVE) + " refused", 20s, seen).has_value();
}

std::optional<std::string> StatusText(const RunningProgram &program, StatusField field, std::size_t after) {
  const std::vector<std::string> reports = program.Reports("status");
  // Walks from the newest report back to index after, so the newest text for the field wins;
  // nullopt if no newer report names it.
  for (std::size_t i = reports.size(); i > after; i--) {
    // Each report is "field room need text".
    std::istringstream report(reports[i - 1]);
    int reported = 0, room = 0, need = 0;
    report >> reported >> room >> need;
    if (reported != field)
      continue;
    // The field pads its text with blanks.
    std::string text;
    // Leading blanks are skipped, but getline keeps the field's trailing padding in the text.
    std::getline(report >> std::ws, text);
    return text;
  }
  return std::nullopt;
}

bool WaitForStatusText(const RunningProgram &program, StatusField field, const std::string &text, std::size_t after,
                       std::chrono::milliseconds within) {
  // A missing report gives nullopt, which never equals the text, so polling continues until the
  // text appears or the time runs out.
  return Eventually(within, [&] { return StatusText(program, field, after) == text; });
}

bool ClickStartsASearch(const RunningProgram &program, const std::string &square, std::chrono::milliseconds within) {
  const std::size_t before = program.Reports("readiness").size();
  program.ClickSquare(square);
  return program.WaitForReport("readiness", "2", within, before).has_value();
}

OthelloGame GameOf(const std::string &moves) {
  OthelloGame game;
  // Moves come in pairs such as "d3c5", column letter first; a trailing odd character is ignored,
  // and an illegal move fails the test but play continues.
  for (std::size_t i = 0; i + 1 < moves.size(); i += 2) {
    const OthelloMove move(SquareType(moves[i + 1] - '0', moves[i] - 'a' + 1), game.GetAtMove());
    EXPECT_TRUE(game.MakeMove(move, true)) << moves.substr(i, 2);
  }
  return game;
}

OthelloGame FullGame() {
  OthelloGame game;
  while (!game.IsGameOver()) {
    const std::vector<OthelloMove> moves = LegalMoves(game);
    // Always plays the first legal move in row-major order, passing when there is none, so the
    // game is the same on every call.
    game.MakeMove(moves.empty() ? OthelloMove(SquareType(), game.GetAtMove()) : moves.front(), true);
  }
  return game;
}

OthelloGame Prefix(const OthelloGame &game, int moves) {
  OthelloGame prefix = game;
  // Takes moves back until at most the given number remain; a game that is already that short is
  // returned unchanged.
  while (prefix.GetNumberOfMoves() > moves)
    prefix.TakeBackMove();
  return prefix;
}

OthelloGame WithBookValues(OthelloGame game) {
  MoveEvaluationType fromBook;
  fromBook.type = MoveEvaluationType::MIDGAME;
  fromBook.book = true;
  for (int number = 1; number <= game.GetNumberOfMoves(); ++number) {
    OthelloMove &move = game.GetMove(number);
    // Each move gets a distinct score: move 1 gets -128 and move 3 gets -384.
    fromBook.score = -128 * number;
    move.SetEvalInfo(fromBook);
    move.SetPrincipalVariationString(move.GetMoveString().c_str());
  }
  return game;
}

std::string NextMoveLine(const OthelloGame &game, const OthelloGame &shown) {
  // Requires that game is longer than shown; returns the line for the move right after those
  // shown.
  return game.GetMove(shown.GetNumberOfMoves() + 1).GetShortScoreString(false, false);
}

bool IsFinalPosition(const std::string &state) {
  return LegalSquares(state, BLACK_COLOR).empty() && LegalSquares(state, WHITE_COLOR).empty();
}

// Silent reports and the use of what the model's readers read.
#include "fuzz_model.h"

#include <algorithm>
#include <memory>
#include <string>

#include <wx/filefn.h>

#include "book/book_file.h"
#include "book/thor.h"
#include "engine/coeff_format.h"
#include "engine/constants.h"
#include "fuzz_engine.h"
#include "fuzz_input.h"
#include "fuzz_thor_samples.h"
#include "model/ErrorReport.h"
#include "model/OthelloGame.h"
#include "model/OthelloProgram.h"
#include "model/ProgramGlobals.h"
#include "model/TextGameImport.h"
#include "model/ThorData.h"
#include "model/Vorna.h"

namespace {

// The database matches window lists at most this many.
constexpr int listed_matches = 100;

// A fatal error still ends the program once it has been presented.
void ignore_report(const wxString &, const wxString &, ReportKind) {}

// The engine as the program asks it for a move, set up once per process in the fuzz directory with
// small sample coefficients and an empty book, searching shallowly.
Vorna &engine() {
  static OthelloProgram program;
  static const std::unique_ptr<Vorna> vorna = [] {
    write_sample_coefficients(COEFF_FILE_NAME, {30});
    init_vbk(0);
    write_binary_database("book.bin");
    globalHomeDirectory = wxGetCwd();
    auto adapter = std::make_unique<Vorna>(&program);
    adapter->SetSearchLevel(2, 4, 4);
    adapter->SetBookUse(false);
    return adapter;
  }();
  return *vorna;
}

std::string move_text(int count, const int *moves) {
  std::string text;
  for (int i = 0; i < count; i++) {
    text += square_text(moves[i]);
  }
  return text;
}

void read_matches() {
  get_black_win_count();
  get_draw_count();
  get_white_win_count();
  get_black_average_score();
  get_black_median_score();
  for (int square = 11; square <= 88; square++) {
    get_move_frequency(square);
    get_move_win_rate(square);
  }
  for (int i = 0; i < std::min(get_match_count(), listed_matches); i++) {
    get_thor_game(i);
    for (int k = 0; k < get_thor_game_move_count(i); k++)
      get_thor_game_move(i, k);
  }
}

}  // namespace

void prepare_model_target() {
  enter_fuzz_directory();
  SetReportPresenter(ignore_report);
}

void use_game(const OthelloGame &game) {
  game.ExportSgfGame("fuzz-export.sgf");
  game.ExportAsciiGame("fuzz-export.txt");
  // Replayed from the start as a replay, an analysis and the main line step through it; the
  // program ends there on a move that does not play, and so does the target.
  OthelloGame steps = game;
  steps.Rewind();
  for (int n = 1; n <= game.GetNumberOfMoves(); n++)
    if (!steps.MakeMove(game.GetMove(n), true))
      fatal_error("move %d of the game read does not replay\n", n);
  if (!(steps.GetBoard() == game.GetBoard()) || steps.GetAtMove() != game.GetAtMove())
    fatal_error("the game read does not replay to its own position\n");
  while (steps.GetNumberOfMoves() > 0)
    steps.TakeBackMove();
  // The program goes on with the game it read: the engine is asked for its move, which must play.
  if (!game.IsGameOver()) {
    OthelloGame played = game;
    const OthelloMove move = engine().GetComputerMove(played.GetBoard(), played.GetAtMove(), played.GetClock(), true);
    if (!played.MakeMove(move, true))
      fatal_error("the engine's move %s does not play in the game read\n", move.GetMoveString().c_str());
  }
}

std::unique_ptr<ThorData> new_thor_data() {
  write_thor_partner_files();
  auto thor = std::make_unique<ThorData>(nullptr);
  thor->InitPlayerSelection({{0, 100000}});
  thor->InitTournamentSelection({{0, 100000}});
  return thor;
}

void use_thor_databases() {
  CellBoard board;
  int side;
  SetupImportStartPosition(board, side);
  database_search(board.data(), side);
  read_matches();
  if (get_match_count() > 0) {
    int count;
    int moves[60];
    get_thor_game_moves(0, &count, moves);
    OthelloGame game;
    game.ImportThorGame(move_text(count, moves).c_str());
    use_game(game);
  }
  board[55] = board[56] = CELL_BLACK;  // after f5
  database_search(board.data(), SIDE_WHITE);
  read_matches();
}

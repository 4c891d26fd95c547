// Writes the seed corpus of the game model's fuzz targets: small sound files made by our own
// writers, one folder per target. Usage: make_model_seeds CORPUS_FOLDER
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "../book/reference_board.h"
#include "../model/FileFixtures.h"
#include "fuzz_board_samples.h"
#include "fuzz_model.h"
#include "fuzz_settings.h"
#include "fuzz_thor_samples.h"
#include "model/OthelloGame.h"
#include "seed_folder.h"
#include "window/settings/SettingsText.h"

namespace {

// A random legal game of at most max_moves moves as letter-digit pairs, passes left out.
std::string random_move_text(unsigned seed, int max_moves) {
  std::mt19937 random(seed);
  std::string text;
  for (int move : thor_test::random_game(random, max_moves))
    text += thor_test::square_name(std::abs(move));
  return text;
}

// The game of the move text, with an information text and every kind of evaluation on its moves.
OthelloGame evaluated_game(const std::string &moves) {
  OthelloGame game;
  game.EnterTextGame(moves.c_str());
  game.SetGameInfo("Fuzz seed\nBlack: Player 0\nWhite: Program (1.0)");
  for (int n = 1; n <= game.GetNumberOfMoves(); n++) {
    MoveEvaluationType evaluation;
    evaluation.type = n % 9;
    evaluation.result = n % 4;
    evaluation.score = (n % 2 == 0 ? 1 : -1) * 128 * n;
    evaluation.probability = 0.5;
    evaluation.depth = n % 20;
    evaluation.book = n < 6;
    OthelloMove &move = game.GetMove(n);
    move.SetEvalInfo(evaluation);
    move.SetEvalDepth(n % 20);
    move.SetMoveTime(n);
    move.SetPrincipalVariationString("f5 d6 c3 --");
  }
  return game;
}

// The board image's cells of a board: piece codes, the ring empty.
std::vector<std::int32_t> cells_of(const OthelloBoard &board) {
  std::vector<std::int32_t> cells = StartCells();
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++)
      cells[10 * row + column] = board.GetPiece(SquareType(row, column));
  return cells;
}

// A native game file of the older revision, built field by field: no information, no evaluations.
Bytes older_revision_file(const OthelloGame &game) {
  Bytes bytes;
  PutText(bytes, "Kvorna Revision 1", 32);
  PutText(bytes, "", 512);
  PutInt32(bytes, BLACK_COLOR);
  PutInt32(bytes, game.GetAtMove());
  PutInt32(bytes, game.GetNumberOfMoves());
  PutCells(bytes, StartCells());
  PutCells(bytes, cells_of(game.GetBoard()));
  for (int n = 1; n <= game.GetNumberOfMoves(); n++) {
    MoveRecord record;
    record.color = game.GetMove(n).GetColor();
    record.square = game.GetMove(n).GetSquare().GetIndex();
    record.principalVariation = "d3 c5";
    record.AppendOldFormTo(bytes);
  }
  return bytes;
}

// A native game file of the older format without revision text: f5 d6 c3 d3 from the start.
Bytes older_format_file() {
  Bytes bytes(100, 0);
  PutInt32(bytes, 2);
  PutInt32(bytes, 2);
  PutInt32(bytes, 0);
  std::vector<std::int32_t> cells(100, 0);
  cells[44] = cells[55] = 2;
  cells[45] = cells[54] = 1;
  PutCells(bytes, cells);
  const std::int32_t black[] = {56, 33}, white[] = {64, 43};
  for (int i = 0; i < 64; i++)
    PutInt32(bytes, i < 2 ? black[i] : -1);
  for (int i = 0; i < 64; i++)
    PutInt32(bytes, i < 2 ? white[i] : -1);
  return bytes;
}

// The moves numbered as in a PGN move text: "1. f5 d6 2. c3 d3 ...".
std::string numbered_moves(const std::string &moves) {
  std::string numbered;
  for (std::size_t i = 0; i + 1 < moves.size(); i += 2)
    numbered += (i % 4 == 0 ? std::to_string(i / 4 + 1) + ". " : "") + moves.substr(i, 2) + " ";
  return numbered;
}

void write_game_seeds(const std::filesystem::path &corpus) {
  const std::string moves = random_move_text(1, 60);
  const OthelloGame game = evaluated_game(moves);
  const OthelloGame opening = evaluated_game(moves.substr(0, 16));

  const SeedFolder kvn(corpus, "kvn");
  OthelloGame().SaveGame(kvn.path("no-moves.kvn").c_str());
  game.SaveGame(kvn.path("whole-game.kvn").c_str());
  kvn.write("older-revision.kvn", older_revision_file(opening));
  kvn.write("older-format.kvn", older_format_file());

  const SeedFolder sgf(corpus, "sgf");
  game.ExportSgfGame(sgf.path("whole-game.sgf").c_str());
  const OthelloGame setUp(opening.GetBoard(), opening.GetBoard(), opening.GetAtMove(), opening.GetAtMove(),
                          OthelloMoveList());
  setUp.ExportSgfGame(sgf.path("set-up.sgf").c_str());
  sgf.write("variations.sgf", "(;GM[2]FF[4]SZ[8]AB[e4][d5]AW[d4][e5]PL[B];B[f5](;W[d6])(;W[f6]))\n");
  sgf.write("other-program.sgf",
            "(;FF[4]GM[2]SZ[8]CA[UTF-8]PB[Anna]PW[Bo]RE[B+12]EV[Club \\] final]\n"
            "AB[e4][d5]AW[d4][e5]PL[B]C[Notes \\\\ and \\] more]\n"
            ";B[f5]C[Start];W[d6](;B[c3]LB[c3:A];W[d3])(;B[c5]))\n");

  const SeedFolder pgn(corpus, "pgn");
  pgn.write("tags.pgn",
            "[Event \"Fuzz seed\"]\n[Black \"Player 0\"]\n[White \"Player 1\"]\n\n" + numbered_moves(moves) + "\n");

  const SeedFolder text(corpus, "text_game");
  text.write("compact", moves + "\n");
  text.write("numbered", numbered_moves(moves) + "\n");
}

void write_thor_seeds(const std::filesystem::path &corpus) {
  SeedFolder(corpus, "thor_games").write("games.wtb", sample_game_file(2, 10, 1972));
  SeedFolder(corpus, "thor_players").write("players.jou", sample_player_file());
  SeedFolder(corpus, "thor_tournaments").write("tournaments.trn", sample_tournament_file());
  const SeedFolder config(corpus, "thor_config");
  config.write("all.cfg", std::string("player ") + SAMPLE_PLAYER_FILE + "\ntournament " + SAMPLE_TOURNAMENT_FILE +
                              "\ngame " + SAMPLE_GAME_FILE + "\n");
  config.write("games-only.cfg", std::string("game ") + SAMPLE_GAME_FILE + "\n");
}

// A small texture and sixteen small glyphs, as the board graphics' files hold.
void write_board_graphics_seeds(const std::filesystem::path &corpus) {
  const SeedFolder seeds(corpus, "board_graphics");
  seeds.write("texture.bmp", sample_texture_file());
  seeds.write("glyphs.fnt", sample_glyph_file());
}

// The settings of a first start, and settings with every kind of value changed, as the program
// writes them; the latter also with CR LF line ends.
void write_settings_seeds(const std::filesystem::path &corpus) {
  const SeedFolder seeds(corpus, "settings");
  const Settings defaults = DefaultSettings(fuzz_settings_context());
  seeds.write("defaults.ini", FormatSettings(defaults));
  Settings changed = defaults;
  changed.forcedOpening = "f5d6c3d3c4";
  changed.gameDirectory = "/home/player/Othello games";
  changed.databaseDirectory = "/home/player/thor";
  changed.geometry = {1400, 50, 900, 700};
  changed.searchDepthId += 2;
  changed.viewScores = false;
  changed.pause = true;
  changed.sortOrder = {6, 5, 4, 3, 2, 1, 0};
  changed.firstYear = 1977;
  changed.lastYear = 1990;
  changed.blackTimeLimit = 90;
  changed.userExactDepth = 20;
  changed.playerRanges = {{0, 2}, {4, 4}, {7, 100000}};
  changed.tournamentRanges = {};
  const std::string text = FormatSettings(changed);
  seeds.write("changed.ini", text);
  std::string crlf;
  for (char c : text)
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  seeds.write("changed-crlf.ini", crlf);
}

}  // namespace

int main(int argc, char **argv) {
  const std::filesystem::path corpus = corpus_argument(argc, argv);
  prepare_model_target();
  write_game_seeds(corpus);
  write_thor_seeds(corpus);
  write_board_graphics_seeds(corpus);
  write_settings_seeds(corpus);
  return 0;
}

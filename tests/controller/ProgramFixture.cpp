// The controller with the real engine in a scratch directory.
#include "ProgramFixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

#include "model/ErrorReport.h"
#include "model/ProgramGlobals.h"

std::vector<std::string> EngineDirectory::warnings;
std::vector<wxString> EngineDirectory::captions;

namespace {

long long fakeMilliseconds = 0;

// Each reading of the elapsed-time clock moves it on by a tenth of a second, so that the pause
// after a move passes in twenty rounds of event dispatch.
long long FakeMilliseconds() { return fakeMilliseconds += 100; }

std::filesystem::path SourceDirectory() {
  const char *source = std::getenv("GVORNA_SOURCE_DIR");
  return source != nullptr ? source : GVORNA_SOURCE_DIR_DEFAULT;
}

}  // namespace

// Reports are recorded instead of shown.
void EngineDirectory::RecordReport(const wxString &message, const wxString &caption, ReportKind) {
  warnings.push_back(message.utf8_string());
  captions.push_back(caption);
}

void EngineDirectory::SetUp() {
  directory.emplace(ScratchDirectory::WorkIn::Yes);
  for (const char *name : {"coeffs2.bin", "book.bin"})
    std::filesystem::copy_file(SourceDirectory() / "data" / name, directory->path(name));
  globalHomeDirectory = wxString::FromUTF8(directory->root().string());
  warnings.clear();
  captions.clear();
  SetReportPresenter(RecordReport);
}

void EngineDirectory::TearDown() {
  SetReportPresenter(nullptr);
  globalHomeDirectory.clear();
  directory.reset();
}

void ProgramFixture::SetUp() {
  EngineDirectory::SetUp();
  OthelloProgram::SetMillisecondSource(FakeMilliseconds);
  StartProgram();
}

void ProgramFixture::StartProgram() {
  program.reset();
  globalProgramPointer = nullptr;
  window.reset();
  program = std::make_unique<OthelloProgram>();
  globalProgramPointer = program.get();
  window = std::make_unique<RecordingWindow>(*program);
  program->AddOthelloWindow(window.get());
  // What the settings file gives at start-up: a shallow level and no noise, so play is quick.
  program->SetSearchLevel(2, 4, 4);
  program->SetMidgameRandomness(0);
  program->SetUseOpeningBook(false);
  // The tests follow what the window is told from here on.
  window->ClearCalls();
}

void ProgramFixture::TearDown() {
  program.reset();
  globalProgramPointer = nullptr;
  window.reset();
  OthelloProgram::SetMillisecondSource(nullptr);
  EngineDirectory::TearDown();
}

std::vector<std::string> EngineDirectory::FileLines(const std::string &name) {
  std::vector<std::string> lines;
  std::ifstream file(name);
  for (std::string line; std::getline(file, line);)
    lines.push_back(line);
  return lines;
}

SquareType ProgramFixture::Square(const std::string &text) { return SquareType(text[1] - '0', text[0] - 'a' + 1); }

void ProgramFixture::PlayUserMoves(const std::vector<std::string> &squares) {
  for (const std::string &square : squares) {
    const SquareType target = Square(square);
    window->ClickSquare(target.row, target.column);
  }
}

OthelloGame ProgramFixture::FinishedGame() {
  OthelloGame game;
  while (!game.IsGameOver()) {
    const std::vector<OthelloMove> legal = LegalMoves(game);
    game.MakeMove(legal.empty() ? OthelloMove(SquareType(), game.GetAtMove()) : legal.front(), true);
  }
  return game;
}

void ProgramFixture::StartWithEmptyBook() {
  directory->write("book.bin", std::string("\x9E\x0A\x02\x0B\0\0\0\0", 8));
  StartProgram();
  // What the start with the shipped book logged is no concern of a test that starts afresh.
  std::filesystem::remove("error.log");
}

std::vector<OthelloMove> ProgramFixture::LegalMoves(const OthelloGame &game) {
  const ColorType side = game.GetAtMove();
  std::vector<OthelloMove> legal;
  for (int cell = 11; cell <= 88; cell++)
    if (IsBoardCell(cell) && game.ValidMove(OthelloMove(SquareType(cell), side)))
      legal.emplace_back(SquareType(cell), side);
  return legal;
}

OthelloGame ProgramFixture::RandomGame(unsigned seed) {
  std::mt19937 random(seed);
  OthelloGame game;
  while (!game.IsGameOver()) {
    const std::vector<OthelloMove> legal = LegalMoves(game);
    game.MakeMove(legal.empty() ? OthelloMove(SquareType(), game.GetAtMove()) : legal[random() % legal.size()], true);
  }
  return game;
}

std::vector<OthelloMove> ProgramFixture::GameWithBlackPass() {
  std::mt19937 random(7);
  for (;;) {
    OthelloGame game;
    std::vector<OthelloMove> moves;
    while (!game.IsGameOver()) {
      const std::vector<OthelloMove> legal = LegalMoves(game);
      const OthelloMove move =
          legal.empty() ? OthelloMove(SquareType(), game.GetAtMove()) : legal[random() % legal.size()];
      game.MakeMove(move, true);
      moves.push_back(move);
      const std::size_t n = moves.size();
      // A black move, a white move, black's pass and a white move, ending the list.
      if (n >= 4 && !game.IsGameOver() && moves[n - 2].IsPass() && moves[n - 2].GetColor() == BLACK_COLOR &&
          !moves[n - 1].IsPass() && !moves[n - 3].IsPass() && !moves[n - 4].IsPass() &&
          moves[n - 4].GetColor() == BLACK_COLOR)
        return moves;
    }
  }
}

void ProgramFixture::PlayAsHumans(const std::vector<OthelloMove> &moves) {
  for (const OthelloMove &move : moves) {
    // A pass is reported by the window itself when it is asked for one.
    if (!move.IsPass())
      window->ClickSquare(move.GetSquare().row, move.GetSquare().column);
  }
}

bool ProgramFixture::ClickFirstLegalMove() {
  const OthelloGame &game = program->GetGame();
  for (int cell = 11; cell <= 88; cell++)
    if (IsBoardCell(cell) && game.ValidMove(OthelloMove(SquareType(cell), game.GetAtMove()))) {
      window->ClickSquare(cell / 10, cell % 10);
      return true;
    }
  return false;
}

void ProgramFixture::ExpectTheLastWord(const std::function<void()> &before, const std::function<void()> &begin,
                                       const std::string &trigger, const std::function<void()> &command) {
  StartProgram();
  before();
  begin();
  window->ClearCalls();
  command();
  const std::vector<std::string> alone = window->calls;

  StartProgram();
  before();
  window->ClearCalls();
  window->After(trigger, command);
  begin();
  const std::vector<std::string> &calls = window->calls;
  const auto triggered = std::find(calls.begin(), calls.end(), trigger);
  ASSERT_NE(triggered, calls.end()) << "no call " << trigger;
  EXPECT_EQ(std::vector<std::string>(triggered + 1, calls.end()), alone);
}

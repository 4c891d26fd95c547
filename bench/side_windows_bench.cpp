// Times the side windows on the Thor databases of a folder (the public archive by default): the
// database matches window updated after every move of real games, at 100 and at 1000 listed
// matches, split into the search, the listing and the window's own work; and the analysis and
// score graph windows updated after every move of an analysed game. Needs an X display
// (tests/support/gui/with-xvfb runs it on one of its own). Usage: side_windows_bench [FOLDER]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/panel.h>

#include "bench/WindowBench.h"
#include "book/thor.h"
#include "display/board/BoardPanelOwner.h"
#include "display/board/OthelloBoardPanel.h"
#include "display/renderer/Renderer.h"
#include "display/windows/AnalysisPanelOwner.h"
#include "display/windows/OthelloAnalysisPanel.h"
#include "display/windows/OthelloScoreGraphWindow.h"
#include "display/windows/OthelloThorPanel.h"
#include "display/windows/ScoreGraphOwner.h"
#include "display/windows/ThorPanelOwner.h"
#include "model/OthelloGame.h"
#include "model/ProgramGlobals.h"
#include "model/ThorData.h"
#include "model/ThorMatches.h"
#include "texts/English.h"

namespace {

using window_bench::Clock;
using window_bench::Milliseconds;
using window_bench::Settle;

// Games stepped through, and the matches whose moves they are (in the start position's order).
constexpr int GAMES = 6;
// Games are taken at match indices 0, 20000, 40000, ... of the search result, stopping early when
// there are fewer matches: with 50000 matches, only 3 of the GAMES are taken.
constexpr int GAME_SPACING = 20000;

// Wall-clock time of one call; the window system is not settled here, so callers that want
// painting counted call Settle inside the action.
double Time(const std::function<void()> &action) {
  const Clock::time_point start = Clock::now();
  action();
  return Milliseconds(Clock::now() - start);
}

// The main window as the side windows see it.
class BenchOwner : public ThorPanelOwner, public AnalysisPanelOwner, public ScoreGraphOwner, public BoardPanelOwner {
 public:
  const Language *GetLanguage() const override { return &english; }
  void SleepingAction() override { Settle(); }
  void ImportThorGame(const char *) override {}
  void ThorFrameClosed() override {}
  void AnalysisFrameClosed() override {}
  void ScoreGraphFrameClosed() override {}
  void LeftButtonPressedOnSquare(SquareType) override {}
  void RightButtonPressedOnSquare(SquareType) override {}
  void RightButtonReleasedOnSquare(SquareType) override {}

  // Read by GetLanguage and handed to the renderer in main, so the owner must outlive both.
  English english;
};

struct Figures {
  std::vector<double> times;

  // Sorts the times so that the 95% figure is an index into them: with 61 times, it is times[61 *
  // 95 / 100] = times[57].
  void Print(const char *what) {
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double time : times)
      sum += time;
    std::printf("  %-40s mean %7.2f ms  95%% %7.2f ms  max %7.2f ms\n", what, sum / times.size(),
                times[times.size() * 95 / 100], times.back());
  }
};

// Every position of the games, from the start to the end.
std::vector<OthelloGame> Positions(const std::vector<std::string> &games) {
  // A game whose text EnterTextGame refuses is skipped; every other game of n moves gives n + 1
  // positions, its rewound start and one after each move.
  std::vector<OthelloGame> positions;
  for (const std::string &moves : games) {
    OthelloGame game;
    if (!game.EnterTextGame(moves.c_str()))
      continue;
    OthelloGame replay = game;
    replay.Rewind();
    positions.push_back(replay);
    for (int n = 1; n <= game.GetNumberOfMoves(); ++n) {
      replay.MakeMove(game.GetMove(n), false);
      positions.push_back(replay);
    }
  }
  return positions;
}

// Real games of the databases, as move texts.
std::vector<std::string> SomeGames() {
  const int start[100] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1,
                          1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 2, 0, 1, 1, 1, 3,
                          3, 1, 1, 1, 0, 2, 1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1,
                          1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
  // The search fills the match list that get_match_count and get_thor_game_moves read, so it must
  // come before the loop.
  database_search(start, 0);
  std::vector<std::string> games;
  for (int g = 0; g < GAMES && g * GAME_SPACING < get_match_count(); ++g) {
    int count = 0;
    int moves[60];
    get_thor_game_moves(g * GAME_SPACING, &count, moves);
    std::string text;
    for (int k = 0; k < count; ++k)
      text += SquareText(moves[k]);
    games.push_back(text);
  }
  return games;
}

void TimeMatchesWindow(wxFrame *mainWindow, BenchOwner &owner, OthelloBoardPanel *board, ThorData &data,
                       const std::vector<OthelloGame> &positions, int listed) {
  // The display limit is set before the window is built, and each listed count gets a new window.
  data.SetMaxDisplay(listed);
  auto *window = new OthelloThorPanel(mainWindow, &owner, board, &data);
  window->Show();
  Settle();
  Figures search, listing, probe, shown;
  for (const OthelloGame &position : positions) {
    const OthelloBoard &cells = position.GetBoard();
    const ColorType side = position.GetAtMove();
    // Four figures per position: the search alone with no rows, the search with the listed rows
    // and the line from the start, the window's probe without painting, and the probe with the
    // board's square strings cleared first and the painting counted, as Settle runs inside the
    // timed action.
    search.times.push_back(Time([&] { const ThorListing ignored = SearchThorMatches(cells, side, 0, std::nullopt); }));
    listing.times.push_back(
        Time([&] { const ThorListing ignored = SearchThorMatches(cells, side, listed, LineFromStart(position)); }));
    probe.times.push_back(Time([&] { window->ProbePosition(cells, side, true, false, LineFromStart(position)); }));
    shown.times.push_back(Time([&] {
      board->ClearAllSquareStrings();
      window->ProbePosition(cells, side, true, false, LineFromStart(position));
      Settle();
    }));
  }
  std::printf("database matches window, %d listed, %zu positions of real games\n", listed, positions.size());
  search.Print("search and statistics");
  listing.Print("search and the listed games' rows");
  probe.Print("the window updated");
  shown.Print("the window updated and painted");
  window->Destroy();
  Settle();
}

void TimeAnalysisWindows(wxFrame *mainWindow, BenchOwner &owner, const std::string &moves) {
  OthelloGame game;
  game.EnterTextGame(moves.c_str());
  for (int n = 1; n <= game.GetNumberOfMoves(); ++n) {
    MoveEvaluationType evaluation;
    // Made-up evaluations: moves after the 40th are exact, earlier ones midgame, with scores from
    // -10 to 10 discs in 128ths, e.g. n = 1 gives (37 % 21 - 10) * 128 = 768 and n = 3 gives (111
    // % 21 - 10) * 128 = -512.
    evaluation.type = n > 40 ? MoveEvaluationType::EXACT : MoveEvaluationType::MIDGAME;
    evaluation.score = (n * 37 % 21 - 10) * 128;
    game.GetMove(n).SetEvalInfo(evaluation);
    game.GetMove(n).SetPrincipalVariationString("f5 d6 c3 d3 c4");
  }
  auto *analysis = new OthelloAnalysisPanel(mainWindow, &owner);
  auto *graph = new OthelloScoreGraphWindow(mainWindow, &owner);
  analysis->Show();
  graph->Show();
  Settle();
  Figures lines, points;
  for (int n = 1; n <= game.GetNumberOfMoves(); ++n) {
    lines.times.push_back(Time([&] {
      analysis->UpdateWindow(game, n);
      Settle();
    }));
    points.times.push_back(Time([&] {
      graph->UpdateWindow(game, n, n);
      Settle();
    }));
  }
  std::printf("analysis and score graph windows, %d analysed moves\n", game.GetNumberOfMoves());
  lines.Print("an analysis line written and shown");
  points.Print("a score drawn and the graph shown");
  analysis->Destroy();
  graph->Destroy();
  Settle();
}

}  // namespace

int main(int argc, char **argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : GVORNA_THOR_DIR;
  if (!std::filesystem::exists(folder / "WTHOR.JOU") || !std::filesystem::exists(folder / "WTHOR.TRN")) {
    std::fprintf(stderr, "side_windows_bench: no WTHOR.JOU and WTHOR.TRN in %s\n", folder.c_str());
    return 1;
  }
  // The application instance must exist before wxEntryStart; wxArgc of 1 passes only the program
  // name, so the folder argument never reaches wxWidgets.
  wxApp::SetInstance(new wxApp);
  int wxArgc = 1;
  if (!wxEntryStart(wxArgc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "side_windows_bench: cannot start wxWidgets: is there an X display?\n");
    return 1;
  }
  {
    // The windows, data and renderer live in this block, so they are all destroyed before OnExit
    // and wxEntryCleanup shut wxWidgets down.
    BenchOwner owner;
    globalHomeDirectory = GVORNA_DATA_DIR;
    Renderer renderer(&owner.english);
    // The global renderer points at this local one and is reset to null before the block ends and
    // the renderer is destroyed.
    theRenderer = &renderer;
    ThorData data(nullptr);
    data.InitPlayerSelection({{0, 100000}});
    data.InitTournamentSelection({{0, 100000}});
    data.LoadPlayerDatabase((folder / "WTHOR.JOU").c_str());
    data.LoadTournamentDatabase((folder / "WTHOR.TRN").c_str());
    // Every .wtb game file in the folder is loaded, and SomeGames runs only after this, so its
    // search has the games to find.
    for (const auto &entry : std::filesystem::directory_iterator(folder))
      if (entry.path().extension() == ".wtb")
        data.LoadGameDatabase(entry.path().c_str());
    const std::vector<std::string> games = SomeGames();
    std::printf("%d games, %d players; wall-clock times, the window system's work included\n", get_match_count(),
                data.GetPlayerCount());

    auto *mainWindow = new wxFrame(nullptr, wxID_ANY, "Gvorna", wxPoint(700, 0), wxSize(500, 500));
    auto *board = new OthelloBoardPanel(new wxPanel(mainWindow), &owner, wxPoint(0, 0));
    board->SetRecommendedSize(400);
    mainWindow->Show();
    Settle();
    const std::vector<OthelloGame> positions = Positions(games);
    for (int listed : {100, 1000})
      TimeMatchesWindow(mainWindow, owner, board, data, positions, listed);
    // The analysis windows are timed on the first game only, and not at all when no game was
    // found.
    if (!games.empty())
      TimeAnalysisWindows(mainWindow, owner, games.front());
    mainWindow->Destroy();
    Settle();
    theRenderer = nullptr;
  }
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}

// The score graph window on the screen: the graph of an analysed game as painted, its picture at
// the size of the window after a resize, saving as PNG and EPS, and the close.
#include "display/windows/OthelloScoreGraphWindow.h"

#include <algorithm>
#include <fstream>
#include <string>

#include <wx/weakref.h>

#include "GameFixtures.h"
#include "SideWindowTest.h"
#include "display/pictures/EpsText.h"
#include "display/renderer/RgbPicture.h"
#include "display/windows/WindowIds.h"
#include "model/ErrorReport.h"
#include "support/InterfaceLanguages.h"
#include "support/ScratchDirectory.h"
#include "support/gui/GuiEvents.h"
#include "support/gui/Screenshot.h"
#include "texts/TextSlot.h"

namespace {

using namespace window_test;

// Black's score after each move of the game: a midgame that swings, then the exact endgame.
OthelloGame AnalysedGame() {
  OthelloGame game = GameOf(TWO_PASSES);
  const int swings[] = {0, 1, 3, 2, -1, -4, -2, 1, 5, 7, 6, 4};
  for (int n = 1; n <= game.GetNumberOfMoves(); ++n) {
    const OthelloMove &move = game.GetMove(n);
    if (move.IsPass())
      continue;
    const bool exact = n > 42;
    const int forBlack = exact ? -12 * 128 : swings[n % 12] * 96;
    Evaluate(game, n, exact ? MoveEvaluationType::EXACT : MoveEvaluationType::MIDGAME,
             move.GetColor() == BLACK_COLOR ? forBlack : -forBlack);
  }
  return game;
}

// The messages shown as warnings while the object lives.
class WarningRecorder {
 public:
  WarningRecorder() : previous(SetReportPresenter(Record)) { messages().clear(); }
  ~WarningRecorder() { SetReportPresenter(previous); }
  static std::vector<std::string> &messages() {
    static std::vector<std::string> shown;
    return shown;
  }

 private:
  static void Record(const wxString &message, const wxString &, ReportKind) {
    messages().push_back(message.utf8_string());
  }
  ReportPresenter previous;
};

// How many pixels of the picture differ from the image; all of them when the sizes differ.
int DifferentPixels(const wxImage &image, const RgbPicture &picture) {
  const RgbPicture shown = RgbPicture::FromImage(image);
  if (shown.Width() != picture.Width() || shown.Height() != picture.Height())
    return picture.Width() * picture.Height() + 1;
  int different = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      different += !std::equal(shown.Pixel(x, y), shown.Pixel(x, y) + 3, picture.Pixel(x, y));
  return different;
}

std::string FileText(const std::string &path) {
  std::ifstream file(path);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

class ScoreGraphWindowTest : public SideWindowTest {
 protected:
  void SetUp() override {
    SideWindowTest::SetUp();
    window = new OthelloScoreGraphWindow(mainWindow, &owner);
    window->SetPosition(wxPoint(0, 0));
    ShowWindow(window);
  }

  // Answers the save buttons' questions with the path and the size.
  void Answer(const std::string &path, long size = 288) {
    OthelloScoreGraphWindow::SaveQuestions answers;
    answers.path = [path, this](const wxString &message, const wxString &wildcard) {
      asked.push_back((message + "|" + wildcard).utf8_string());
      return path;
    };
    answers.size = [size, this](long first, long smallest, long largest) {
      asked.push_back(std::to_string(first) + " of " + std::to_string(smallest) + "-" + std::to_string(largest));
      return size;
    };
    window->SetSaveQuestions(answers);
  }

  void Press(int id) {
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(window->FindWindow(id));
    window->FindWindow(id)->GetEventHandler()->ProcessEvent(click);
  }

  // What the panel's client area shows of the graph drawn at the panel's size, its border
  // included.
  static RgbPicture Visible(const ScoreGraphPanel *panel) {
    const wxSize size = panel->GetSize();
    const wxSize client = panel->GetClientSize();
    return panel->RenderGraph(size.x, size.y).Crop(0, 0, client.x, client.y);
  }

  // The panel's client area as the screen shows it.
  wxImage ShownGraph() {
    ScoreGraphPanel *panel = window->GetPanel();
    const wxImage shown = CaptureWindow(panel);
    const wxPoint corner = panel->ClientToScreen(wxPoint(0, 0)) - panel->GetScreenPosition();
    return shown.GetSubImage(wxRect(corner, panel->GetClientSize()));
  }

  OthelloScoreGraphWindow *window = nullptr;
  std::vector<std::string> asked;
  ScratchDirectory folder;
};

TEST_F(ScoreGraphWindowTest, ShowsTheGraphAtTheWindowsSize) {
  EXPECT_EQ(window->GetTitle(), "Gvorna: Score graph (positive scores are good for black)");
  const OthelloGame game = AnalysedGame();
  window->UpdateWindow(game, 1, game.GetNumberOfMoves());
  ScoreGraphPanel *panel = window->GetPanel();
  const wxSize size = panel->GetSize();
  EXPECT_EQ(DifferentPixels(ShownGraph(), Visible(panel)), 0);
  SaveScreenshot(window, "score-graph");

  window->SetSize(900, 600);
  RunEventsUntil([&] { return panel->GetSize() != size; });
  RunEventsUntil([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_GT(panel->GetSize().x, 800);
  EXPECT_EQ(DifferentPixels(ShownGraph(), Visible(panel)), 0);
  // The save buttons keep to the window's left, within their row's margin and their own.
  EXPECT_EQ(window->FindWindow(ID_SAVE_GRAPH_PNG)->GetPosition().x, 2 * window->FromDIP(15));
  SaveScreenshot(window, "score-graph-resized");

  window->ClearWindow();
  EXPECT_FALSE(panel->Points().IsScored(1));
  EXPECT_EQ(DifferentPixels(ShownGraph(), Visible(panel)), 0);
}

TEST_F(ScoreGraphWindowTest, KeepsTheLanguageItWasMadeIn) {
  // Made while the main window shows Spanish, the window's title, buttons and questions stay
  // Spanish after the main window goes back to English.
  const auto languages = InterfaceLanguages();
  const Language &spanish = *languages.back();
  window->Destroy();
  RunPendingEvents();
  owner.language = &spanish;
  window = new OthelloScoreGraphWindow(mainWindow, &owner);
  ShowWindow(window);
  owner.language = &owner.english;
  const OthelloGame game = AnalysedGame();
  window->UpdateWindow(game, 1, game.GetNumberOfMoves());
  EXPECT_EQ(window->GetTitle(), "Gvorna: " + spanish.Text(TXT_SCORE_GRAPH));
  EXPECT_EQ(window->FindWindow(ID_SAVE_GRAPH_PNG)->GetLabel(), spanish.Text(TXT_SAVE_AS_PNG));
  EXPECT_EQ(window->FindWindow(ID_SAVE_GRAPH_EPS)->GetLabel(), spanish.Text(TXT_SAVE_AS_EPS));
  Answer("");
  Press(ID_SAVE_GRAPH_EPS);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0],
            (spanish.Text(TXT_SAVE_GRAPH_EPS) + "|Gvorna " + spanish.Text(TXT_GRAPH_EXPORT) + " (*.eps)|*.eps;*.EPS")
                .utf8_string());
  SaveScreenshot(window, "score-graph-spanish");
}

TEST_F(ScoreGraphWindowTest, ScoresAtTheBoardsEdgeInASmallWindow) {
  // Every move at 64 discs one way or the other, as a game of damaged evaluations shows them, in a
  // low window: the graph stays within the board's 64 discs and is painted at the panel's size.
  ScoreGraphPanel *panel = window->GetPanel();
  for (int n = 1; n <= 60; ++n)
    panel->Points().SetMidgameScore(n, n % 2 ? 1e9 : -1e9);
  panel->UpdateImage();
  const wxSize before = panel->GetSize();
  window->SetSize(360, 220);
  EXPECT_TRUE(RunEventsUntil([&] { return panel->GetSize().y < before.y; }));
  EXPECT_TRUE(RunEventsUntil([&] { return DifferentPixels(ShownGraph(), Visible(panel)) == 0; }));
  SaveScreenshot(window, "score-graph-edges-small");
}

TEST_F(ScoreGraphWindowTest, SavesPngAndEps) {
  const OthelloGame game = AnalysedGame();
  window->UpdateWindow(game, 1, game.GetNumberOfMoves());
  // The panel's size, its border included: larger than its client area.
  const wxSize size = window->GetPanel()->GetSize();
  EXPECT_NE(size, window->GetPanel()->GetClientSize());

  Answer(folder.path("graph.png"));
  Press(ID_SAVE_GRAPH_PNG);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "Save graph as PNG|Gvorna Graph Export (*.png)|*.png;*.PNG");
  wxImage saved(wxString::FromUTF8(folder.path("graph.png")), wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(saved.IsOk());
  EXPECT_EQ(DifferentPixels(saved, window->GetPanel()->RenderGraph(size.x, size.y)), 0);

  Answer(folder.path("graph.eps"), 360);
  Press(ID_SAVE_GRAPH_EPS);
  EXPECT_EQ(asked[1], "Save graph as EPS |Gvorna Graph Export (*.eps)|*.eps;*.EPS");
  // No size of 0 points, whose drawing would be scaled to nothing.
  EXPECT_EQ(asked[2], "288 of 1-10000");
  const std::string eps = FileText(folder.path("graph.eps"));
  EXPECT_EQ(eps.rfind("%!PS-Adobe-3.0 EPSF-3.0\n", 0), 0u);
  const std::string box = "%%HiResBoundingBox: 0 0 360.0 " + EpsNumber(360.0 * size.y / size.x, 1).Text() + "\n";
  EXPECT_NE(eps.find(box), std::string::npos) << box;
}

// No extension is added: the graph is written under the name chosen, also one whose bytes are
// not UTF-8 (file names in Latin-1).
TEST_F(ScoreGraphWindowTest, TheGraphIsWrittenUnderExactlyTheNameChosen) {
  Answer(folder.path("graph"));
  Press(ID_SAVE_GRAPH_PNG);
  EXPECT_TRUE(wxImage(wxString::FromUTF8(folder.path("graph")), wxBITMAP_TYPE_PNG).IsOk());
  EXPECT_FALSE(std::ifstream(folder.path("graph.png")).good());

  Answer(folder.path("gr\xe4ph"));
  Press(ID_SAVE_GRAPH_EPS);
  EXPECT_EQ(FileText(folder.path("gr\xe4ph")).rfind("%!PS-Adobe-3.0", 0), 0u);
  EXPECT_FALSE(std::ifstream(folder.path("gr\xe4ph.eps")).good());
}

TEST_F(ScoreGraphWindowTest, CancelledAndFailedSaves) {
  WarningRecorder warnings;
  Answer("");
  Press(ID_SAVE_GRAPH_PNG);
  Press(ID_SAVE_GRAPH_EPS);
  Answer(folder.path("cancelled.eps"), -1);
  Press(ID_SAVE_GRAPH_EPS);
  EXPECT_FALSE(std::ifstream(folder.path("cancelled.eps")).good());
  EXPECT_TRUE(WarningRecorder::messages().empty());

  const std::string unwritable = folder.path("missing/graph.png");
  Answer(unwritable);
  Press(ID_SAVE_GRAPH_PNG);
  Press(ID_SAVE_GRAPH_EPS);
  ASSERT_EQ(WarningRecorder::messages().size(), 2u);
  EXPECT_EQ(WarningRecorder::messages()[0], "Cannot open file " + unwritable + " for writing.");
}

TEST_F(ScoreGraphWindowTest, AGraphShownAtNoSizeIsSavedAtTheDefaultSize) {
  auto *hidden = new OthelloScoreGraphWindow(mainWindow, &owner);
  hidden->GetPanel()->SetSize(0, 0);
  hidden->UpdateWindow(AnalysedGame(), 1, 62);
  EXPECT_EQ(hidden->GetPanel()->GetPictureSize(), wxSize(GraphGeometry::DEFAULT_WIDTH, GraphGeometry::DEFAULT_HEIGHT));
  ASSERT_TRUE(hidden->GetPanel()->SaveAsEps(folder.path("hidden.eps").c_str(), 288));
  EXPECT_NE(FileText(folder.path("hidden.eps")).find("%%HiResBoundingBox: 0 0 288.0 192.0"), std::string::npos);
  ASSERT_TRUE(hidden->GetPanel()->SaveAsPng(folder.path("hidden.png").c_str()));
  EXPECT_EQ(wxImage(wxString::FromUTF8(folder.path("hidden.png"))).GetSize(), wxSize(600, 400));
}

TEST_F(ScoreGraphWindowTest, ClosingTellsTheMainWindow) {
  const wxWeakRef<wxFrame> alive(window);
  window->Close();
  EXPECT_EQ(owner.graphClosed, 1);
  RunPendingEvents();
  EXPECT_FALSE(alive);
}

}  // namespace

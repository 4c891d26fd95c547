// The database matches window on the screen, on small Thor files and, when it is beside the
// project, on the whole public archive: rows, statistics, next moves (whole in every language),
// texts on the board, the double click that imports a game, typing a player's initial, and the
// close.
#include "display/windows/OthelloThorPanel.h"

#include <filesystem>

#include <wx/sizer.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "GameFixtures.h"
#include "SideWindowTest.h"
#include "book/thor.h"
#include "display/board/OthelloBoardPanel.h"
#include "display/panels/Listbox.h"
#include "display/panels/TextField.h"
#include "model/ThorData.h"
#include "support/InterfaceLanguages.h"
#include "support/ScratchDirectory.h"
#include "support/gui/GuiEvents.h"
#include "support/gui/Screenshot.h"
#include "support/gui/WindowChildren.h"
#include "tests/book/thor_files.h"
#include "texts/TextSlot.h"

namespace {

using namespace window_test;

const std::vector<std::string> PLAYERS = {"Adams Anna", "Brown Bob", "Murakami Mei", "Nakamura Nao", "Smith Sam"};

class ThorWindowTest : public SideWindowTest {
 protected:
  void SetUp() override {
    SideWindowTest::SetUp();
    window = new OthelloThorPanel(mainWindow, &owner, boardPanel, &data);
    window->SetPosition(wxPoint(0, 0));
    // Every player and tournament, as the settings file selects them at first.
    data.InitPlayerSelection({{0, 100000}});
    data.InitTournamentSelection({{0, 100000}});
  }

  void LoadNames() {
    data.LoadPlayerDatabase(folder.write("players.jou", thor_test::name_file_bytes(PLAYERS, 20)).c_str());
    data.LoadTournamentDatabase(thor_test::write_tournament_file(folder, 1).c_str());
  }

  struct Games {
    int black;  // the black player's number; white is player 0
    int count;
    std::string moves;
    int blackDiscs;  // black's final disc count
  };

  // A game file of each kind of game `count` times.
  void LoadGames(const std::vector<Games> &games) {
    std::vector<thor_test::GameRecord> records;
    for (const Games &kind : games) {
      thor_test::SignedMoves squares;
      for (std::size_t i = 0; i + 1 < kind.moves.size(); i += 2)
        squares.push_back(thor_test::parse_square(kind.moves.substr(i, 2)));
      thor_test::GameRecord record = thor_test::record_of(squares, 0, kind.black, 0);
      record.black_discs = kind.blackDiscs;
      records.insert(records.end(), kind.count, record);
    }
    data.LoadGameDatabase(thor_test::write_game_file(folder, "games.wtb", records, 2001).c_str());
  }

  // 150 games: Adams won 100 times after f5 d6 c3 d3 c4, Murakami lost 30 times after d3 c3 b3,
  // Smith drew 20 times after f5 f6.
  void LoadArchive() {
    LoadNames();
    LoadGames({{0, 100, "f5d6c3d3c4", 40}, {2, 30, "d3c3b3", 20}, {4, 20, "f5f6", 32}});
  }

  void Probe(const std::string &moves, bool frequencies = false, bool winRates = false) {
    const OthelloGame game = GameOf(moves);
    window->ProbePosition(game.GetBoard(), game.GetAtMove(), frequencies, winRates, LineFromStart(game));
    RunPendingEvents();
  }

  // The module's own count of the position's matches.
  static int ModuleCount(const std::string &moves) {
    const OthelloGame game = GameOf(moves);
    int cells[100];
    for (int cell = 0; cell < 100; ++cell) {
      const SquareType square(cell);
      const PieceType piece = square.IsOnBoard() ? game.GetBoard().GetPiece(square) : EMPTY_PIECE;
      cells[cell] = !square.IsOnBoard() ? 3 : piece == BLACK_PIECE ? 0 : piece == WHITE_PIECE ? 2 : 1;
    }
    database_search(cells, game.GetAtMove() == BLACK_COLOR ? 0 : 2);
    return get_match_count();
  }

  std::vector<std::string> Labels() const {
    std::vector<std::string> texts;
    for (const TextField *field : ChildrenOf<TextField>(*window))
      texts.push_back(field->GetText().utf8_string());
    return texts;
  }

  // Every label that shows a text lies inside the window, clear of the list and of every other
  // label.
  void ExpectLabelsWholeAndApart(const std::string &position) const {
    std::vector<const TextField *> shown;
    for (const TextField *field : ChildrenOf<TextField>(*window))
      if (!field->GetText().empty())
        shown.push_back(field);
    const wxRect client(window->GetClientSize());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const wxRect rect = shown[i]->GetRect();
      EXPECT_TRUE(client.Contains(rect)) << shown[i]->GetText() << " cut off after " << position;
      EXPECT_FALSE(rect.Intersects(window->GetList()->GetRect())) << shown[i]->GetText() << " over the list";
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(rect.Intersects(shown[j]->GetRect()))
            << shown[i]->GetText() << " over " << shown[j]->GetText() << " after " << position;
    }
  }

  std::string Row(int row) const { return window->GetList()->GetString(row).utf8_string(); }

  std::string SquareString(const char *square) const {
    return boardPanel->GetSquareString(SquareType(square[1] - '0', square[0] - 'a' + 1)).utf8_string();
  }
  bool Highlighted(const char *square) const {
    return boardPanel->IsSquareStringHighlighted(SquareType(square[1] - '0', square[0] - 'a' + 1));
  }

  void DoubleClickRow(int row) {
    // Clicks soon after a double click would count as a triple click.
    RunEventsUntil([] { return false; }, std::chrono::milliseconds(600));
    const Listbox *list = window->GetList();
    const_cast<Listbox *>(list)->SetFirstItem(row);
    RunPendingEvents();
    const wxPoint inList =
        list->CalcScrolledPosition(wxPoint(20, row * list->GetRowHeight() + list->GetRowHeight() / 2));
    wxUIActionSimulator mouse;
    mouse.MouseMove(list->ClientToScreen(inList));
    RunPendingEvents();
    mouse.MouseDblClick();
    RunEventsUntil([] { return false; }, std::chrono::milliseconds(100));
  }

  ScratchDirectory folder;
  ThorData data{nullptr};
  OthelloThorPanel *window = nullptr;
};

TEST_F(ThorWindowTest, ListsTheMatchesOfThePosition) {
  LoadArchive();
  ShowWindow(window);
  EXPECT_EQ(window->GetTitle(), "Gvorna: Thor database");
  Probe("", true);
  EXPECT_EQ(ModuleCount(""), 150);
  EXPECT_EQ(data.GetListingLimit(), 100);
  ASSERT_EQ(window->GetList()->Number(), 101);
  EXPECT_EQ(Row(100), " 50 more matching games");
  EXPECT_EQ(Row(0).substr(0, 12), " Adams Anna ");
  // Created in the order count, black, draws, white, average, then the next moves.
  EXPECT_EQ(Labels(), (std::vector<std::string>{"150 matches", "66.7% black wins", "13.3% draws", "20.0% white wins",
                                                "34.9 - 29.1", "f5:  92% (120)", "d3:  0% (30)", "", "", ""}));
  EXPECT_EQ(SquareString("f5"), "80%");
  EXPECT_TRUE(Highlighted("f5"));
  EXPECT_EQ(SquareString("d3"), "20%");
  EXPECT_FALSE(Highlighted("d3"));
  SaveScreenshot(window, "thor-start");

  // Win rates take the place of frequencies. After f5, Murakami's games are found reflected in
  // the anti-diagonal: their c3 is f6 here.
  Probe("f5", true, true);
  EXPECT_EQ(ModuleCount("f5"), 150);
  EXPECT_EQ(Labels()[0], "150 matches");
  EXPECT_EQ(SquareString("d6"), "0%");
  EXPECT_EQ(SquareString("f6"), "80%");
  EXPECT_FALSE(Highlighted("d6"));
  EXPECT_TRUE(Highlighted("f6"));
  EXPECT_EQ(window->GetList()->Number(), 101);
}

TEST_F(ThorWindowTest, TheFrameKeepsItsSizeAndWiderRowsScrollSideways) {
  // Made fitted to a list of 650 x 250 that scrolls both ways.
  const Listbox *list = window->GetList();
  EXPECT_EQ(list->GetSize(), window->FromDIP(wxSize(650, 250)));
  EXPECT_TRUE(list->HasFlag(wxHSCROLL));
  const wxSize made = window->GetSize();
  LoadArchive();
  ShowWindow(window);

  // Look-ups lay the labels out again at the frame's size.
  for (const std::string position : {"", "f5f4", ""}) {
    Probe(position);
    EXPECT_EQ(window->GetSize(), made) << position;
    ExpectLabelsWholeAndApart(position);
  }

  // A row wider than the list (names longer than their columns push the later columns right)
  // scrolls sideways in it; the frame does not widen for it.
  const_cast<Listbox *>(list)->Append(wxString('x', 300));
  window->ResetSizers();
  RunPendingEvents();
  EXPECT_EQ(window->GetSize(), made);
  EXPECT_GT(list->GetVirtualSize().x, list->GetClientSize().x);
  EXPECT_GT(list->GetScrollRange(wxHORIZONTAL), list->GetScrollThumb(wxHORIZONTAL));
  SaveScreenshot(window, "thor-wide-row");
}

TEST_F(ThorWindowTest, ALanguageSwitchShowsAtTheNextLookUp) {
  LoadArchive();
  ShowWindow(window);
  Probe("");
  const std::vector<std::string> english = Labels();
  ASSERT_EQ(Row(100), " 50 more matching games");

  // Until the next look-up every text stays in the language it was made in.
  const Francais french;
  window->SetLanguage(&french);
  RunPendingEvents();
  EXPECT_EQ(Labels(), english);
  EXPECT_EQ(Row(100), " 50 more matching games");
  EXPECT_EQ(window->GetTitle(), "Gvorna: Thor database");

  // The look-up writes its texts in the new language; the title keeps the old one.
  Probe("");
  EXPECT_EQ(Labels()[0], wxString::Format(french.Text(TXT_N_MATCHES), 150).utf8_string());
  EXPECT_EQ(Labels()[1], wxString::Format(french.Text(TXT_BLACK_WIN_RATE), 100.0 * 100 / 150).utf8_string());
  EXPECT_EQ(Labels()[5], english[5]) << "a next move's label holds no words";
  EXPECT_EQ(Row(100), wxString::Format(french.Text(TXT_MORE_MATCHING_GAMES), 50).utf8_string());
  EXPECT_EQ(window->GetTitle(), "Gvorna: Thor database");
  SaveScreenshot(window, "thor-french");
}

TEST_F(ThorWindowTest, NoMatchesLeaveTheBoardAlone) {
  LoadArchive();
  ShowWindow(window);
  boardPanel->SetSquareString(SquareType(3, 4), "+2", false);
  Probe("f5f4", true);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"No matching games", "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(window->GetList()->Number(), 0);
  EXPECT_EQ(SquareString("d3"), "+2");
}

TEST_F(ThorWindowTest, NothingIsSearchedWithoutAllThreeKinds) {
  LoadGames({{0, 3, "f5d6", 40}});
  Probe("");
  EXPECT_EQ(Labels()[0], "");
  LoadNames();
  Probe("");
  EXPECT_EQ(Labels()[0], "3 matches");
}

TEST_F(ThorWindowTest, ADoubleClickImportsTheGameOfItsRow) {
  LoadArchive();
  ShowWindow(window);
  data.SetMaxDisplay(1000);
  Probe("");
  const int murakami = 100;  // the first of his rows
  ASSERT_EQ(Row(murakami).substr(0, 14), " Murakami Mei ");
  // The engine searches the databases for its own moves: the rows keep their games.
  EXPECT_EQ(ModuleCount("f5f6"), 50);
  DoubleClickRow(murakami);
  ASSERT_EQ(owner.imports.size(), 1u);
  EXPECT_EQ(owner.imports[0], "d3c3b3");
  // After f5 the same game is shown and imported in the board's orientation.
  Probe("f5");
  DoubleClickRow(murakami);
  ASSERT_EQ(owner.imports.size(), 2u);
  EXPECT_EQ(owner.imports[1], "f5f6f7");
  // The row that counts the others imports nothing.
  data.SetMaxDisplay(100);
  Probe("f5");
  DoubleClickRow(100);
  EXPECT_EQ(owner.imports.size(), 2u);
}

TEST_F(ThorWindowTest, ClosedDuringTheImportItStartedTheWindowWaits) {
  LoadArchive();
  ShowWindow(window);
  Probe("");
  const wxWeakRef<wxFrame> alive(window);
  owner.onImport = [&] {
    // The main window shows the imported game, which probes again, and its events run: among
    // them the user's close.
    Probe("f5d6");
    window->Close();
    RunPendingEvents();
    EXPECT_TRUE(alive);
  };
  DoubleClickRow(0);
  EXPECT_EQ(owner.imports.size(), 1u);
  EXPECT_EQ(owner.thorClosed, 1);
  RunPendingEvents();
  EXPECT_FALSE(alive);
}

TEST_F(ThorWindowTest, TypingAnInitialScrollsToThePlayer) {
  LoadNames();
  LoadGames({{0, 40, "f5d6", 40}, {1, 40, "f5f6", 40}, {2, 40, "d3c3", 40}, {3, 40, "c4c3", 40}});
  data.SetMaxDisplay(1000);
  ShowWindow(window);
  Probe("");
  window->GetList()->GetParent()->Raise();
  const_cast<Listbox *>(window->GetList())->SetFocus();
  RunPendingEvents();
  wxUIActionSimulator keys;
  keys.Char('m');
  RunEventsUntil([this] { return window->GetList()->GetViewStart().y != 0; });
  EXPECT_EQ(window->GetList()->GetViewStart().y, 80);
  keys.Char('B', wxMOD_SHIFT);
  RunEventsUntil([this] { return window->GetList()->GetViewStart().y != 80; });
  EXPECT_EQ(window->GetList()->GetViewStart().y, 40);
  keys.Char('z');
  RunEventsUntil([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(window->GetList()->GetViewStart().y, 40);
}

TEST_F(ThorWindowTest, ClosingTellsTheMainWindow) {
  ShowWindow(window);
  const wxWeakRef<wxFrame> alive(window);
  window->Close();
  EXPECT_EQ(owner.thorClosed, 1);
  RunPendingEvents();
  EXPECT_FALSE(alive);
}

TEST_F(ThorWindowTest, ThePublicArchive) {
  const std::filesystem::path archive = thor_test::public_thor_folder();
  if (archive.empty())
    GTEST_SKIP() << "the public Thor archive is not beside the project";
  data.LoadPlayerDatabase((archive / "WTHOR.JOU").c_str());
  data.LoadTournamentDatabase((archive / "WTHOR.TRN").c_str());
  for (const auto &entry : std::filesystem::directory_iterator(archive))
    if (entry.path().extension() == ".wtb")
      data.LoadGameDatabase(entry.path().c_str());
  ShowWindow(window);
  for (const std::string position :
       {"", "f5d6c3d3c4", "f5f6e6f4e3c5c4e7c6e2", "f5d6c5f4d3e3g4g5e2c4f3e6f6h3g6g3h6h5h4c2"}) {
    Probe(position, true);
    const int count = ModuleCount(position);
    EXPECT_EQ(Labels()[0], count == 1 ? "1 match" : std::to_string(count) + " matches") << position;
    EXPECT_EQ(window->GetList()->Number(), std::min(count, 100) + (count > 100)) << position;
  }
  Probe("", true);
  EXPECT_GT(ModuleCount(""), 120000);
  SaveScreenshot(window, "thor-archive-start");
  SaveScreenshot(mainWindow, "thor-archive-board");

  // Every label whole and apart from the others in every language, the next moves' row among
  // them, at the size the window was made with: labels that one row does not hold go on to the
  // next, and the frame keeps its size.
  const wxSize made = window->GetSize();
  const auto languages = InterfaceLanguages();
  const char *const names[] = {"english", "french",  "japanese",   "italian",
                               "swedish", "finnish", "portuguese", "spanish"};
  for (std::size_t index = 0; index < languages.size(); ++index) {
    window->SetLanguage(languages[index].get());
    for (const std::string position : {"f5d6c3", "f5f6e6f4e3"}) {
      Probe(position);
      EXPECT_EQ(window->GetSize(), made) << position;
      ExpectLabelsWholeAndApart(position);
    }
    SaveScreenshot(window, std::string("thor-archive-") + names[index]);
  }
  window->SetLanguage(&owner.english);
}

}  // namespace

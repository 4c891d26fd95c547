// The list control: rows of coloured words, selection by click, double click, scrolling and the
// copy of every row.
#include "display/panels/Listbox.h"

#include <vector>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/uiaction.h>

#include "PanelTest.h"
#include "display/panels/Font.h"
#include "display/panels/ListboxPanel.h"
#include "display/panels/PanelIds.h"
#include "display/panels/ScrollBarFit.h"
#include "support/gui/GuiEvents.h"
#include "support/gui/Screenshot.h"
#include "texts/English.h"

namespace {

// Records what the list reports.
struct RecordingOwner : ListboxPanel {
  void Select(Listbox *list) override { selections.push_back({list->GetSelection(), list->GetSelectionBlock()}); }
  void DoubleClick(Listbox *list) override {
    doubleClicks.push_back({list->GetSelection(), list->GetSelectionBlock()});
  }
  std::vector<std::pair<int, int>> selections;
  std::vector<std::pair<int, int>> doubleClicks;
};

class ListboxTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    list = new Listbox(host, &owner, &english, ID_LIST, wxPoint(10, 10), wxSize(180, 150), 0, nullptr, 0);
    list->SetFont(Font(10, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    RunPendingEvents();
  }

  // The screen point inside the given row, x pixels from the row's left edge.
  wxPoint RowPoint(int row, int x) const {
    const wxPoint inList =
        list->CalcScrolledPosition(wxPoint(x, row * list->GetRowHeight() + list->GetRowHeight() / 2));
    return list->ClientToScreen(inList);
  }
  void Click(wxPoint point) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(point);
    RunPendingEvents();
    mouse.MouseClick();
    RunEventsUntil([] { return false; }, std::chrono::milliseconds(50));
  }
  void DoubleClickAt(wxPoint point) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(point);
    RunPendingEvents();
    mouse.MouseDblClick();
    RunEventsUntil([] { return false; }, std::chrono::milliseconds(50));
  }

  English english;
  RecordingOwner owner;
  Listbox *list = nullptr;
};

// Counts its repaints.
class CountingListbox : public Listbox {
 public:
  CountingListbox(wxWindow *parent, const Language *texts)
      : Listbox(parent, nullptr, texts, ID_LIST, wxPoint(10, 10), wxSize(180, 150), 0, nullptr, 0) {}
  int draws = 0;

 protected:
  void OnDraw(wxDC &dc) override {
    ++draws;
    Listbox::OnDraw(dc);
  }
};

wxString ClipboardText(bool primary) {
  wxString text;
  if (!wxTheClipboard->Open())
    return text;
  const bool previous = wxTheClipboard->IsUsingPrimarySelection();
  wxTheClipboard->UsePrimarySelection(primary);
  wxTextDataObject data;
  if (wxTheClipboard->GetData(data))
    text = data.GetText();
  wxTheClipboard->UsePrimarySelection(previous);
  wxTheClipboard->Close();
  return text;
}

}  // namespace

TEST_F(ListboxTest, RowsOfWords) {
  list->Append("  1. f5 ");
  list->AddToRow(0, "  2. d6", *wxRED);
  list->Append("  3. c3 ");
  list->Insert(0, "first");
  list->Insert(99, "last");
  ASSERT_EQ(list->Number(), 4);
  EXPECT_EQ(list->GetString(0), "first");
  EXPECT_EQ(list->GetString(1), "  1. f5   2. d6");
  EXPECT_EQ(list->GetString(3), "last");
  EXPECT_EQ(list->GetString(4), "");

  list->SetRow(1, "replaced", *wxBLUE);
  EXPECT_EQ(list->GetString(1), "replaced");
  // Indexes past the end change nothing.
  list->SetRow(4, "none");
  list->AddToRow(4, "none");
  list->Delete(4);
  list->Delete(-1);
  EXPECT_EQ(list->Number(), 4);
  EXPECT_EQ(list->GetAllRows(), "first\nreplaced\n  3. c3 \nlast\n");

  list->Delete(0);
  EXPECT_EQ(list->GetAllRows(), "replaced\n  3. c3 \nlast\n");
  // Many rows at once, after the others.
  list->Append(std::vector<wxString>{"a", "", "b c"});
  EXPECT_EQ(list->GetAllRows(), "replaced\n  3. c3 \nlast\na\n\nb c\n");
  list->Clear();
  EXPECT_EQ(list->Number(), 0);
  EXPECT_EQ(list->GetAllRows(), "");

  // Rows given when the list is made.
  const wxString choices[] = {"one", "two words"};
  const auto *given = new Listbox(host, nullptr, &english, ID_LIST, wxPoint(10, 200), wxSize(180, 60), 2, choices, 0);
  EXPECT_EQ(given->GetAllRows(), "one\ntwo words\n");
}

TEST_F(ListboxTest, ClickSelectsTheRowAndTheWordUnderThePointer) {
  list->SetSelectionColor(*wxRED);
  for (const char *move : {"  1. f5 ", "  3. c3 ", "  5. d3 "})
    list->Append(move);
  list->AddToRow(0, "  2. d6");
  list->AddToRow(1, "  4. c5");
  // A row of an empty word is still a row to click.
  list->Append("");
  RunPendingEvents();

  const int secondWord = list->GetTextExtent("  1. f5 ").x;
  Click(RowPoint(0, 5));
  Click(RowPoint(1, secondWord + 5));
  Click(RowPoint(2, 170));
  Click(RowPoint(3, 5));
  const std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 1}, {2, 0}, {3, 0}};
  EXPECT_EQ(owner.selections, expected);
  EXPECT_TRUE(list->HasSelection());
  SaveScreenshot(list, "listbox-selection");

  // Below the last row: no selection, nothing reported, and a double click reports nothing.
  Click(RowPoint(6, 5));
  EXPECT_FALSE(list->HasSelection());
  EXPECT_EQ(list->GetSelection(), 0);
  EXPECT_EQ(owner.selections.size(), 4u);
  DoubleClickAt(RowPoint(6, 5));
  EXPECT_TRUE(owner.doubleClicks.empty());

  DoubleClickAt(RowPoint(1, secondWord + 5));
  ASSERT_EQ(owner.doubleClicks.size(), 1u);
  EXPECT_EQ(owner.doubleClicks[0], (std::pair{1, 1}));
}

TEST_F(ListboxTest, DeleteKeepsTheSelectedIndexWhileItExists) {
  for (const char *row : {"a", "b", "c"})
    list->Append(row);
  RunPendingEvents();
  Click(RowPoint(2, 2));
  ASSERT_EQ(list->GetSelection(), 2);
  list->Delete(0);
  EXPECT_FALSE(list->HasSelection()) << "index 2 no longer exists";

  list->Append("d");
  Click(RowPoint(1, 2));
  list->Delete(0);
  EXPECT_TRUE(list->HasSelection());
  EXPECT_EQ(list->GetSelection(), 1) << "the index stays; another row moved into it";
}

TEST_F(ListboxTest, ScrollsTheFirstItemToTheTopWithoutRepaintingInALoop) {
  list->Destroy();
  auto *counted = new CountingListbox(host, &english);
  list = counted;
  const int &paints = counted->draws;
  // The first item is set before the rows exist and before any repaint.
  list->SetFirstItem(10);
  for (int row = 0; row < 40; ++row)
    list->Append(wxString::Format("row %d", row));
  RunEventsUntil([] { return false; }, std::chrono::milliseconds(200));
  EXPECT_EQ(list->GetViewStart().y, 10);
  const int settled = paints;
  EXPECT_GE(settled, 1);
  RunEventsUntil([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(paints, settled) << "an idle list must not repaint";

  const int visibleRows = list->GetClientSize().y / list->GetRowHeight();
  list->MakeVisible(12);
  EXPECT_EQ(list->GetViewStart().y, 10) << "a wholly visible row stays where it is";
  list->MakeVisible(10 + visibleRows + 2);
  EXPECT_EQ(list->GetViewStart().y, 10 + visibleRows + 2);
  list->SetRow(20, "rewritten");
  list->MakeVisible(20);
  EXPECT_EQ(list->GetViewStart().y, 20) << "a rewritten row counts as not visible";
  list->MakeVisible(-1);
  list->MakeVisible(40);
  EXPECT_EQ(list->GetViewStart().y, 20);
  // As far as the range allows.
  list->SetFirstItem(39);
  EXPECT_EQ(list->GetViewStart().y, 40 - visibleRows);
  SaveScreenshot(list, "listbox-scrolled");
}

TEST_F(ListboxTest, TheRowMadeVisibleStaysInViewWhenTheListShrinks) {
  for (int row = 0; row < 40; ++row)
    list->Append(wxString::Format("row %d", row));
  const auto shownRows = [this] {
    const int top = list->GetViewStart().y;
    return std::pair(top, top + list->GetClientSize().y / list->GetRowHeight() - 1);
  };
  const auto resize = [this](int height) {
    list->SetSize(180, height);
    RunEventsUntil([] { return false; }, std::chrono::milliseconds(100));
  };
  // The list's height for that many rows, the border and a sideways bar besides.
  const auto rowsHigh = [this](int rows) {
    return rows * list->GetRowHeight() + list->GetSize().y - list->GetClientSize().y;
  };
  struct Case {
    const char *name;
    int shown;
    // Whether the row was written just before, the list shrinking before it repainted.
    bool justWritten;
  };
  for (const Case c :
       {Case{"the last row", 39, false}, Case{"a row in the middle", 25, false}, Case{"the first row", 0, false},
        Case{"the last row, just written", 39, true}, Case{"a row in the middle, just written", 25, true}}) {
    // Every row seen, then the list shrinks to a few.
    resize(rowsHigh(40) + 10);
    if (c.justWritten)
      list->SetRow(c.shown, wxString::Format("row %d", c.shown));
    list->MakeVisible(c.shown);
    if (!c.justWritten)
      RunEventsUntil([] { return false; }, std::chrono::milliseconds(100));
    ASSERT_EQ(shownRows().first, 0) << c.name;
    resize(rowsHigh(5));
    const auto [first, last] = shownRows();
    EXPECT_TRUE(first <= c.shown && c.shown <= last) << c.name << ": rows " << first << " to " << last;
  }

  // A row the user scrolled out of view stays out of it.
  list->MakeVisible(39);
  RunEventsUntil([] { return false; }, std::chrono::milliseconds(100));
  list->Scroll(0, 0);
  RunEventsUntil([] { return false; }, std::chrono::milliseconds(100));
  resize(rowsHigh(3));
  EXPECT_EQ(list->GetViewStart().y, 0);
}

// A layout can leave a list no room for a row for a moment, as a language switch that widens the
// window does: GTK then scrolls the list to its top. Given room again, the list shows what it
// showed before.
TEST_F(ListboxTest, AfterAHeightWithNoRoomForARowTheListComesBackToItsRows) {
  for (int row = 0; row < 40; ++row)
    list->Append(wxString::Format("row %d", row));
  const auto resize = [this](int height) {
    list->SetSize(180, height);
    RunEventsUntil([] { return false; }, std::chrono::milliseconds(100));
  };
  const int border = list->GetSize().y - list->GetClientSize().y;
  const int rowHeight = list->GetRowHeight();
  struct Case {
    const char *name;
    // The row shown last, the view start that leaves, and the rows in view with room again.
    int shown;
    int top;
    int rowsAfter;
    int topAfter;
  };
  for (const Case c : {Case{"the last row", 39, 35, 5, 35}, Case{"the last row, less room", 39, 35, 2, 38},
                       Case{"rows the user scrolled to", 39, 12, 5, 12}}) {
    resize(border + 5 * rowHeight);
    list->MakeVisible(c.shown);
    RunEventsUntil([] { return false; }, std::chrono::milliseconds(100));
    list->Scroll(0, c.top);
    RunEventsUntil([] { return false; }, std::chrono::milliseconds(100));
    ASSERT_EQ(list->GetViewStart().y, c.top) << c.name;
    resize(border);
    ASSERT_EQ(list->GetViewStart().y, 0) << c.name << ": GTK did not scroll the list to its top";
    resize(border + c.rowsAfter * rowHeight);
    EXPECT_EQ(list->GetViewStart().y, c.topAfter) << c.name;
  }

  // A row shown while the list has no room for one is where it comes back to.
  resize(border);
  list->SetRow(20, "row 20");
  list->MakeVisible(20);
  resize(border + 5 * rowHeight);
  EXPECT_EQ(list->GetViewStart().y, 20);
}

// The move history rewrites its rows at every change of the game, cuts the surplus from the end
// and shows the current row at the top, as far as the range allows: the list ends there, not at
// its top, when the current row is among the last.
TEST_F(ListboxTest, AListRewrittenAndCutFromTheEndShowsItsCurrentRowAtTheTop) {
  const int visibleRows = list->GetClientSize().y / list->GetRowHeight();
  ASSERT_GT(visibleRows, 2);
  const auto show = [this](int rows, int current) {
    for (int row = 0; row < rows; ++row) {
      const wxString text = wxString::Format("%3d. move", row + 1);
      if (row < list->Number())
        list->SetRow(row, text);
      else
        list->Append(text);
    }
    while (list->Number() > rows)
      list->Delete(list->Number() - 1);
    list->MakeVisible(current);
    RunEventsUntil([] { return false; }, std::chrono::milliseconds(50));
    return list->GetViewStart().y;
  };
  struct Step {
    const char *name;
    int rows;
    int current;
    // Where the user scrolled the list before the step; nowhere when negative.
    int scrolledTo = -1;
  };
  // From a game of forty moves: take-backs one by one and several at once, a step back within
  // the rows, a jump back to an earlier move, later moves cut where the user scrolled the list to
  // its end, and a new game.
  for (const Step step :
       {Step{"forty moves", 20, 19}, Step{"one back, the row kept", 20, 19}, Step{"two back", 19, 18},
        Step{"three back", 19, 18}, Step{"four back", 18, 17}, Step{"six at once", 15, 14},
        Step{"back within the rows", 15, 9}, Step{"forward again", 15, 14}, Step{"an earlier move", 11, 10},
        Step{"the first rows only", 3, 2}, Step{"forty moves again", 20, 19}, Step{"back to the middle", 20, 10},
        Step{"later moves cut, the user at the end", 19, 15, 14}, Step{"a new game", 0, 0},
        Step{"its first moves", 2, 1}}) {
    if (step.scrolledTo >= 0) {
      list->Scroll(0, step.scrolledTo);
      RunEventsUntil([] { return false; }, std::chrono::milliseconds(50));
    }
    const int top = show(step.rows, step.current);
    EXPECT_EQ(top, std::max(std::min(step.current, step.rows - visibleRows), 0)) << step.name;
  }
}

// Rows cut from the end of a list scrolled down, the first row it keeps at the top among them,
// leave it showing its end.
TEST_F(ListboxTest, RowsCutFromTheEndLeaveTheListAtItsEnd) {
  for (int row = 0; row < 20; ++row)
    list->Append(wxString::Format("row %d", row));
  const int visibleRows = list->GetClientSize().y / list->GetRowHeight();
  list->SetFirstItem(17);
  RunEventsUntil([] { return false; }, std::chrono::milliseconds(50));
  for (int rows = 19; rows >= visibleRows; --rows) {
    list->Delete(rows);
    RunEventsUntil([] { return false; }, std::chrono::milliseconds(20));
    EXPECT_EQ(list->GetViewStart().y, std::min(17, rows - visibleRows)) << rows << " rows";
  }
}

// A repaint marks the rows it showed; a row that the program has scrolled out of view since then
// is not in view, however it was marked.
TEST_F(ListboxTest, ARowScrolledOutOfViewSinceTheLastRepaintIsShownAgain) {
  for (int row = 0; row < 40; ++row)
    list->Append(wxString::Format("row %d", row));
  RunEventsUntil([] { return false; }, std::chrono::milliseconds(100));
  ASSERT_EQ(list->GetViewStart().y, 0);
  list->SetFirstItem(20);
  list->MakeVisible(1);
  EXPECT_EQ(list->GetViewStart().y, 1);
}

TEST_F(ListboxTest, RowsRewrittenWithinTheScrollRangeLeaveTheUsersScroll) {
  for (int row = 0; row < 40; ++row)
    list->Append(wxString::Format("row %02d", row));
  RunPendingEvents();
  // The user scrolls down; rows rewritten as wide as before and words added within the widest row
  // keep the list there.
  list->Scroll(0, 15);
  list->SetRow(3, "row xx", *wxRED);
  list->SetRow(20, "row", *wxBLUE);
  list->AddToRow(20, " yy");
  RunPendingEvents();
  EXPECT_EQ(list->GetViewStart().y, 15);
  // A longer list is a new scroll range: the remembered first row comes back to the top.
  list->Append("row 40");
  RunPendingEvents();
  EXPECT_EQ(list->GetViewStart().y, 0);
  list->SetFirstItem(5);
  list->Scroll(0, 15);
  list->SetRow(0, "a row wider than the others");
  EXPECT_EQ(list->GetViewStart().y, 5);
}

// GTK's scroll bar has a least length, below which GTK complains of every layout: a list lower
// than that shows none, and scrolls all the same.
TEST_F(ListboxTest, ShowsOnlyTheScrollBarsThatFitWhole) {
  for (int row = 0; row < 40; ++row)
    list->Append(wxString::Format("row %d", row));
  RunPendingEvents();
  const ScrollBarNeeds needs = MeasureScrollBars(*list);
  ASSERT_GT(needs.vertical.length, 0);
  for (const int height : {needs.vertical.length - 1, 150, needs.vertical.length, 20}) {
    list->SetSize(180, height);
    RunPendingEvents();
    EXPECT_EQ(list->IsScrollbarShown(wxVERTICAL), height >= needs.vertical.length) << height;
    EXPECT_FALSE(list->IsScrollbarShown(wxHORIZONTAL)) << height << ": the list does not scroll sideways";
    EXPECT_EQ(MeasureScrollBars(*list).vertical.length, needs.vertical.length) << height << ": a hidden bar measured";
  }
  list->SetFirstItem(10);
  EXPECT_EQ(list->GetViewStart().y, 10);

  // One that scrolls both ways leaves each bar the corner beside the other.
  auto *sideways =
      new Listbox(host, nullptr, &english, ID_LIST, wxPoint(200, 10), wxSize(300, 200), 0, nullptr, wxHSCROLL);
  for (int row = 0; row < 40; ++row)
    sideways->Append(wxString('x', 200));
  RunPendingEvents();
  EXPECT_TRUE(sideways->IsScrollbarShown(wxVERTICAL) && sideways->IsScrollbarShown(wxHORIZONTAL));
  sideways->SetSize(needs.horizontal.length + needs.vertical.thickness - 1, 200);
  RunPendingEvents();
  EXPECT_TRUE(sideways->IsScrollbarShown(wxVERTICAL));
  EXPECT_FALSE(sideways->IsScrollbarShown(wxHORIZONTAL));
}

TEST_F(ListboxTest, CopyPutsEveryRowOnTheClipboardAndThePrimarySelection) {
  list->Append("  1. f5 ");
  list->AddToRow(0, "  2. d6");
  list->Append("  3. c3 ");
  wxCommandEvent copy(wxEVT_MENU, ID_COPY_LIST);
  list->GetEventHandler()->ProcessEvent(copy);
  EXPECT_FALSE(wxTheClipboard->IsUsingPrimarySelection()) << "the switch is restored";
  EXPECT_EQ(ClipboardText(false), "  1. f5   2. d6\n  3. c3 \n");
  EXPECT_EQ(ClipboardText(true), "  1. f5   2. d6\n  3. c3 \n");

  list->Clear();
  list->GetEventHandler()->ProcessEvent(copy);
  EXPECT_EQ(ClipboardText(false), "");
  EXPECT_EQ(ClipboardText(true), "");

  // The clipboard frees only its current selection's data when the program ends.
  wxTheClipboard->UsePrimarySelection(true);
  wxTheClipboard->Clear();
  wxTheClipboard->UsePrimarySelection(false);
}

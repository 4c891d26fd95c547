// The front-end's list control: a scrolled list of rows of coloured words, with a selection, a
// double click and a right-click command that copies every row as text.
#pragma once

#include <vector>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/scrolwin.h>
#include <wx/string.h>

#include "display/panels/RowsInView.h"

class Language;
class ListboxPanel;

class Listbox : public wxScrolledWindow {
 public:
  // A white list with a vertical scroll bar and a sunken border besides the given style, holding
  // the n choices as rows of one word each. The owner, when there is one, hears of clicks; the
  // language labels the copy command.
  Listbox(wxWindow *parent, ListboxPanel *owner, const Language *language, wxWindowID id,
          const wxPoint &position, const wxSize &size, int n, const wxString choices[], long style);

  // Removes every row and the selection and scrolls back to the top.
  void Clear();
  // A new last row of one word; without a colour the word takes the foreground colour.
  void Append(const wxString &text);
  void Append(const wxString &text, const wxColour &colour);
  // New last rows of one word each in the foreground colour, the list brought up to date once:
  // long lists fill faster than row by row.
  void Append(const std::vector<wxString> &texts);
  // A new row of one word before the given row (an index past the end appends).
  void Insert(int row, const wxString &text);
  // Replaces every word of an existing row by one word; other indexes are ignored.
  void SetRow(int row, const wxString &text);
  void SetRow(int row, const wxString &text, const wxColour &colour);
  // Adds a word at the end of an existing row; other indexes are ignored.
  void AddToRow(int row, const wxString &text);
  void AddToRow(int row, const wxString &text, const wxColour &colour);
  // Removes an existing row, the following rows moving up. A selection that no longer exists is
  // dropped, and a selected index is not shifted when an earlier row goes; a first row that no
  // longer exists becomes the last row, so that the list keeps showing its end.
  void Delete(int row);

  // The text colour of the selected row's words; the null colour highlights nothing.
  void SetSelectionColor(const wxColour &colour) { selectionColour = colour; }
  bool SetFont(const wxFont &font) override;
  void SetLanguage(const Language *language_) { language = language_; }

  // Scrolls the row to the top, as far as the scroll range allows, and again whenever the rows
  // change the scroll range.
  void SetFirstItem(int row);
  // Scrolls an existing row to the top unless it is wholly in view now and was at the last repaint;
  // a row written since then always counts as not visible. Shown so, the row stays in view when the
  // list changes size, unless the user scrolled it out of view. A size with no room for a whole row
  // leaves the list where it was, shown again once it has room.
  void MakeVisible(int row);

  int Number() const { return static_cast<int>(rows.size()); }
  // The selected row and the index of the clicked word in it; 0 without a selection.
  int GetSelection() const { return hasSelection ? selectedRow : 0; }
  int GetSelectionBlock() const { return hasSelection ? selectedBlock : 0; }
  bool HasSelection() const { return hasSelection; }
  // The row's words joined; empty for an index past the end.
  wxString GetString(int row) const;
  // Every row, each followed by a newline.
  wxString GetAllRows() const;
  // Rows are this many pixels high, at least one.
  int GetRowHeight() const { return rowHeight; }
  // Each repaint reports to automation under the topic the first and last rows wholly in view
  // (-1 -1 for none), the number of rows, the screen position of the view's upper left corner and
  // the rows' height, so that a program driving the window can tell what the list shows and click
  // its rows.
  void ReportRowsInView(const char *topic) { rowsTopic = topic; }

 protected:
  void OnDraw(wxDC &dc) override;
  // Shows the scroll bars that fit before the list takes its new size: GTK lays the list out at
  // once, before the library tells of the size.
  void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

 private:
  struct Word {
    wxString text;
    wxColour colour;
    int x = 0;  // left edge within the row
  };
  struct Row {
    std::vector<Word> words;
    int width = 0;
    // Wholly inside the visible part at the last repaint that showed the rows.
    bool fullyVisible = false;
  };

  bool IsRow(int row) const { return row >= 0 && row < Number(); }
  void AddWord(Row &row, const wxString &text, const wxColour &colour) const;
  // Measures every word again, after a font change.
  void MeasureRows();
  // Shows the scroll bars that fit whole at the size, no others.
  void FitScrollBars(const wxSize &size);
  // Brings the scroll range up to date with the rows, scrolling the first row back to the top when
  // the range changed, and repaints. Never called while painting.
  void RowsChanged();
  // Scrolls the row to the top, as far as the scroll range allows, as the program asks.
  void ScrollToRow(int row);
  // The whole rows the view holds at the scroll position and client height of now.
  RowsInView ViewNow() const;

  // Brings the row MakeVisible showed back into view when it was in view before the size changed,
  // and the list back to its view after a size that held no whole row.
  void OnSize(wxSizeEvent &event);
  void OnLeftClick(wxMouseEvent &event);
  void OnDoubleClick(wxMouseEvent &event);
  void OnRightClick(wxMouseEvent &event);
  void OnCopy(wxCommandEvent &event);

  ListboxPanel *owner;
  const Language *language;
  std::vector<Row> rows;
  wxFont font;
  wxColour selectionColour;
  int rowHeight = 1;
  int selectedRow = 0;
  int selectedBlock = 0;
  bool hasSelection = false;
  int firstItem = 0;
  // The rows' width and height as the scroll range last took them.
  wxSize extent;
  // The row MakeVisible last showed; none when negative.
  int shownRow = -1;
  // The height of the view at the last size event, in pixels.
  int viewHeight = 0;
  ViewKeeper viewKeeper;
  // Set while the scroll range changes: a repaint then does not mark rows as seen.
  bool resizingRange = false;
  // The automation topic of the rows in view; none when null.
  const char *rowsTopic = nullptr;
};

// Breaking a box's text into lines that fit the screen.
#include "display/panels/BoxText.h"

#include <algorithm>

#include <wx/arrstr.h>

namespace {

// A comfortable reading width, in average characters; GTK's message boxes wrap blank-separated
// words at about the same width.
constexpr int READING_CHARACTERS = 60;

bool IsBlank(wxUniChar c) { return c == ' ' || c == '\t'; }

// The most characters from `start` on that fit the width; at least one, so that every line takes
// something.
size_t FittingLength(const wxString &line, size_t start, int width, const TextWidth &measure) {
  size_t fits = 1;
  size_t tooLong = line.length() - start + 1;
  // The width grows with the characters taken: a binary search.
  while (tooLong - fits > 1) {
    const size_t middle = fits + (tooLong - fits) / 2;
    if (measure(line.Mid(start, middle)) <= width)
      fits = middle;
    else
      tooLong = middle;
  }
  return fits;
}

// Where a line from `start` may end at or before `limit` (exclusive end, `limit` > `start`): before
// a blank, or after a "/" that does not begin its word; 0 when nowhere.
size_t LastBreak(const wxString &line, size_t start, size_t limit) {
  for (size_t end = limit; end > start; end--) {
    if (end < line.length() && IsBlank(line[end]) && !IsBlank(line[end - 1]))
      return end;
    if (line[end - 1] == '/' && end - 1 > start && !IsBlank(line[end - 2]) && end < line.length())
      return end;
  }
  return 0;
}

void BreakLine(const wxString &line, int width, const TextWidth &measure,
               std::vector<wxString> &lines) {
  size_t start = 0;
  while (start < line.length()) {
    const wxString rest = line.Mid(start);
    if (measure(rest) <= width) {
      lines.push_back(rest);
      return;
    }
    const size_t limit = start + FittingLength(line, start, width, measure);
    const size_t breakAt = LastBreak(line, start, limit);
    const size_t end = breakAt != 0 ? breakAt : limit;
    lines.push_back(line.Mid(start, end - start));
    // The blanks at a break go with it.
    start = end;
    while (start < line.length() && IsBlank(line[start]))
      start++;
  }
}

}  // namespace

int BoxLineWidth(int screenWidth, int averageCharacterWidth) {
  return std::max(1, std::min(READING_CHARACTERS * averageCharacterWidth, screenWidth / 2));
}

std::vector<wxString> BreakBoxText(const wxString &text, int width, const TextWidth &measure) {
  std::vector<wxString> lines;
  for (const wxString &line : wxSplit(text, '\n', '\0')) {
    if (measure(line) <= width)
      lines.push_back(line);
    else
      BreakLine(line, width, measure, lines);
  }
  return lines;
}

wxString FitBoxText(const wxString &text, int width, const TextWidth &measure) {
  const std::vector<wxString> lines = BreakBoxText(text, width, measure);
  wxString fitted;
  for (size_t i = 0; i < lines.size(); i++)
    fitted += (i == 0 ? "" : "\n") + lines[i];
  return fitted;
}

// Side windows whose texts change with the language and whose lines grow as they are written: the
// window grows to show its labels and buttons whole, and widens to show its widest line whole as
// far as the screen allows (the list scrolls sideways beyond that); it never shrinks below the
// size the user gave it.
#pragma once

class wxTopLevelWindow;

// The client width for lines of the given width: the user's width or more, within the screen.
int ClientWidthForLines(int clientWidth, int linesWidth, int screenWidth);

// After its labels or buttons changed: the window's least client size follows its sizer's, and a
// window smaller than that grows.
void GrowToFit(wxTopLevelWindow &window);

// Widens the window to the client width its lines need; its height and a wider width stay.
void ShowLinesWhole(wxTopLevelWindow &window, int linesClientWidth);

// Side windows whose lines grow as they are written: the window widens to show its widest line
// whole, as far as the screen allows (the list scrolls sideways beyond that).
#pragma once

class wxTopLevelWindow;

// The client width for lines of the given width: the user's width or more, within the screen.
int ClientWidthForLines(int clientWidth, int linesWidth, int screenWidth);

// Widens the window to the client width its lines need; its height and a wider width stay.
void ShowLinesWhole(wxTopLevelWindow &window, int linesClientWidth);
